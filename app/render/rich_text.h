// Our rich text: the tags the game writes into its texts, turned into styled runs and laid out
// in lines. Parsing and layout are plain C++ (no drawing library), so they can be tested alone;
// drawing with ImGui is in rich_text.cpp.
//
//   <color=#RRGGBB> ... </color>   colour (also #RRGGBBAA), nests
//   <size=N> ... </size>           size in layout units: 36 is body text, 60 a large headline;
//                                  it emphasises, so it is never drawn smaller than the text
//                                  around it (<size=18>Name</size> is a name at body size)
//   a newline character            line break
// Anything else that looks like a tag (and a closing tag with nothing open) is shown as text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/short_number.h"

struct ImDrawList;

namespace pfapp::rich {

inline constexpr float kBodySize = 36;  // <size=N> units of body text

struct Style {
  bool hasColor = false;
  std::uint32_t rgba = 0;  // 0xRRGGBBAA when hasColor
  float scale = 1;         // size relative to body text
  bool operator==(const Style&) const = default;
};

struct Run {
  std::string text;  // no newline inside
  Style style;
  bool lineBreak = false;  // a break (text empty); `style` is the style at the break
};

// <size=N> as a factor of body text, kept within what stays readable on a phone screen.
inline float sizeScale(float n) { return std::clamp(n / kBodySize, 0.3f, 4.0f); }

namespace detail {

inline bool hexDigit(char c, unsigned& v) {
  if (c >= '0' && c <= '9') return v = static_cast<unsigned>(c - '0'), true;
  if (c >= 'a' && c <= 'f') return v = static_cast<unsigned>(c - 'a' + 10), true;
  if (c >= 'A' && c <= 'F') return v = static_cast<unsigned>(c - 'A' + 10), true;
  return false;
}

// "#RRGGBB" or "#RRGGBBAA" (quotes around it allowed).
inline bool parseColor(std::string_view v, std::uint32_t& rgba) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  std::uint32_t out = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    unsigned d;
    if (!hexDigit(v[i], d)) return false;
    out = out << 4 | d;
  }
  rgba = v.size() == 7 ? (out << 8 | 0xFFu) : out;
  return true;
}

// A size value: digits with an optional fraction, optional quotes.
inline bool parseSize(std::string_view v, float& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty()) return false;
  float whole = 0, frac = 0, scale = 1;
  bool dot = false, digits = false;
  for (char c : v) {
    if (c == '.' && !dot) {
      dot = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (dot)
        frac += static_cast<float>(c - '0') * (scale /= 10);
      else
        whole = whole * 10 + static_cast<float>(c - '0');
    } else {
      return false;
    }
  }
  out = whole + frac;
  return digits && out > 0;
}

}  // namespace detail

// Splits `text` into runs of one style. Adjacent text of the same style is one run.
inline std::vector<Run> parse(std::string_view text) {
  std::vector<Run> runs;
  std::vector<std::uint32_t> colors;
  std::vector<float> sizes;
  auto current = [&] {
    Style s;
    if (!colors.empty()) s.hasColor = true, s.rgba = colors.back();
    if (!sizes.empty()) s.scale = sizes.back();
    return s;
  };
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    Style s = current();
    if (!runs.empty() && !runs.back().lineBreak && runs.back().style == s)
      runs.back().text += piece;
    else
      runs.push_back({std::string(piece), s, false});
  };
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n' || c == '\r') {
      runs.push_back({{}, current(), true});
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c == '<') {
      std::size_t close = text.find('>', i + 1);
      std::size_t nextOpen = text.find('<', i + 1);
      if (close != std::string_view::npos &&
          (nextOpen == std::string_view::npos || close < nextOpen)) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = false;
        if (tag.rfind("color=", 0) == 0) {
          std::uint32_t rgba;
          if (detail::parseColor(tag.substr(6), rgba)) colors.push_back(rgba), known = true;
        } else if (tag.rfind("size=", 0) == 0) {
          float n;
          if (detail::parseSize(tag.substr(5), n))
            sizes.push_back(std::max(sizeScale(n), sizes.empty() ? 1.0f : sizes.back())),
                known = true;
        } else if (tag == "/color" && !colors.empty()) {
          colors.pop_back(), known = true;
        } else if (tag == "/size" && !sizes.empty()) {
          sizes.pop_back(), known = true;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Plain text up to the next tag opener or line break (a lone '<' is text too).
    std::size_t end = text.find_first_of("<\n\r", i + 1);
    if (end == std::string_view::npos) end = text.size();
    emit(text.substr(i, end - i));
    i = end;
  }
  return runs;
}

