/*
 * Turns amounts into text, either cut to three significant digits with a suffix from the language
 * texts, or whole with separated thousands. A single amount and the numbers inside a text share
 * one shortening step, which takes magnitude and sign apart. For a text, rewriteNumbers finds the
 * runs of digits.
 */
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
  // m is at least 10,000 here, so the loop ran and k - 1 is never below 0.
  const std::string& suffix = textAt(t.NumberSuffixes, k - 1);
  if (suffix.empty()) return all;        // a short language file: all the digits
  const std::uint64_t whole = m / unit;  // 1 to 999
  const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
  // For 3,561,234: unit 1,000,000, whole 3, two decimals, step 10,000, digits "356", so 3.56
  // before the suffix.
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
  // Negated as unsigned, because -v would overflow for the smallest int64.
  const std::uint64_t m =
      v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return shortMagnitude(m, v < 0);
}

std::string shortenNumbers(std::string_view text) {
  return rewriteNumbers(text, [](std::string& out, std::string_view digits, bool fraction) {
    const bool negative = !out.empty() && out.back() == '-';
    std::uint64_t v = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (fraction || r.ec != std::errc{} || v < kShortFrom) {
      out.append(digits);
      return;
    }
    // The minus was already copied to out, and shortMagnitude writes its own.
    if (negative) out.pop_back();
    out += shortMagnitude(v, negative);
  });
}

std::string groupDigits(std::string_view digits, std::string_view sep) {
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // Counts the digits still to come: "1234567" gets separators at k = 1 and k = 4, with 6 and 3
    // left.
    if (k > 0 && (digits.size() - k) % 3 == 0) out.append(sep);
    out += digits[k];
  }
  return out;
}

std::string formatGrouped(long long v) {
  const std::string digits = std::to_string(v < 0 ? -static_cast<unsigned long long>(v)
                                                  : static_cast<unsigned long long>(v));
  return (v < 0 ? "-" : "") + groupDigits(digits);
}

}  // namespace pf
