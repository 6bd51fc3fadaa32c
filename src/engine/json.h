// Compact JSON output and the reading helpers every stored record and data file goes through.
//
//   JsonOut        append-only writer: exact int64, shortest round-trip float, standard escapes
//   parseJson      parses text with simdjson into a document that stays valid while it lives
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class JsonOut {
 public:
  // `capacity`: the room the text is expected to need, so that it is made once.
  explicit JsonOut(std::size_t capacity = 4096)
      : buf_(capacity, '\0'), end_(buf_.data()), limit_(end_ + buf_.size()) {}
  void raw(char c) {
    room(1);
    *end_++ = c;
  }
  void raw(std::string_view s) {
    room(s.size());
    put(s);
  }
  // Eight bytes put down whichever the value, of which the next piece keeps four or five.
  void boolean(bool b) {
    room(8);
    std::memcpy(end_, b ? "true\0\0\0" : "false\0\0", 8);
    end_ += b ? 4 : 5;
  }
  void int64(std::int64_t v);
  void real(float v);  // non-finite values are written as the nearest finite value, never as text
  void real(double v);
  // Arrays of scalars, "[a,b]": the room for every element is made once and the text is written
  // through a local pointer, so that no element waits for the one before to be stored.
  void reals(const float* v, std::size_t n);
  template <class R>
  void booleans(const R& r) {
    room(r.size() * 6 + 8);
    char* p = end_;
    *p++ = '[';
    for (bool b : r) {
      std::memcpy(p, b ? "true,\0\0" : "false,\0", 8);
      p += b ? 5 : 6;
    }
    if (!r.empty()) --p;  // the last comma
    *p++ = ']';
    end_ = p;
  }
  void string(std::string_view s);
  // Field names need no escaping: they are our own identifiers.
  void key(std::string_view k) {
    room(k.size() + 3);
    *end_++ = '"';
    put(k);
    *end_++ = '"';
    *end_++ = ':';
  }
  void reserve(std::size_t n) { room(n); }
  std::size_t size() const { return static_cast<std::size_t>(end_ - buf_.data()); }
  const std::string& str() {
    close();
    return buf_;
  }
  std::string take() {
    close();
    return std::move(buf_);
  }

 private:
  // The text is written through a pointer into a buffer kept longer than the text: no length
  // bookkeeping per piece. close() cuts the buffer to the text.
  void room(std::size_t n) {
    if (static_cast<std::size_t>(limit_ - end_) < n) grow(n);
  }
  void grow(std::size_t n);
  void close();
  void put(std::string_view s) {
    std::memcpy(end_, s.data(), s.size());
    end_ += s.size();
  }
  std::string buf_;
  char* end_ = nullptr;
  char* limit_ = nullptr;
};

// A parsed JSON document. Keeps the parser alive as long as the root element is used.
struct ParserReturn {
  void operator()(simdjson::dom::parser* p) const;  // back to the thread's spare parsers
};

struct JsonDoc {
  std::unique_ptr<simdjson::dom::parser, ParserReturn> parser;
  simdjson::dom::element root;
  bool ok = false;
  std::string error;
};

JsonDoc parseJson(std::string_view text);

// Numbers that JSON allows but no reader takes in (1e999, a 25-digit integer) replaced by the
// nearest that it does (the largest integer or real, or 0); the rest of the text is kept as it
// is. `where` (when given) receives the key in front of each number replaced.
std::string tameNumbers(std::string_view text, std::vector<std::string>* where = nullptr);

// Lenient scalar readers: true when the element held a value of a compatible kind that fits.
// Integers saturate at their type's range and reals are clamped into the float range; both
// then return false, so that a reader can tell the value did not fit. They are inline: a
// record's reader calls them for every stored number.
namespace json_detail {
// Integers that are not a plain int64: past it, or in real form ("7.0", "1e3").
bool readIntegerSlow(simdjson::dom::element e, std::int32_t& out);
bool readIntegerSlow(simdjson::dom::element e, std::int64_t& out);

template <class I>
bool readInteger(simdjson::dom::element e, I& out) {
  using L = std::numeric_limits<I>;
  std::int64_t i;
  if (e.get_int64().get(i) == simdjson::SUCCESS) {
    out = i < L::min() ? L::min() : i > L::max() ? L::max() : static_cast<I>(i);
    return i >= L::min() && i <= L::max();
  }
  return readIntegerSlow(e, out);
}
}  // namespace json_detail

inline bool readInt32(simdjson::dom::element e, std::int32_t& out) {
  return json_detail::readInteger(e, out);
}
inline bool readInt64(simdjson::dom::element e, std::int64_t& out) {
  return json_detail::readInteger(e, out);
}

inline bool readFloat(simdjson::dom::element e, float& out) {
  double d;
  if (e.get_double().get(d) != simdjson::SUCCESS) return false;
  constexpr double lim = std::numeric_limits<float>::max();
  out = static_cast<float>(d < -lim ? -lim : d > lim ? lim : d);
  return d >= -lim && d <= lim;
}

inline bool readBool(simdjson::dom::element e, bool& out) {
  return e.get_bool().get(out) == simdjson::SUCCESS;
}

inline bool readString(simdjson::dom::element e, std::string& out) {
  std::string_view s;
  if (e.get_string().get(s) != simdjson::SUCCESS) return false;
  out.assign(s);
  return true;
}

}  // namespace pf
