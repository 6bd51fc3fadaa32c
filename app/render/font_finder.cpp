/*
 * Picks font files for text and for colour emoji, trying a fixed path before asking fontconfig.
 * Text fonts must cover the whole letter set built here, so one file can show every text; the bold
 * face falls back to the regular one. The text result is kept after the first lookup, while the
 * emoji lookup runs again on each call. Builds for Emscripten have the fixed paths alone.
 */
#include "render/font_finder.h"

#include <cstdint>
#include <cstdio>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace pfapp {

const std::u32string& textLetters() {
  static const std::u32string letters = [] {
    std::u32string out;
    auto range = [&](char32_t from, char32_t to) {
      for (char32_t c = from; c <= to; ++c) out.push_back(c);
    };
    range(U'A', U'Z');
    range(U'a', U'z');
    out.push_back(0xE9);   // e with acute, in a few borrowed words
    range(0x410, 0x44F);   // the Russian alphabet's capitals and small letters
    out.push_back(0x401);  // Yo, capital and small
    out.push_back(0x451);
    return out;
  }();
  return letters;
}

namespace {

const char* const kDejaVuRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kNotoEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Opening for reading means a file that exists but can't be read counts as missing.
bool fileExists(const char* path) {
  if (std::FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

#ifndef __EMSCRIPTEN__
// The best installed file for `pattern` whose characters hold all of `need`; empty when none.
// `minWeight` skips fonts lighter than that (a bold face asked for).
std::string bestFont(FcPattern* pattern, FcCharSet* need, int minWeight) {
  FcConfig* config = FcConfigGetCurrent();
  FcPatternAddCharSet(pattern, FC_CHARSET, need);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must run before the sort, which expects a pattern with the configuration's
  // rules and defaults filled in.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off: a trimmed list drops fonts that add no new characters, and one of
  // those may be the face wanted here.
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  std::string found;
  for (int i = 0; sorted && i < sorted->nfont && found.empty(); ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int weight = 0;
    FcBool color = FcFalse;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
      continue;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetBool(font, FC_COLOR, 0, &color);
    // The list runs from best match to worst, so the first font to pass is taken. A font that
    // states no weight keeps 0 and fails the bold search.
    if (color || weight < minWeight || !FcCharSetIsSubset(need, has)) continue;
    found = reinterpret_cast<const char*>(file);
  }
  // `file` points into this set, so the path had to be copied into `found` first.
  if (sorted) FcFontSetDestroy(sorted);
  // The pattern is used up here: callers pass a new one each time and don't free it. `need` stays
  // theirs.
  FcPatternDestroy(pattern);
  return found;
}

FcCharSet* charSetOf(const std::u32string& letters) {
  FcCharSet* set = FcCharSetCreate();
  for (char32_t c : letters) FcCharSetAddChar(set, c);
  return set;
}
#endif

}  // namespace

TextFonts textFontsByFontconfig() {
  TextFonts out;
#ifndef __EMSCRIPTEN__
  if (!FcInit()) return out;
  FcCharSet* need = charSetOf(textLetters());
  // chosen: a sans-serif face, as DejaVu Sans is: the layout was drawn for one.
  auto ask = [&](int weight) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(p, FC_WEIGHT, weight);
    return p;
  };
  out.regular = bestFont(ask(FC_WEIGHT_REGULAR), need, 0);
  if (!out.regular.empty()) {
    // Sorting only ranks by closeness, so a regular face could come first; the demibold floor
    // rules it out.
    out.bold = bestFont(ask(FC_WEIGHT_BOLD), need, FC_WEIGHT_DEMIBOLD);
    if (out.bold.empty()) out.bold = out.regular;
  }
  FcCharSetDestroy(need);
#endif
  return out;
}

const TextFonts& textFonts() {
  // A static local is initialised once even if several threads call together; the others wait for
  // the result.
  static const TextFonts fonts = [] {
    // The usual place first: no font cache to read on a machine that has it.
    if (fileExists(kDejaVuRegular))
      return TextFonts{kDejaVuRegular, fileExists(kDejaVuBold) ? kDejaVuBold : kDejaVuRegular};
    return textFontsByFontconfig();
  }();
  return fonts;
}

std::string emojiFont() {
  if (fileExists(kNotoEmoji)) return kNotoEmoji;
#ifndef __EMSCRIPTEN__
  if (!FcInit()) return {};
  FcCharSet* need = charSetOf(U"\U0001F3AE");  // the game controller, a picture we draw
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("emoji"));
  FcPatternAddBool(p, FC_COLOR, FcTrue);
  FcPatternAddCharSet(p, FC_CHARSET, need);
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, p, &result);
  std::string found;
  FcChar8* file = nullptr;
  FcBool color = FcFalse;
  FcCharSet* has = nullptr;
  // A match is only the nearest font, possibly a plain text one, so colour and the test character
  // are both checked before its path is accepted.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetBool(match, FC_COLOR, 0, &color) == FcResultMatch && color &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
      FcCharSetIsSubset(need, has))
    found = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(p);
  FcCharSetDestroy(need);
  return found;
#else
  return {};
#endif
}

}  // namespace pfapp
