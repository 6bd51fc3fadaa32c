#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/json.h"
#include "engine/json_real.h"
#include "state/save.h"

namespace pf {
namespace {

template <class F>
std::string ours(F v) {
  char buf[64];
  return std::string(buf, json::shortestReal(buf, v));
}
template <class F>
std::string standard(F v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Stored reals must keep the bytes the standard writer always gave them: the layout (plain or
// exponent, the exponent's digits, the integers past the exact range) as well as the digits.
TEST(JsonReal, SameTextAsTheStandardWriter) {
  const float floats[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          0.1f,
                          100.0f,
                          1e5f,
                          123400.0f,
                          1e-5f,
                          0.001f,
                          1.0f / 3,
                          7.3f,
                          16777216.0f,
                          16777217.0f,
                          3.0e7f,
                          12345678848.0f,
                          1e10f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          412.75f,
                          2.5e-3f};
  for (float f : floats) EXPECT_EQ(ours(f), standard(f)) << standard(f);
  const double doubles[] = {0.0,
                            1e23,
                            9007199254740993.0,
                            1.7976931348623157e308,
                            5e-324,
                            0.1,
                            1e-7,
                            123456789012345680000.0,
                            1e100,
                            2.5};
  for (double d : doubles) EXPECT_EQ(ours(d), standard(d)) << standard(d);

  // Reals as records hold them: a fraction behind one to eight whole digits, and whole numbers
  // up to and past the exact range.
  std::mt19937 small(11);
  for (float scale = 1e-6f; scale < 1e12f; scale *= 10) {
    std::uniform_real_distribution<float> in(scale, scale * 10);
    for (int i = 0; i < 20000; ++i) {
      const float f = in(small);
      ASSERT_EQ(ours(f), standard(f)) << standard(f);
      ASSERT_EQ(ours(std::round(f)), standard(std::round(f))) << standard(std::round(f));
    }
  }

  std::mt19937_64 gen(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = gen();
    float f;
    const auto low = static_cast<std::uint32_t>(bits);
    std::memcpy(&f, &low, sizeof f);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(f)) {
      ASSERT_EQ(ours(f), standard(f)) << standard(f);
    }
    if (std::isfinite(d)) {
      ASSERT_EQ(ours(d), standard(d)) << standard(d);
    }
  }
}

// The word-at-a-time scan must find an escape wherever it falls in a word, and at the tail.
TEST(JsonOut, EscapesAtEveryPosition) {
  const std::string specials[] = {"\"", "\\", "\n", "\t", std::string(1, '\x01'), "\x1f"};
  const std::string expected[] = {"\\\"", "\\\\", "\\n", "\\t", "\\u0001", "\\u001f"};
  for (std::size_t k = 0; k < std::size(specials); ++k) {
    for (std::size_t len = 0; len <= 40; ++len) {
      for (std::size_t at = 0; at <= len; ++at) {
        std::string plain(len, 'a');
        for (std::size_t j = 0; j < len; j += 3) plain[j] = static_cast<char>(0xD0);  // UTF-8 bytes
        std::string in = plain;
        in.insert(at, specials[k]);
        std::string want = "\"" + plain.substr(0, at) + expected[k] + plain.substr(at) + "\"";
        JsonOut o;
        o.string(in);
        ASSERT_EQ(o.str(), want) << "escape " << k << " at " << at << " of " << len;
      }
    }
  }
  JsonOut o;
  o.string("Кузня ~\x7f");  // DEL and the bytes of Cyrillic letters need no escape
  EXPECT_EQ(o.str(), "\"Кузня ~\x7f\"");
  // The same bytes, and the space, in texts long enough to be checked many bytes at a time.
  const std::string plain = "Кузня ~\x7f \xff\x80 Кузня ~\x7f \xff\x80 Кузня";
  JsonOut longer;
  longer.string(plain);
  EXPECT_EQ(longer.str(), "\"" + plain + "\"");
  JsonOut control;
  control.string(plain + "\x1f" + plain);
  EXPECT_EQ(control.str(), "\"" + plain + "\\u001f" + plain + "\"");
}

template <class T>
std::string valueText(const T& v) {
  JsonOut o;
  fields::writeValue(o, v);
  return o.take();
}

// Texts with escapes anywhere, many to a text and close together, against a byte-by-byte
// reference.
TEST(JsonOut, EscapesManyToAText) {
  auto reference = [](const std::string& in) {
    std::string out = "\"";
    for (unsigned char c : in) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c == '\n') {
        out += "\\n";
      } else if (c == '\r') {
        out += "\\r";
      } else if (c == '\t') {
        out += "\\t";
      } else if (c == '\b') {
        out += "\\b";
      } else if (c == '\f') {
        out += "\\f";
      } else if (c < 0x20) {
        static constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 15];
      } else {
        out += static_cast<char>(c);
      }
    }
    return out + "\"";
  };
  std::mt19937 gen(3);
  const char pool[] = {'a', ' ',  '~',  '\x7f', '\xd0', '\x9a', '\xff',
                       '"', '\\', '\n', '\t',   '\x01', '\x1f'};
  for (int k = 0; k < 3000; ++k) {
    std::string in(gen() % 120, 'a');
    const unsigned specials = 1 + gen() % 12;  // one in `specials` bytes is picked from the pool
    for (char& c : in)
      if (gen() % specials == 0) c = pool[gen() % sizeof pool];
    JsonOut o;
    o.string(in);
    ASSERT_EQ(o.str(), reference(in)) << k;
  }
}

