#include "engine/json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json_real.h"

namespace pf {

void JsonOut::grow(std::size_t n) {
  const std::size_t used = size();
  buf_.resize(std::max(buf_.size() * 2, used + n + 256));
  end_ = buf_.data() + used;
  limit_ = buf_.data() + buf_.size();
}

void JsonOut::close() {
  buf_.resize(size());
  end_ = buf_.data() + buf_.size();
  limit_ = end_;  // the next piece grows the buffer again
}

void JsonOut::int64(std::int64_t v) {
  room(24);
  end_ = std::to_chars(end_, end_ + 24, v).ptr;
}

namespace {
// Non-finite values become the nearest finite value; "-0" would read back as the integer 0, so
// the zero written is the one that round-trips.
float storable(float v) {
  if (!std::isfinite(v))
    v = std::isnan(v) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), v);
  return v == 0 ? 0.0f : v;
}
}  // namespace

void JsonOut::real(float v) {
  room(24);  // the text takes at most 16, the digits are put down eight bytes at a time
  end_ = json::shortestReal(end_, storable(v));
}

void JsonOut::reals(const float* v, std::size_t n) {
  room(n * 17 + 32);  // a comma and 16 chars each, and the last one's scratch
  char* p = end_;
  *p++ = '[';
  for (std::size_t i = 0; i < n; ++i) {
    if (i) *p++ = ',';
    p = json::shortestReal(p, storable(v[i]));
  }
  *p++ = ']';
  end_ = p;
}

void JsonOut::real(double v) {
  if (!std::isfinite(v))
    v = std::isnan(v) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), v);
  if (v == 0) v = 0;
  room(25);
  end_ = json::shortestReal(end_, v);
}

namespace {
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when none of the eight bytes needs escaping: no control character, quote or backslash.
// Each test is exact for the word as a whole (bytes from 0x80 up never match).
bool plainWord(std::uint64_t w) {
  const std::uint64_t control = (w - kOnes * 0x20) & ~w;
  const std::uint64_t q = w ^ (kOnes * '"');
  const std::uint64_t b = w ^ (kOnes * '\\');
  const std::uint64_t quote = (q - kOnes) & ~q;
  const std::uint64_t slash = (b - kOnes) & ~b;
  return ((control | quote | slash) & kHighs) == 0;
}
}  // namespace

void JsonOut::string(std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  const std::size_t n = s.size();
  room(n + 2);
  *end_++ = '"';
  std::size_t run = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i control = _mm_set1_epi8(0x1f);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i slash = _mm_set1_epi8('\\');
#endif
  while (i < n) {
#if defined(__SSE2__)
    // Sixteen bytes at a time, copied as they are checked; a block with an escape is copied up
    // to it, and the bytes below take the escape.
    if (run == i && i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
      const __m128i bad =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash)),
                       _mm_cmpeq_epi8(_mm_min_epu8(v, control), v));  // 0x1f and below
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(bad));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(end_), v);  // within the room of the rest
      const std::size_t plain = mask == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(mask));
      end_ += plain;
      i += plain;
      run = i;
      if (mask == 0) continue;
    }
#endif
    // Most texts need no escape at all: skip them a word at a time.
    if (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      if (plainWord(w)) {
        i += 8;
        continue;
      }
    }
    const std::size_t end = std::min(i + 8, n);
    for (; i < end; ++i) {
      auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      put(s.substr(run, i - run));
      run = i + 1;
      room(6 + (n - run) + 1);  // this escape, the rest plain, the closing quote
      *end_++ = '\\';
      switch (c) {
        case '"':
        case '\\':
          *end_++ = static_cast<char>(c);
          break;
        case '\n':
          *end_++ = 'n';
          break;
        case '\r':
          *end_++ = 'r';
          break;
        case '\t':
          *end_++ = 't';
          break;
        case '\b':
          *end_++ = 'b';
          break;
        case '\f':
          *end_++ = 'f';
          break;
        default:
          put("u00");
          *end_++ = hex[c >> 4];
          *end_++ = hex[c & 15];
      }
      ++i;  // what follows the escape goes back to the wide steps
      break;
    }
  }
  put(s.substr(run));
  *end_++ = '"';
}

