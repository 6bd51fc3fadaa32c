// Large numbers in a few characters, for fields too narrow for all their digits: three
// significant digits and the size's word from the language file ("3.56 B" in English). And
// whole amounts with their thousands apart, where all the digits fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

// `v` shortened: from 10,000 on, three significant digits cut toward zero (a balance never
// reads as more than it is) and the suffix of its thousands; smaller values stay whole.
std::string shortNumber(std::int64_t v);

// `text` with every whole number of five digits or more shortened so; rich-text tags, digits
// after a decimal point and numbers too large to read are left as they are.
std::string shortenNumbers(std::string_view text);

// A whole amount with its thousands apart, as the top bar shows amounts: 325000 -> "325 000"
// (a no-break space, so an amount never breaks across lines).
std::string formatGrouped(long long v);

// `digits` with a separator before each group of three from the right: "1234567" -> "1 234 567".
std::string groupDigits(std::string_view digits, std::string_view sep = "\u00A0");

// `text` rewritten number by number: rich-text tags are copied as they are, each run of digits
// outside them is handed to `number(out, digits, fraction)` to append in its place (`fraction`:
// the run follows a decimal point or comma), and every other character is copied.
template <class OnNumber>
std::string rewriteNumbers(std::string_view text, OnNumber&& number) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<') {  // a tag is copied as it is
      const std::size_t close = text.find('>', i);
      const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (c < '0' || c > '9') {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    const bool fraction = i > 0 && (text[i - 1] == '.' || text[i - 1] == ',');
    number(out, text.substr(i, j - i), fraction);
    i = j;
  }
  return out;
}

}  // namespace pf
