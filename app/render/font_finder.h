// Where the game's fonts come from: Debian's DejaVu Sans when it is installed at its usual place,
// else any installed font that fontconfig finds to cover every Latin and Cyrillic letter of the
// language files; the colour emoji font the same way.
#pragma once

#include <string>

namespace pfapp {

// Every Latin and Cyrillic letter the language files use. A font that lacks one of them would
// show it as a question mark.
const std::u32string& textLetters();

struct TextFonts {
  std::string regular, bold;  // font files; bold may be the regular one; empty: none found
};

// The fonts for the texts, looked up once (the first call may run on any thread).
const TextFonts& textFonts();

// The same lookup through fontconfig alone, skipping the usual place.
TextFonts textFontsByFontconfig();

// The colour emoji font's file, or empty when none is installed.
std::string emojiFont();

// The package a Debian player installs for the texts' fonts.
inline constexpr const char* kTextFontPackage = "fonts-dejavu-core";

}  // namespace pfapp
