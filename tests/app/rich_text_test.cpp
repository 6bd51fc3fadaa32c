// The window's rich text: tags to styled runs, and runs to wrapped lines.
#include "../../app/render/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pfapp::rich {
namespace {

constexpr std::uint32_t kDefault = 0;

struct Expect {
  std::string text;               // "\n" for a line break
  std::uint32_t rgba = kDefault;  // kDefault: no colour tag
  float scale = 1;
};

void expectRuns(const std::string& input, const std::vector<Expect>& want) {
  SCOPED_TRACE(input);
  const auto runs = parse(input);
  ASSERT_EQ(runs.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    if (want[i].text == "\n") {
      EXPECT_TRUE(runs[i].lineBreak);
      continue;
    }
    EXPECT_FALSE(runs[i].lineBreak);
    EXPECT_EQ(runs[i].text, want[i].text);
    EXPECT_EQ(runs[i].style.hasColor, want[i].rgba != kDefault);
    if (want[i].rgba != kDefault) {
      EXPECT_EQ(runs[i].style.rgba, want[i].rgba);
    }
    EXPECT_FLOAT_EQ(runs[i].style.scale, want[i].scale);
  }
}

TEST(RichText, ParsesTagsIntoStyledRuns) {
  const float big = 60.0f / 36.0f;
  expectRuns("Привет, мир", {{"Привет, мир"}});
  expectRuns("<color=#30B454>+500</color> зеленых", {{"+500", 0x30B454FF}, {" зеленых"}});
  // Nesting: the inner colour ends, the size goes on until its own end.
  expectRuns(
      "<size=60>Big <color=#C93131>red</color> big</size> small",
      {{"Big ", kDefault, big}, {"red", 0xC93131FF, big}, {" big", kDefault, big}, {" small"}});
  expectRuns("<color=#112233>a<color=#445566>b</color>c</color>d",
             {{"a", 0x112233FF}, {"b", 0x445566FF}, {"c", 0x112233FF}, {"d"}});
  expectRuns("a\nb\r\nc", {{"a"}, {"\n"}, {"b"}, {"\n"}, {"c"}});
  expectRuns("<color=#11223344>x", {{"x", 0x11223344}});  // alpha; an unclosed tag lasts to the end
  expectRuns("<size=1000>x</size>", {{"x", kDefault, 4.0f}});  // kept readable
}

TEST(RichText, SizeTagsEmphasiseAndNeverShrinkBelowTheTextAround) {
  const float big = 60.0f / 36.0f;
  // The player's name in a message: a small size tag still draws it at body size.
  expectRuns("<size=18>Вера</size>, привет", {{"Вера, привет"}});
  // Inside a headline a smaller tag keeps the headline's size; a larger one still grows.
  expectRuns("<size=60>A<size=18>b</size><size=72>c</size></size>",
             {{"Ab", kDefault, big}, {"c", kDefault, 2.0f}});
}

TEST(RichText, ShowsWhatIsNotOurTagAsText) {
  for (const char* s : {"<b>bold</b>", "x</color>", "<color=red>x</color>", "a < b > c",
                        "<size=abc>y", "<size=>z", "<color=#12345>w", "100 <3"}) {
    SCOPED_TRACE(s);
    const auto runs = parse(s);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, s);
    EXPECT_FALSE(runs[0].style.hasColor);
  }
  EXPECT_EQ(plain("<color=#C93131>Не подключена</color>\n<size=60>!</size>"), "Не подключена\n!");
}

// Every code point one unit wide, times the style's scale.
float mono(std::string_view s, float scale) {
  float n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * scale;
}

std::vector<std::string> lineTexts(const std::string& input, float width) {
  std::vector<std::string> out;
  for (const Line& l : layout(parse(input), width, mono)) {
    std::string t;
    for (const Piece& p : l.pieces) t += p.text;
    out.push_back(t);
  }
  return out;
}

TEST(RichText, WrapsWordsWithinTheWidth) {
  struct Case {
    const char* input;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}},  // no wrapping
      {"abcdefgh", 3, {"abcdefgh"}},        // a word longer than the line stays whole
      {"Жанр: Постапокалипсис", 8, {"Жанр:", "Постапокалипсис"}},  // lines break between words
      {"xx <color=#FF0000>+</color>500", 5, {"xx", "+500"}},       // one word across two styles
      {"a\n\nb", 10, {"a", "", "b"}},
      {"one   two", 4, {"one", "two"}},  // spaces at the break are dropped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(lineTexts(c.input, c.width), c.lines);
  }
}

TEST(RichText, LinesKnowTheirWidthAndHeight) {
  const auto lines = layout(parse("ab  \n<size=72>A</size> b"), 10, mono);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 2);  // trailing spaces do not count (centring)
  EXPECT_FLOAT_EQ(lines[0].scale, 1);
  EXPECT_FLOAT_EQ(lines[1].scale, 2);  // the line is as tall as its largest text
  // Pieces sit one after another: "A" at twice the width, then " b".
  ASSERT_EQ(lines[1].pieces.size(), 2u);
  EXPECT_FLOAT_EQ(lines[1].pieces[1].x, 2);
  EXPECT_FLOAT_EQ(lines[1].width, 4);
}

std::string joined(const std::vector<rich::Run>& runs) {
  std::string t;
  for (const Run& r : runs) t += r.text;
  return t;
}

TEST(RichText, EllipsisCutsOneLineLabelsThatDoNotFit) {
  struct Case {
    const char* input;
    float width;
    const char* shown;
  } cases[] = {
      {"Короткое", 8, "Короткое"},         // fits: unchanged
      {"Очень длинное имя", 7, "Очень…"},  // the space before the cut goes
      {"Очень длинное имя", 8, "Очень д…"},
      {"abcdefgh", 4, "abc…"},
      {"first\nsecond", 20, "first…"},  // a second line does not fit on one
      {"<color=#FF0000>red</color>green", 5, "redg…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const auto runs = ellipsize(parse(c.input), c.width, mono);
    EXPECT_EQ(joined(runs), c.shown);
    float w = 0;
    for (const rich::Run& r : runs) w += mono(r.text, r.style.scale);
    EXPECT_LE(w, c.width);
  }
  // Styles survive the cut.
  const auto runs = ellipsize(parse("<color=#FF0000>red</color>green"), 5, mono);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].style.hasColor);
  EXPECT_FALSE(runs[1].style.hasColor);
}

TEST(RichText, AmountsGroupDigitsByThousands) {
  const std::string nb = "\u00A0";
  struct Case {
    const char* input;
    std::string shown;
  } cases[] = {
      {"999", "999"},
      {"1000", "1" + nb + "000"},
      {"-1234567", "-1" + nb + "234" + nb + "567"},
      {"<color=#C93131>-20000</color>", "<color=#C93131>-20" + nb + "000</color>"},  // tags kept
      {"3.14159", "3.14159"},  // decimals are not grouped
      {"12345 / 678901", "12" + nb + "345 / 678" + nb + "901"},
  };
  for (const auto& c : cases) EXPECT_EQ(groupThousands(c.input), c.shown) << c.input;
  EXPECT_TRUE(negativeAmount("-5"));
  EXPECT_TRUE(negativeAmount(" -5"));
  EXPECT_FALSE(negativeAmount("5-"));
  EXPECT_FALSE(negativeAmount(""));
}

}  // namespace
}  // namespace pfapp::rich
