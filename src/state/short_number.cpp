#include "state/short_number.h"

#include <charconv>

#include "state/lang_manager.h"

namespace pf {

namespace {

constexpr std::uint64_t kShortFrom = 10000;

// The magnitude is unsigned, so that the smallest int64 has one too.
std::string shortMagnitude(std::uint64_t m, bool negative) {
  const std::string all = (negative ? "-" : "") + std::to_string(m);
  if (m < kShortFrom) return all;
  const auto& t = L().PlayTexts;
  int k = 0;  // the power of a thousand: 1 thousands, 2 millions, ...
  std::uint64_t unit = 1;
  while (m / unit >= 1000) unit *= 1000, ++k;
  const std::string& suffix = textAt(t.NumberSuffixes, k - 1);
  if (suffix.empty()) return all;        // a short language file: all the digits
  const std::uint64_t whole = m / unit;  // 1 to 999
  const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
  std::uint64_t step = unit;
  for (int i = 0; i < decimals; ++i) step /= 10;
  std::string digits = std::to_string(m / step);  // the three significant digits, cut
  std::string frac = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out = negative ? "-" : "";
  out += std::to_string(whole);
  if (!frac.empty()) out += t.DecimalPoint + frac;
  return out + "\u00A0" + suffix;
}

}  // namespace

std::string shortNumber(std::int64_t v) {
  const std::uint64_t m =
      v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return shortMagnitude(m, v < 0);
}

std::string shortenNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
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
    const bool negative = !out.empty() && out.back() == '-';
    std::uint64_t v = 0;
    const auto r = std::from_chars(text.data() + i, text.data() + j, v);
    if (fraction || r.ec != std::errc{} || v < kShortFrom) {
      out.append(text.substr(i, j - i));
    } else {
      if (negative) out.pop_back();
      out += shortMagnitude(v, negative);
    }
    i = j;
  }
  return out;
}

std::string formatGrouped(long long v) {
  const std::string digits = std::to_string(v < 0 ? -static_cast<unsigned long long>(v)
                                                  : static_cast<unsigned long long>(v));
  std::string out = v < 0 ? "-" : "";
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out += "\u00A0";
    out += digits[k];
  }
  return out;
}

}  // namespace pf
