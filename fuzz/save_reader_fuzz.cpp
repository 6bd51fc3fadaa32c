// Any bytes as a stored career record: reading must never crash, and a record that was read and
// repaired must write a text that reads back, and writes back, to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "state/save.h"

namespace {
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "save reader: %s\n", what.c_str());
  std::abort();
}

// Where two texts part, with a little of each around it.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at < 60 ? 0 : at - 60;
  return "at byte " + std::to_string(at) + ":\n  first:  ..." + a.substr(from, 120) +
         "\n  second: ..." + b.substr(from, 120);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  pf::Save save;
  if (!pf::fields::fromJson(input, save)) return 0;  // unreadable: the store keeps it aside
  save.repair();
  const std::string once = pf::fields::toJson(save);
  pf::Save again;
  std::string error;
  if (!pf::fields::fromJson(once, again, &error))
    fail("own text unreadable: " + error + "\n" + once);
  const std::string twice = pf::fields::toJson(again);
  if (twice != once) fail("own text reads back different, " + firstDifference(once, twice));
  return 0;
}
