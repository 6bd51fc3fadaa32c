// The browser toolchain's C++ library (libc++ 13) declares no floating-point <charconv>: this
// fills in the overloads our code uses, for that build only (cmake/web.cmake includes it in
// every file), with the results the native library gives: the shortest text that reads back
// to the same value, fixed or scientific, whichever is shorter (fixed on a tie).
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {
namespace pf_web {

inline to_chars_result put(char* first, char* last, const std::string& s) {
  if (static_cast<std::size_t>(last - first) < s.size()) return {last, errc::value_too_large};
  std::memcpy(first, s.data(), s.size());
  return {first + s.size(), errc{}};
}

template <class T>
to_chars_result shortest(char* first, char* last, T v, bool fixedOnly) {
  std::string out = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return put(first, last, out + "nan");
  if (std::isinf(v)) return put(first, last, out + "inf");
  // The fewest significant digits that read back to the same value.
  constexpr int kMax = sizeof(T) == 4 ? 9 : 17;
  char buf[64];
  for (int p = 1; p <= kMax; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(std::fabs(v)));
    const T back = sizeof(T) == 4 ? static_cast<T>(std::strtof(buf, nullptr))
                                  : static_cast<T>(std::strtod(buf, nullptr));
    if (back == std::fabs(v)) break;
  }
  std::string digits;
  const char* e = std::strchr(buf, 'e');
  for (const char* c = buf; c < e; ++c)
    if (*c != '.') digits.push_back(*c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exp = std::atoi(e + 1);
  std::string sci = digits.substr(0, 1);
  if (digits.size() > 1) sci += "." + digits.substr(1);
  char ex[8];
  std::snprintf(ex, sizeof ex, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  sci += ex;
  std::string fixed;
  if (digits == "0") {
    fixed = "0";
  } else if (exp >= 0 && static_cast<std::size_t>(exp) + 1 > digits.size()) {
    // A whole number past its significant digits: written exactly, as the native library does.
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::fabs(v)));
    fixed = buf;
  } else if (exp >= 0) {
    const auto whole = static_cast<std::size_t>(exp) + 1;
    fixed = digits.size() <= whole ? digits + std::string(whole - digits.size(), '0')
                                   : digits.substr(0, whole) + "." + digits.substr(whole);
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  }
  return put(first, last, out + (fixedOnly || fixed.size() <= sci.size() ? fixed : sci));
}

template <class T>
from_chars_result parse(const char* first, const char* last, T& value) {
  // from_chars takes no leading space, plus sign or hexadecimal prefix, unlike strtod: only
  // the longest prefix of the form -d[.d][e[+-]d] is read.
  const char* p = first;
  if (p < last && *p == '-') ++p;
  const char* digitsFrom = p;
  while (p < last && *p >= '0' && *p <= '9') ++p;
  bool any = p > digitsFrom;
  if (p < last && *p == '.') {
    const char* f = ++p;
    while (p < last && *p >= '0' && *p <= '9') ++p;
    any = any || p > f;
    if (!any) p = f - 1;
  }
  if (!any) return {first, errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    const char* d = q;
    while (q < last && *q >= '0' && *q <= '9') ++q;
    if (q > d) p = q;
  }
  const std::string text(first, p);
  errno = 0;
  const T v = sizeof(T) == 4 ? static_cast<T>(std::strtof(text.c_str(), nullptr))
                             : static_cast<T>(std::strtod(text.c_str(), nullptr));
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {p, errc::result_out_of_range};
  value = v;
  return {p, errc{}};
}

}  // namespace pf_web

inline to_chars_result to_chars(char* first, char* last, float v) {
  return pf_web::shortest(first, last, v, false);
}
inline to_chars_result to_chars(char* first, char* last, double v) {
  return pf_web::shortest(first, last, v, false);
}
inline to_chars_result to_chars(char* first, char* last, float v, chars_format fmt) {
  return pf_web::shortest(first, last, v, fmt == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format fmt) {
  return pf_web::shortest(first, last, v, fmt == chars_format::fixed);
}
inline from_chars_result from_chars(const char* first, const char* last, float& v,
                                    chars_format = chars_format::general) {
  return pf_web::parse(first, last, v);
}
inline from_chars_result from_chars(const char* first, const char* last, double& v,
                                    chars_format = chars_format::general) {
  return pf_web::parse(first, last, v);
}

}  // namespace std

#endif
