// The texts' fonts: the letters a font must hold are every letter the language files use, and
// fontconfig finds a font that holds them wherever it is installed, or says there is none.
#include "../../app/render/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace pfapp {
namespace {

namespace fs = std::filesystem;

// Checks the letter list against the real language files, then the fontconfig search against
// folders made for the test. The first test decodes each file to code points and looks up its
// Latin and Cyrillic letters in textLetters(). The second goes through use(), which makes a
// private configuration the current one for the whole process, so TearDown has to put the usual
// one back.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte. For D0 96, n is 2 and the mask 0x1F: D0
    // leaves 0x10, and shifting in 0x16 gives U+0416.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    // The bound on i + k keeps a sequence cut off at the end from reading past the string.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The multiplication and division signs, D7 and F7, sit among the Latin letters and are left out.
bool latinOrCyrillicLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x52F);
}

TEST(FontFinder, TheLettersAFontMustHoldAreEveryLetterOfTheLanguageFiles) {
  const std::set<char32_t> letters(textLetters().begin(), textLetters().end());
  for (const char* file : {"ru_RU.json", "en_US.json"}) {
    std::ifstream in(fs::path(PF_SOURCE_DATA_DIR) / "Language" / file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream ss;
    ss << in.rdbuf();
    for (char32_t c : decode(ss.str())) {
      if (latinOrCyrillicLetter(c)) {
        EXPECT_TRUE(letters.count(c)) << file << ": U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

// A fontconfig set-up that knows one folder only, as a machine without Debian's font paths.
class OneFontFolder : public ::testing::Test {
 protected:
  void use(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path conf = root / "fonts.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // fontconfig reads it.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << folder.string()
                        << "</dir>\n  <cachedir>" << (root / "cache").string()
                        << "</cachedir>\n</fontconfig>\n";
    // Has to be set before the load below, which finds its configuration through this variable.
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    FcConfig* config = FcInitLoadConfigAndFonts();
    ASSERT_NE(config, nullptr);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current one holds its own reference
  }
  // The variable goes first, or the reload would read the test's own fonts.conf again.
  void TearDown() override {
    unsetenv("FONTCONFIG_FILE");
    FcConfigSetCurrent(FcInitLoadConfigAndFonts());
    fs::remove_all(root);
  }
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("pf_fonts_" + std::to_string(getpid()));
};

TEST_F(OneFontFolder, AFontElsewhereIsFoundAndNoneMeansNone) {
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
  if (!fs::exists(dejavu / "DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  const fs::path elsewhere = root / "opt/some-fonts";
  fs::create_directories(elsewhere);
  for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    fs::copy_file(dejavu / f, elsewhere / f);
  use(elsewhere);
  const TextFonts found = textFontsByFontconfig();
  EXPECT_EQ(found.regular, (elsewhere / "DejaVuSans.ttf").string());
  EXPECT_EQ(found.bold, (elsewhere / "DejaVuSans-Bold.ttf").string());

  // A second use() replaces the first set-up, so the fonts copied above are no longer known.
  use(root / "empty");
  const TextFonts none = textFontsByFontconfig();
  EXPECT_TRUE(none.regular.empty()) << none.regular;
  EXPECT_TRUE(none.bold.empty()) << none.bold;
}

}  // namespace
}  // namespace pfapp
