#include "market/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace pf::market {

namespace {

// v rounded to `decimals` places, half away from zero, as sign, whole part and fraction digits.
std::string fixed(double v, int decimals, bool leadingZero, bool zeroIsEmpty) {
  if (!std::isfinite(v)) return "0";
  const double scale = decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0;
  const double scaled = std::round(std::fabs(v) * scale);  // std::round rounds half away from zero
  if (scaled > 9.0e18) return formatDefault(v);
  const auto n = static_cast<std::int64_t>(scaled);
  const std::int64_t whole = n / static_cast<std::int64_t>(scale);
  std::int64_t frac = n % static_cast<std::int64_t>(scale);
  std::string digits;
  if (decimals > 0 && frac != 0) {
    int width = decimals;
    while (width > 0 && frac % 10 == 0) frac /= 10, --width;  // optional digits are dropped
    std::string f = std::to_string(frac);
    while (static_cast<int>(f.size()) < width) f.insert(f.begin(), '0');
    digits = "." + f;
  }
  std::string head = (whole != 0 || leadingZero) ? std::to_string(whole) : "";
  if (head.empty() && digits.empty()) return zeroIsEmpty ? "" : "0";
  return (v < 0 && n != 0 ? "-" : "") + head + digits;
}

// The whole-number formats' common case, written straight into `out`.
void appendRounded(std::string& out, double v, bool zeroIsEmpty) {
  const double scaled = std::round(std::fabs(v));
  if (!std::isfinite(v) || scaled > 9.0e18) {
    out += fixed(v, 0, !zeroIsEmpty, zeroIsEmpty);
    return;
  }
  const auto n = static_cast<std::int64_t>(scaled);
  if (n == 0) {
    if (!zeroIsEmpty) out += '0';
    return;
  }
  char buf[24];
  char* p = buf;
  if (v < 0) *p++ = '-';
  p = std::to_chars(p, buf + sizeof buf, n).ptr;
  out.append(buf, p);
}

}  // namespace

void appendWhole(std::string& out, double v) { appendRounded(out, v, false); }
void appendWholeOpt(std::string& out, double v) { appendRounded(out, v, true); }

std::string formatOneDecimal(double v) { return fixed(v, 1, false, true); }
std::string formatOneDecimalLead(double v) { return fixed(v, 1, true, false); }
std::string formatWhole(double v) { return fixed(v, 0, true, false); }
std::string formatWholeOpt(double v) { return fixed(v, 0, false, true); }
std::string formatTwoDecimals(double v) { return fixed(v, 2, false, true); }

std::string formatDefault(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  // Floats are stored as floats: their shortest text is the float's, not the double's.
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

}  // namespace pf::market
