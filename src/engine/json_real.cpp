#include "engine/json_real.h"

// The formatting library's digit search compiled into this file, where it inlines.
#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pf::json {
namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// The number of decimal digits without a division: log10 estimated from the bit length
// (1233 / 4096 ~ log10 2), then corrected by one comparison.
template <class U>
int digitCount(U v) {
  const auto u = static_cast<std::uint64_t>(v);
  const int t = (std::bit_width(u | 1) * 1233) >> 12;
  return t + 1 - (u < kPow10[t] ? 1 : 0);
}

// The n decimal digits of v, written right to left ending at out + n.
template <class U>
void writeDigits(char* out, U v, int n) {
  char* p = out + n;
  while (v >= 100) {
    const auto r = static_cast<unsigned>(v % 100);
    v /= 100;
    p -= 2;
    std::memcpy(p, kPairs + 2 * r, 2);
  }
  if (v >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + 2 * static_cast<unsigned>(v), 2);
  } else {
    *--p = static_cast<char>('0' + static_cast<unsigned>(v));
  }
}

static_assert(std::endian::native == std::endian::little,
              "digit words are laid out low byte first");

// The eight decimal digits of v < 10^8 (leading zeros included) as the bytes of a word, the
// first digit in the lowest byte: each lane is split in two by a multiply and shift (4 digits,
// then 2, then 1), with no division.
std::uint64_t eightDigits(std::uint32_t v) {
  const std::uint64_t halves = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t pairs = hundreds | ((halves - 100 * hundreds) << 16);
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
  const std::uint64_t digits = tens | ((pairs - 10 * tens) << 8);
  return digits + 0x3030303030303030ULL;
}

// The n digits of v < 10^8 as a word, the first in the lowest byte. Writing it puts down eight
// bytes: the callers have that room and write what follows over the rest.
std::uint64_t digitsWord(std::uint32_t v, int n) { return eightDigits(v) >> (8 * (8 - n)); }

void putWord(char* out, std::uint64_t w) { std::memcpy(out, &w, 8); }

// F's largest run of integers that it holds exactly: past it, a whole value's plain form is its
// exact integer, which padding the shortest digits with zeros does not always give.
template <class F>
constexpr F kExactIntegers = sizeof(F) == 4 ? 16777216.0f : 9007199254740992.0;

template <class F>
char* shortest(char* out, F v) {
  if (v == 0) {
    if (std::signbit(v)) *out++ = '-';
    *out++ = '0';
    return out;
  }
  if (v < 0) {
    *out++ = '-';
    v = -v;
  }
  // Whole numbers below the exact range with at most four trailing zeros are their integer's
  // digits in either layout's choice: the plain form is never longer than the exponent form.
  if (v < kExactIntegers<F>) {
    const auto whole = static_cast<std::uint64_t>(v);
    if (static_cast<F>(whole) == v && (whole % 100000 != 0)) {
      const int n = digitCount(whole);
      if (n <= 8)
        putWord(out, digitsWord(static_cast<std::uint32_t>(whole), n));
      else
        writeDigits(out, whole, n);
      return out + n;
    }
  }
  // The digits come from the Dragonbox algorithm of the formatting library, which finds the
  // same shortest digits as the standard library's writer in a fraction of its time.
  auto dec = fmt::detail::dragonbox::to_decimal(v);
  auto sig = dec.significand;
  int exp = dec.exponent;
  while (sig % 10 == 0) sig /= 10, ++exp;
  const int n = digitCount(sig);
  const int sciExp = n - 1 + exp;  // the exponent of the first digit
  const int absSci = sciExp < 0 ? -sciExp : sciExp;
  const int sciLen = n + (n > 1 ? 1 : 0) + 2 + (absSci >= 100 ? 3 : 2);
  const int plainLen = exp >= 0 ? n + exp : sciExp >= 0 ? n + 1 : n + 1 - sciExp;
  if (plainLen <= sciLen) {
    if (exp > 0 && v >= kExactIntegers<F>) return std::to_chars(out, out + 32, v).ptr;
    if (exp >= 0) {  // 1200
      writeDigits(out, sig, n);
      std::memset(out + n, '0', static_cast<std::size_t>(exp));
      return out + n + exp;
    }
    if (sciExp >= 0 && n <= 8) {     // 12.34: all the digits, then the point and the fraction
      const int whole = sciExp + 1;  // 1..7: at least one digit is the fraction's
      const std::uint64_t w = digitsWord(static_cast<std::uint32_t>(sig), n);
      putWord(out, w);
      out[whole] = '.';
      putWord(out + whole + 1, w >> (8 * whole));
      return out + n + 1;
    }
    if (sciExp >=
        0) {  // the same with more digits: the fraction's right to left, the point, the rest
      char* p = out + n + 1;
      int frac = -exp;
      for (; frac >= 2; frac -= 2) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * static_cast<unsigned>(sig % 100), 2);
        sig /= 100;
      }
      if (frac == 1) {
        *--p = static_cast<char>('0' + static_cast<unsigned>(sig % 10));
        sig /= 10;
      }
      *--p = '.';
      writeDigits(out, sig, sciExp + 1);
      return out + n + 1;
    }
    out[0] = '0', out[1] = '.';  // 0.0012
    const int zeros = -sciExp - 1;
    std::memset(out + 2, '0', static_cast<std::size_t>(zeros));
    writeDigits(out + 2 + zeros, sig, n);
    return out + 2 + zeros + n;
  }
  writeDigits(out + 1, sig, n);  // 1.234e+20
  out[0] = out[1];
  char* p = out + 1;
  if (n > 1) {
    *p = '.';
    p += n;
  }
  *p++ = 'e';
  *p++ = sciExp < 0 ? '-' : '+';
  if (absSci >= 100) {
    *p++ = static_cast<char>('0' + absSci / 100);
    std::memcpy(p, kPairs + 2 * (absSci % 100), 2);
  } else {
    std::memcpy(p, kPairs + 2 * absSci, 2);
  }
  return p + 2;
}

}  // namespace

char* shortestReal(char* out, float v) { return shortest(out, v); }
char* shortestReal(char* out, double v) { return shortest(out, v); }

}  // namespace pf::json
