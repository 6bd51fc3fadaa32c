#!/usr/bin/env python3
"""The rename tool on a small source: names change, every text the program spells does not."""

import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "rename"))
import apply  # noqa: E402
import boundary  # noqa: E402
import cpp_scan  # noqa: E402

SOURCE = r'''#include "production/znania.h"
// idShanr and "idShanr" and `idShanr`
struct Concept { int idShanr = 0; int idTematic = 0; };
PF_RECORD(pf::Concept, PF_FIELD(pf::Concept, idShanr), PF_FIELD_AS(pf::Concept, idTematic, idTematic));
#define clampTo(v, lo, hi) clampNamed(v, lo, hi, #v)
void f(Concept& g) {
  clampTo(g.idShanr, 0, 5);
  clampTo(g.other, 0, 1);
  ops.add("ConceptGame.PresZhanar", [this](int k) { PresZhanar(k); });
  const char* raw = R"x(idShanr ")" PresZhanar)x";
  char c = 'x'; int n = 1'000; auto s = u8"idShanr";
}
'''

EXPECTED = r'''#include "production/znania.h"
// genreId and "idShanr" and `idShanr`
struct Concept { int genreId = 0; int themeId = 0; };
PF_RECORD(pf::Concept, PF_FIELD_AS(pf::Concept, genreId, idShanr), PF_FIELD_AS(pf::Concept, themeId, idTematic));
#define clampTo(v, lo, hi) clampNamed(v, lo, hi, #v)
void f(Concept& g) {
  clampNamed(g.genreId, 0, 5, "g.idShanr");
  clampTo(g.other, 0, 1);
  ops.add("ConceptGame.PresZhanar", [this](int k) { pressGenre(k); });
  const char* raw = R"x(idShanr ")" PresZhanar)x";
  char c = 'x'; int n = 1'000; auto s = u8"idShanr";
}
'''

MAPPING = {"idShanr": "genreId", "idTematic": "themeId", "PresZhanar": "pressGenre"}


def texts(text):
    out = collections.Counter()
    boundary.texts_of(text, out)
    return out


class RenameTool(unittest.TestCase):
    def test_pieces_give_the_text_back(self):
        self.assertEqual("".join(t for _, t in cpp_scan.pieces(SOURCE)), SOURCE)

    def test_names_change_and_texts_stay(self):
        renamed = apply.Renamer(MAPPING).tokens(list(cpp_scan.pieces(SOURCE)))
        self.assertEqual(renamed, EXPECTED)
        self.assertEqual(texts(renamed), texts(SOURCE))
        self.assertIn('"idShanr"', texts(SOURCE))  # the stored key is one of the texts

    def test_running_again_changes_nothing(self):
        once = apply.Renamer(MAPPING).tokens(list(cpp_scan.pieces(SOURCE)))
        again = apply.Renamer(MAPPING)
        self.assertEqual(again.tokens(list(cpp_scan.pieces(once))), once)
        self.assertEqual(sum(again.used.values()), 0)

    def test_a_stored_key_is_not_a_name_of_the_code(self):
        renamed = apply.Renamer(MAPPING).tokens(list(cpp_scan.pieces(SOURCE)))
        words = apply.code_words(renamed)
        self.assertEqual(words["idShanr"], 0)  # left only as keys: the row reads as applied
        self.assertEqual(apply.code_words(SOURCE)["idShanr"], 3)  # member, plain field, clampTo

    def test_a_member_reached_through_objects_does_not_clash(self):
        words = apply.code_words("void f(Save& s, Save* p) { int month = s.mouth + p->mouth; }")
        self.assertTrue(apply.only_through_objects(words, "mouth"))
        words = apply.code_words("int Save::days() { int month = 1; return mouth + month; }")
        self.assertFalse(apply.only_through_objects(words, "mouth"))

    def test_a_moved_file_takes_its_includes(self):
        moves = {"src/services/achivment.h": "src/services/achievements.h"}
        for path, text, want in [
            ("src/ui/a.cpp", '#include "services/achivment.h"\n', '#include "services/achievements.h"\n'),
            ("src/services/b.cpp", '#include "achivment.h"\n', '#include "achievements.h"\n'),
            ("src/ui/c.cpp", '#include "ui/achivment.h"\n', '#include "ui/achivment.h"\n'),
        ]:
            self.assertEqual(apply.rewrite_includes(path, text, moves)[0], want, path)


if __name__ == "__main__":
    unittest.main()
