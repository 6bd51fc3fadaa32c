// A signed 64-bit amount of money or fans. Arithmetic is exact and saturates at the type's range
// instead of wrapping, so no sum of bills or sales can flip a balance's sign.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace pf {

class Securelong {
 public:
  constexpr Securelong(std::int64_t v = 0) : v_(v) {}  // NOLINT: amounts convert freely
  constexpr std::int64_t value() const { return v_; }
  std::string text() const { return std::to_string(v_); }

  friend Securelong operator+(Securelong a, Securelong b) {
    std::int64_t r;
    if (__builtin_add_overflow(a.v_, b.v_, &r)) r = b.v_ > 0 ? kMax : kMin;
    return r;
  }
  friend Securelong operator-(Securelong a, Securelong b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a.v_, b.v_, &r)) r = b.v_ < 0 ? kMax : kMin;
    return r;
  }
  friend Securelong operator*(Securelong a, Securelong b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a.v_, b.v_, &r)) r = (a.v_ < 0) != (b.v_ < 0) ? kMin : kMax;
    return r;
  }
  // Truncates toward zero; dividing by zero or kMin / -1 saturates instead of trapping.
  friend Securelong operator/(Securelong a, Securelong b) {
    if (b.v_ == 0) return a.v_ < 0 ? kMin : a.v_ > 0 ? kMax : 0;
    if (a.v_ == kMin && b.v_ == -1) return kMax;
    return a.v_ / b.v_;
  }
  friend bool operator>=(Securelong a, Securelong b) { return a.v_ >= b.v_; }
  friend bool operator<=(Securelong a, Securelong b) { return a.v_ <= b.v_; }
  friend bool operator==(Securelong a, Securelong b) { return a.v_ == b.v_; }

 private:
  static constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t v_;
};

}  // namespace pf