// The text without its tags (newlines kept).
inline std::string plain(std::string_view text) {
  std::string out;
  for (const Run& r : parse(text)) out += r.lineBreak ? std::string("\n") : r.text;
  return out;
}

// ---- layout ----------------------------------------------------------------------------------

struct Piece {
  std::string text;
  Style style;
  float x = 0;  // from the line's left edge, in the measure's units
  float width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;  // of the text on the line, trailing spaces excluded
  float scale = 1;  // the largest style scale on the line (its height follows it)
};

// Width of `text` drawn at `scale` times body size.
using Measure = std::function<float(std::string_view text, float scale)>;

// Length in bytes of the UTF-8 sequence that starts with `lead`.
inline std::size_t utf8Length(unsigned char lead) {
  return lead < 0x80           ? 1
         : (lead >> 5) == 0x6  ? 2
         : (lead >> 4) == 0xE  ? 3
         : (lead >> 3) == 0x1E ? 4
                               : 1;
}

// Greedy word wrap within `wrapWidth` (0 or less: no wrapping). A word may span runs of
// different styles ("<color=...>+</color>500" stays together); lines break between words only,
// so a word wider than the line takes a line of its own and runs past the width (the caller
// shrinks or clips it). Spaces at a wrap point are dropped.
inline std::vector<Line> layout(const std::vector<Run>& runs, float wrapWidth,
                                const Measure& measure) {
  std::vector<Line> lines(1);
  struct Frag {
    std::string text;
    Style style;
    float width;
  };
  std::vector<Frag> word, spaces;
  float x = 0;
  bool lineHasText = false;
  lines.back().scale = runs.empty() ? 1 : runs.front().style.scale;

  auto put = [&](const Frag& f) {
    Line& ln = lines.back();
    const bool first = ln.pieces.empty();
    if (!first && ln.pieces.back().style == f.style) {
      ln.pieces.back().text += f.text;
      ln.pieces.back().width += f.width;
    } else {
      ln.pieces.push_back({f.text, f.style, x, f.width});
    }
    ln.scale = first ? f.style.scale : std::max(ln.scale, f.style.scale);
    x += f.width;
  };
  auto newLine = [&](float scale) {
    lines.push_back({});
    lines.back().scale = scale;
    x = 0;
    lineHasText = false;
  };
  auto finishLineWidth = [&] {
    Line& ln = lines.back();
    ln.width = ln.pieces.empty() ? 0 : ln.pieces.back().x + ln.pieces.back().width;
  };
  auto sum = [](const std::vector<Frag>& v) {
    float w = 0;
    for (const auto& f : v) w += f.width;
    return w;
  };
  auto placeWord = [&] {
    if (word.empty()) return;
    const float ww = sum(word);
    const float sw = lineHasText ? sum(spaces) : 0;
    if (wrapWidth > 0 && lineHasText && x + sw + ww > wrapWidth) {
      finishLineWidth();
      newLine(word.front().style.scale);
    } else if (lineHasText) {
      for (const auto& s : spaces) put(s);
    }
    for (const auto& f : word) put(f);
    lineHasText = true;
    word.clear();
    spaces.clear();
  };

  for (const Run& r : runs) {
    if (r.lineBreak) {
      placeWord();
      spaces.clear();
      finishLineWidth();
      newLine(r.style.scale);
      continue;
    }
    const std::string& t = r.text;
    std::size_t i = 0;
    while (i < t.size()) {
      const bool space = t[i] == ' ' || t[i] == '\t';
      std::size_t j = i;
      while (j < t.size() && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
      std::string part = t.substr(i, j - i);
      if (space) {
        placeWord();
        for (char& ch : part) ch = ' ';
        spaces.push_back({part, r.style, measure(part, r.style.scale)});
      } else {
        word.push_back({part, r.style, measure(part, r.style.scale)});
      }
      i = j;
    }
  }
  placeWord();  // trailing spaces are dropped: centring ignores them
  finishLineWidth();
  return lines;
}

// ---- one-line labels and numbers -------------------------------------------------------------

inline constexpr std::string_view kEllipsis = "…";

// The runs cut so that they and an ellipsis fit within `width` on one line; unchanged when the
// whole text fits. Cuts between characters; the ellipsis takes the style of the last piece.
inline std::vector<Run> ellipsize(const std::vector<Run>& runs, float width,
                                  const Measure& measure) {
  float total = 0;
  for (const Run& r : runs) {
    if (r.lineBreak) break;
    total += measure(r.text, r.style.scale);
  }
  bool broken = false;
  for (const Run& r : runs) broken = broken || r.lineBreak;
  if (total <= width && !broken) return runs;
  std::vector<Run> out;
  float x = 0;
  for (const Run& r : runs) {
    if (r.lineBreak) break;
    const float dots = measure(kEllipsis, r.style.scale);
    std::string kept;
    for (std::size_t i = 0; i < r.text.size();) {
      const std::size_t n =
          std::min(utf8Length(static_cast<unsigned char>(r.text[i])), r.text.size() - i);
      const float cw = measure(std::string_view(r.text).substr(i, n), r.style.scale);
      if (x + cw + dots > width) {
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        out.push_back({kept + std::string(kEllipsis), r.style, false});
        return out;
      }
      kept.append(r.text, i, n);
      x += cw;
      i += n;
    }
    out.push_back({kept, r.style, false});
  }
  // Only a line break was cut: the first line, marked as going on.
  if (!out.empty()) out.back().text += kEllipsis;
  return out;
}

// Digits grouped by thousands with a no-break space (a line never breaks inside a number), for
// the window's displays of money and fans: "-1234567" shows as "-1 234 567", "1234" as "1 234".
// Digits inside a tag and after a decimal point or comma are left alone.
inline std::string groupThousands(std::string_view text, std::string_view sep = "\u00A0") {
  return pf::rewriteNumbers(text, [sep](std::string& out, std::string_view digits, bool fraction) {
    if (fraction || digits.size() < 4) {
      out.append(digits);
    } else {
      out += pf::groupDigits(digits, sep);
    }
  });
}

// A display of money: negative amounts read at a glance.
inline bool negativeAmount(std::string_view plainText) {
  for (char c : plainText) {
    if (c == ' ') continue;
    return c == '-';
  }
  return false;
}

}  // namespace pfapp::rich

namespace pfapp {

// Drawing with ImGui (rich_text.cpp). Sizes in pixels; colours 0xRRGGBBAA.
struct RichStyle {
  float bodyPx = 16;                // pixel size of body text (<size=36>)
  std::uint32_t rgba = 0xFFFFFFFF;  // colour of text without a colour tag
  int align = 0;                    // 0 left, 1 centre, 2 right (per line)
  bool bold = false;
  bool shadow = false;        // a soft dark shadow under the text
  float lineSpacing = 1.15f;  // line height as a factor of the line's font size
  // What the text is drawn on, when known (0: not known, and the colour tags are mended against
  // the background a text of colour `rgba` usually sits on).
  std::uint32_t background = 0;
};

struct RichSize {
  float w = 0, h = 0;
};

// Size of the text laid out within `wrapWidth` pixels (0: no wrapping).
RichSize measureRich(std::string_view text, float wrapWidth, const RichStyle& style);
// Draws the text with its top left at (x, y); lines are aligned within `boxWidth` (the wrap
// width when it is positive). Returns the size it took.
RichSize drawRich(ImDrawList* dl, std::string_view text, float x, float y, float boxWidth,
                  const RichStyle& style, bool wrap = true);

}  // namespace pfapp
