// Compact JSON output and the reading helpers every stored record and data file goes through.
//
//   JsonOut        append-only writer: exact int64, shortest round-trip float, standard escapes
//   parseJson      parses text with simdjson into a document that stays valid while it lives
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class JsonOut {
 public:
  JsonOut() { buf_.reserve(4096); }
  void raw(char c) { buf_.push_back(c); }
  void raw(std::string_view s) { buf_.append(s); }
  void boolean(bool b) { buf_.append(b ? "true" : "false"); }
  void int64(std::int64_t v);
  void real(float v);  // non-finite values are written as the nearest finite value, never as text
  void real(double v);
  void string(std::string_view s);
  // Field names need no escaping: they are our own identifiers.
  void key(std::string_view k) {
    buf_.push_back('"');
    buf_.append(k);
    buf_.append("\":", 2);
  }
  void reserve(std::size_t n) { buf_.reserve(n); }
  const std::string& str() const { return buf_; }
  std::string take() { return std::move(buf_); }

 private:
  std::string buf_;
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
// then return false, so that a reader can tell the value did not fit.
bool readInt32(simdjson::dom::element e, std::int32_t& out);
bool readInt64(simdjson::dom::element e, std::int64_t& out);
bool readFloat(simdjson::dom::element e, float& out);
bool readBool(simdjson::dom::element e, bool& out);
bool readString(simdjson::dom::element e, std::string& out);

}  // namespace pf
