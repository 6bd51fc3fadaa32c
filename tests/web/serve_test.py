#!/usr/bin/python3
"""The page's server (tools/web/serve.py) on a small folder made by tools/web/precompress.py:
what each browser is sent for what it accepts, that a copy older than its file is never sent,
and that nothing outside the folder is.

    serve_test.py   (run with /usr/bin/python3: needs python3-brotli)"""
import gzip
import http.client
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

try:
    import brotli
except ImportError:
    print("serve_test: skipped: needs python3-brotli (scripts/setup-deps --web)")
    sys.exit(77)

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = b"console.log('pixelforge');\n" * 400
MODULE = bytes(range(256)) * 64


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = pathlib.Path(cls.dir.name)
        (d / "page").mkdir()
        (d / "page/pixelforge.js").write_bytes(SCRIPT)
        (d / "page/pixelforge.wasm").write_bytes(MODULE)
        (d / "page/icon.png").write_bytes(b"\x89PNG not compressed again")
        (d / "secret.txt").write_text("outside the folder")
        subprocess.run([sys.executable, str(ROOT / "tools/web/precompress.py"), str(d / "page")],
                       check=True)
        cls.server = subprocess.Popen(
            [sys.executable, str(ROOT / "tools/web/serve.py"), str(d / "page"), "0"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = cls.server.stdout.readline()
        assert line.startswith("serving http://127.0.0.1:"), line
        cls.port = int(line.rsplit(":", 1)[1].strip("/\n"))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.dir.cleanup()

    def get(self, path, accept=None, method="GET", headers=None):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        h = dict(headers or {})
        if accept is not None:
            h["Accept-Encoding"] = accept
        c.request(method, path, headers=h)
        r = c.getresponse()
        body = r.read()
        c.close()
        return r, body

    def test_each_browser_gets_what_it_accepts(self):
        decode = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda b: b}
        cases = [  # Accept-Encoding, the coding sent
            ("gzip, deflate, br", "br"),
            ("gzip", "gzip"),
            ("br;q=0.5, gzip", "gzip"),
            ("br;q=0, gzip;q=0", None),
            ("*", "br"),
            ("identity", None),
            ("", None),
            (None, None),
        ]
        for accept, coding in cases:
            for path, raw, kind in (("/pixelforge.js", SCRIPT, "text/javascript; charset=utf-8"),
                                    ("/pixelforge.wasm", MODULE, "application/wasm")):
                with self.subTest(accept=accept, path=path):
                    r, body = self.get(path, accept)
                    self.assertEqual(r.status, 200)
                    self.assertEqual(r.getheader("Content-Encoding"), coding)
                    self.assertEqual(r.getheader("Content-Type"), kind)
                    self.assertEqual(r.getheader("Vary"), "Accept-Encoding")
                    self.assertEqual(int(r.getheader("Content-Length")), len(body))
                    self.assertEqual(decode[coding](body), raw)
                    if coding:
                        self.assertLess(len(body), len(raw))

    def test_a_picture_is_sent_as_it_is(self):
        r, body = self.get("/icon.png", "gzip, br")
        self.assertEqual(r.getheader("Content-Encoding"), None)
        self.assertEqual(r.getheader("Content-Type"), "image/png")
        self.assertEqual(body, b"\x89PNG not compressed again")

    def test_a_stale_copy_is_never_sent(self):
        # A rebuilt file whose copies were not made again: the browser gets the new file.
        page = pathlib.Path(self.dir.name) / "page"
        fresh = b"console.log('rebuilt');\n" * 300
        (page / "fresh.js").write_bytes(b"old")
        subprocess.run([sys.executable, str(ROOT / "tools/web/precompress.py"), str(page)],
                       check=True)
        st = (page / "fresh.js.gz").stat()
        (page / "fresh.js").write_bytes(fresh)
        os.utime(page / "fresh.js", ns=(st.st_atime_ns, st.st_mtime_ns + 10**9))
        r, body = self.get("/fresh.js", "gzip, br")
        self.assertEqual(r.getheader("Content-Encoding"), None)
        self.assertEqual(body, fresh)

    def test_revalidation_and_head(self):
        r, body = self.get("/pixelforge.js", "br")
        tag = r.getheader("ETag")
        r2, body2 = self.get("/pixelforge.js", "br", headers={"If-None-Match": tag})
        self.assertEqual((r2.status, body2), (304, b""))
        # Another coding is another body: its tag does not match.
        r3, _ = self.get("/pixelforge.js", "gzip", headers={"If-None-Match": tag})
        self.assertEqual(r3.status, 200)
        r4, body4 = self.get("/pixelforge.js", "br", method="HEAD")
        self.assertEqual((r4.status, body4), (200, b""))
        self.assertEqual(int(r4.getheader("Content-Length")), len(body))

    def test_nothing_outside_the_folder(self):
        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/missing.js",
                     "/pixelforge.js.part"):
            with self.subTest(path=path):
                r, body = self.get(path, "gzip")
                self.assertEqual(r.status, 404)
                self.assertNotIn(b"outside the folder", body)

    def test_refuses_an_address_off_the_machine(self):
        r = subprocess.run([sys.executable, str(ROOT / "tools/web/serve.py"), self.dir.name, "0",
                            "0.0.0.0"], capture_output=True, text=True, timeout=10)
        self.assertEqual(r.returncode, 2)
        self.assertIn("only a loopback address", r.stderr)


if __name__ == "__main__":
    unittest.main()