// Arrays of reals and of flags are written in one go; they must read as the elements written
// one by one would, non-finite values and the negative zero included.
TEST(JsonOut, ArraysOfScalarsAsTheirElements) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<float>> reals = {
      {},
      {0.5f},
      {-0.0f, std::nanf(""), inf, -inf, 1e-45f, std::numeric_limits<float>::max(), -123.456f},
      std::vector<float>(300, -1.2345678e-38f)};
  for (const auto& v : reals) {
    JsonOut one;
    one.raw('[');
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) one.raw(',');
      one.real(v[i]);
    }
    one.raw(']');
    JsonOut all;
    all.reals(v.data(), v.size());
    EXPECT_EQ(all.str(), one.str());
  }
  EXPECT_EQ(valueText(std::vector<float>{-0.0f, std::nanf(""), -inf}), "[0,0,-3.4028235e+38]");

  const std::vector<Bools> flags = {{}, {true}, {false}, {false, true, true, false}, Bools(500)};
  for (const auto& v : flags) {
    std::string want = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
      want += (i ? "," : "") + std::string(v[i] ? "true" : "false");
    EXPECT_EQ(valueText(v), want + "]");
  }
}

// A stored key against a field's name: equal only when every byte is, at every length that the
// comparison takes in a different way.
TEST(JsonRead, KeysMatchByEveryByte) {
  for (std::size_t n = 0; n <= 24; ++n) {
    std::string name(n, 'k');
    for (std::size_t j = 0; j < n; ++j) name[j] = static_cast<char>('a' + j);
    EXPECT_TRUE(fields::sameKey(name, std::string(name)));
    EXPECT_FALSE(fields::sameKey(name, name + "x"));
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = name;
      other[at] = 'Z';
      EXPECT_FALSE(fields::sameKey(name, other)) << n << " at " << at;
    }
  }
}

// Reading into a record that already holds values: every stored element starts fresh, so a key
// missing from the text gives the fresh value, not what the element held before; arrays take
// the stored length both ways.
TEST(JsonRead, IntoAFilledRecordEachElementStartsFresh) {
  Save back;
  back.releasedGames.resize(3);
  for (auto& g : back.releasedGames) {
    g.nameGame = "old";
    g.Money = 5;
    g.weeklyDownloads.assign(20, 9.0f);
  }
  back.tutors = {true, true, true, true};
  back.CardList.assign(2, Cards{3, 2});
  ASSERT_TRUE(
      fields::fromJson(R"({"tutors":[false,true],"CardList":[{"creatid":1},{},{"priceid":2}],)"
                       R"("gameReliz":[{"nameGame":"A"},{"Money":7,"DowlnWeek":[1.5]}]})",
                       back));
  ASSERT_EQ(back.tutors.size(), 2u);
  EXPECT_FALSE(back.tutors[0]);
  EXPECT_TRUE(back.tutors[1]);
  ASSERT_EQ(back.CardList.size(), 3u);
  EXPECT_EQ(fields::toJson(back.CardList[0]), fields::toJson(Cards{1, Cards().priceid}));
  EXPECT_EQ(fields::toJson(back.CardList[1]), fields::toJson(Cards()));
  ASSERT_EQ(back.releasedGames.size(), 2u);
  RelizGame first;
  first.nameGame = "A";
  EXPECT_EQ(fields::toJson(back.releasedGames[0]), fields::toJson(first));
  EXPECT_EQ(back.releasedGames[1].nameGame, "");
  EXPECT_EQ(back.releasedGames[1].Money, 7);
  ASSERT_EQ(back.releasedGames[1].weeklyDownloads.size(), 1u);
  EXPECT_EQ(back.releasedGames[1].weeklyDownloads[0], 1.5f);
}

}  // namespace
}  // namespace pf