namespace {
// A parser keeps its buffers between documents; reusing one spares allocating and touching
// them anew for every record read.
thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> t_spareParsers;
}  // namespace

void ParserReturn::operator()(simdjson::dom::parser* p) const {
  if (t_spareParsers.size() < 4)
    t_spareParsers.emplace_back(p);
  else
    delete p;
}

JsonDoc parseJson(std::string_view text) {
  JsonDoc doc;
  if (!t_spareParsers.empty()) {
    doc.parser.reset(t_spareParsers.back().release());
    t_spareParsers.pop_back();
  } else {
    doc.parser.reset(new simdjson::dom::parser());
  }
  // The text is copied once into this thread's padded buffer, which is kept for the next read.
  static thread_local std::vector<char> padded;
  if (padded.size() < text.size() + simdjson::SIMDJSON_PADDING)
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
  std::copy(text.begin(), text.end(), padded.begin());
  auto err = doc.parser->parse(padded.data(), text.size(), false).get(doc.root);
  if (err) {
    doc.error = simdjson::error_message(err);
    return doc;
  }
  doc.ok = true;
  return doc;
}

namespace {
template <class I>
bool readIntegerRest(simdjson::dom::element e, I& out) {
  using L = std::numeric_limits<I>;
  std::uint64_t u;
  if (e.get_uint64().get(u) == simdjson::SUCCESS) {
    out = L::max();
    return false;  // beyond every signed field
  }
  double d;
  if (e.get_double().get(d) == simdjson::SUCCESS) {
    if (std::isnan(d)) return false;
    // A whole number in real form ("7.0", "1e3") is that number; one out of range is clamped.
    if (d < static_cast<double>(L::min())) {
      out = L::min();
      return false;
    }
    if (d >= -static_cast<double>(L::min())) {  // 2^31 or 2^63: past the largest value
      out = L::max();
      return false;
    }
    out = static_cast<I>(d);
    return true;
  }
  return false;
}
}  // namespace

namespace json_detail {
bool readIntegerSlow(simdjson::dom::element e, std::int32_t& out) {
  return readIntegerRest(e, out);
}
bool readIntegerSlow(simdjson::dom::element e, std::int64_t& out) {
  return readIntegerRest(e, out);
}
}  // namespace json_detail

std::string tameNumbers(std::string_view text, std::vector<std::string>* where) {
  std::string out;
  out.reserve(text.size());
  std::string lastKey;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {  // a string, copied whole; remembered as the key when a ':' follows
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, text.size());
      const std::string_view str = text.substr(i, j - i);
      out.append(str);
      std::size_t k = j;
      while (k < text.size() &&
             (text[k] == ' ' || text[k] == '\n' || text[k] == '\t' || text[k] == '\r'))
        ++k;
      if (k < text.size() && text[k] == ':' && str.size() >= 2)
        lastKey.assign(str.substr(1, str.size() - 2));
      i = j;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool real = false;
    while (j < text.size() &&
           std::string_view("0123456789.eE+-").find(text[j]) != std::string_view::npos) {
      real = real || text[j] == '.' || text[j] == 'e' || text[j] == 'E';
      ++j;
    }
    const std::string token(text.substr(i, j - i));
    const bool negative = token[0] == '-';
    std::string fixed;
    if (!real) {
      std::int64_t si;
      std::uint64_t ui;
      const char* b = token.data();
      const char* e = b + token.size();
      if (std::from_chars(b, e, si).ec == std::errc::result_out_of_range &&
          (negative || std::from_chars(b, e, ui).ec == std::errc::result_out_of_range))
        fixed = negative ? "-9223372036854775808" : "9223372036854775807";
    } else {
      double d = 0;
      const auto r = std::from_chars(token.data(), token.data() + token.size(), d);
      if (r.ec == std::errc::result_out_of_range) {
        // Too large a magnitude becomes the largest real, too small a one zero.
        const bool huge = token.find_first_of("eE") != std::string::npos &&
                          token[token.find_first_of("eE") + 1] != '-';
        fixed = huge ? (negative ? "-1.7976931348623157e308" : "1.7976931348623157e308") : "0";
      }
    }
    if (fixed.empty()) {
      out += token;
    } else {
      out += fixed;
      if (where) where->push_back(lastKey);
    }
    i = j;
  }
  return out;
}

}  // namespace pf
