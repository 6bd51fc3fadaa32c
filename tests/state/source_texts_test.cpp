// Every text a player reads lives in the language files: no Cyrillic string literal may come
// back into the game's sources or the window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A Cyrillic letter (U+0400..U+04FF) in UTF-8 starts with a byte from 0xD0 to 0xD3.
bool hasCyrillic(const std::string& s) {
  // Writing the bound as i + 1 < size keeps s[i + 1] in range and avoids the unsigned wrap that
  // size() - 1 would give on an empty string.
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const auto next = static_cast<unsigned char>(s[i + 1]);
    // Both bytes are tested: Б is D0 91, and 91 has the 10xxxxxx form of a continuation byte.
    // Greek letters start at CE or CF and so stay out.
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return true;
  }
  return false;
}

// The line numbers of the string literals with Cyrillic letters in a C++ text. Comments and
// character literals are skipped; raw strings are read to their closing delimiter.
std::vector<int> cyrillicLiterals(const std::string& src) {
  std::vector<int> found;
  int line = 1;
  // Branches that jump over text spanning several lines must call this, or later literals would be
  // reported too high up. The range is clipped to the text's end.
  auto count = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < src.size(); ++k) line += src[k] == '\n';
  };
  for (std::size_t i = 0; i < src.size();) {
    const char c = src[i];
    if (src.compare(i, 2, "//") == 0) {
      // The scan resumes on the newline itself, so the plain-character branch below counts it.
      const std::size_t end = src.find('\n', i);
      i = end == std::string::npos ? src.size() : end;
    } else if (src.compare(i, 2, "/*") == 0) {
      // An unclosed comment gives npos, which min turns into the text's end; i then lands past the
      // end and the loop stops.
      const std::size_t end = std::min(src.find("*/", i + 2), src.size());
      count(i, end);
      i = end + 2;
    } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' &&
               (i == 0 ||
                !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_') ||
                src[i - 1] == 'u' || src[i - 1] == 'U' || src[i - 1] == 'L' || src[i - 1] == '8')) {
      const std::size_t open = src.find('(', i + 2);
      if (open == std::string::npos) break;
      // The delimiter is whatever stands between the quote and the parenthesis: R"x( is closed
      // only by )x", so a bare quote inside does not end it.
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = std::min(src.find(close, open), src.size());
      // Taken before count() moves the line on, so a raw string is reported where it opens, even
      // if its Cyrillic text is further down.
      const int at = line;
      count(i, end);
      if (hasCyrillic(src.substr(open + 1, end - open - 1))) found.push_back(at);
      i = end + close.size();
    } else if (c == '"' || c == '\'') {
      // A backslash steps over two characters, so an escaped quote does not end the literal.
      // Character literals go through here too, or the quote in '"' would open a false string. If
      // j runs past the end, substr cuts the length to fit.
      std::size_t j = i + 1;
      while (j < src.size() && src[j] != c && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
      if (c == '"' && hasCyrillic(src.substr(i + 1, j - i - 1))) found.push_back(line);
      i = j + 1;
    } else {
      line += c == '\n';
      ++i;
    }
  }
  return found;
}

TEST(SourceTexts, TheScannerFindsLiteralsOnly) {
  struct Case {
    const char* code;
    std::vector<int> lines;
  };
  for (const Case& c : {
           Case{"auto a = \"Банк\";", {1}},
           {"// \"Банк\" in a comment\nint x;", {}},
           {"/* \"Банк\"\n */ auto b = \"bank\";", {}},
           {"auto c = \"say \\\"hi\\\"\";\nauto d = \"Кот\";", {2}},
           {"char q = '\"'; auto e = \"Кот\";", {1}},
           {"auto f = R\"x(a \" b\nКот)x\";\nauto g = \"ok\";", {1}},
           {"auto h = \"Ελλάδα ✓ —\";", {}},
       })
    EXPECT_EQ(cyrillicLiterals(c.code), c.lines) << c.code;
}

TEST(SourceTexts, NoCyrillicStringLiteralInTheGameOrTheWindow) {
  // Counts the files read, because a wrong directory without sources would otherwise let the test
  // pass having checked nothing.
  std::size_t scanned = 0;
  for (const char* dir : {"src", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PF_SOURCE_DIR) / dir)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // Binary mode hands the scanner the bytes as they are on disk.
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      ++scanned;
      for (int line : cyrillicLiterals(text.str()))
        ADD_FAILURE() << entry.path().string() << ":" << line
                      << ": a Russian text belongs in data/Language/*.json";
    }
  }
  EXPECT_GT(scanned, 0u) << "no sources found under " << PF_SOURCE_DIR;
}

}  // namespace
