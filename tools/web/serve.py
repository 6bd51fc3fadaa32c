#!/usr/bin/python3
"""Serves the page's folder on a loopback address, sending a file's compressed copy
(NAME.br or NAME.gz, from tools/web/precompress.py) to a browser that accepts it, with its
Content-Encoding, the file's own Content-Type and Vary: Accept-Encoding. A copy older than its
file is never sent, and a browser that accepts neither gets the file itself.

    serve.py DIR PORT [HOST]     HOST: 127.0.0.1 (default), ::1 or localhost only
Prints "serving http://HOST:PORT/" once it listens (PORT 0: a free port, printed)."""
import email.utils
import http.server
import pathlib
import socket
import socketserver
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}
# The copies we keep, the better first when a browser accepts both equally.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
LOOPBACK = {"127.0.0.1", "::1", "localhost"}


def accepted(header: str) -> dict:
    """Accept-Encoding as {coding: q}; "*" stands for every coding not named."""
    out = {}
    for item in header.split(","):
        parts = [p.strip() for p in item.split(";")]
        coding = parts[0].lower()
        if not coding:
            continue
        q = 1.0
        for p in parts[1:]:
            if p.lower().startswith("q="):
                try:
                    q = float(p[2:])
                except ValueError:
                    q = 0.0
        out[coding] = q
    return out


def choose(header: str, have: list) -> str:
    """The coding to send among `have` (in our order of preference), or "" for the file itself."""
    q = accepted(header or "")
    best, best_q = "", 0.0
    for coding in have:
        cq = q.get(coding, q.get("*", 0.0))
        if cq > best_q:
            best, best_q = coding, cq
    return best


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "pixelforge-serve"
    root: pathlib.Path

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        sys.stderr.write("serve: %s %s\n" % (self.address_string(), format % args))

    def do_GET(self):
        self.send(head_only=False)

    def do_HEAD(self):
        self.send(head_only=True)

    def resolve(self):
        """The file the address names inside the folder, or None (outside it, or missing)."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "pixelforge.html"
        target = (self.root / path.lstrip("/")).resolve()
        if target != self.root and self.root not in target.parents:
            return None
        return target if target.is_file() else None

    def send(self, head_only):
        target = self.resolve()
        if target is None:
            self.send_error(404, "not found")
            return
        stat = target.stat()
        have = []
        for coding, suffix in ENCODINGS:
            copy = target.with_name(target.name + suffix)
            if copy.is_file() and copy.stat().st_mtime_ns >= stat.st_mtime_ns:
                have.append(coding)
        coding = choose(self.headers.get("Accept-Encoding", ""), have)
        body = target.with_name(target.name + dict(ENCODINGS)[coding]) if coding else target
        size = body.stat().st_size
        # One tag per file version and coding: a revalidation costs a 304, not a download.
        tag = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, coding or "identity")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(target.suffix, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        # Asked again on every visit (a 304 when unchanged): a new build is never hidden.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if head_only:
            return
        with open(body, "rb") as f:
            while chunk := f.read(1 << 16):
                try:
                    self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    return


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main() -> int:
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    root, port = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2])
    host = sys.argv[3] if len(sys.argv) == 4 else "127.0.0.1"
    if host not in LOOPBACK:
        print("serve: only a loopback address (%s)" % ", ".join(sorted(LOOPBACK)), file=sys.stderr)
        return 2
    Handler.root = root
    if ":" in host:
        Server.address_family = socket.AF_INET6
    httpd = Server((host, port), Handler)
    shown = "[%s]" % host if ":" in host else host
    print("serving http://%s:%d/" % (shown, httpd.server_address[1]), flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
