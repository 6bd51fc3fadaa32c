/*
 * Turns a text path into a Ref one step at a time: a name goes through the current type's member,
 * a number in brackets through its index, and the Ref found is where the next step starts. An
 * empty path gives back root.
 */
#include "engine/fields.h"

#include <charconv>

namespace pf::fields {

Ref resolve(Ref root, std::string_view path, std::string* reason) {
  Ref cur = root;
  std::size_t i = 0;
  auto fail = [&](std::string why) {
    if (reason) *reason = std::move(why);
    return Ref{};
  };
  while (i < path.size()) {
    // A dot only separates, so "[0].a" and "[0]a" lead to the same field.
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      auto close = path.find(']', i);
      if (close == std::string_view::npos) return fail("missing ] in path");
      std::size_t idx = 0;
      auto num = path.substr(i + 1, close - i - 1);
      auto r = std::from_chars(num.data(), num.data() + num.size(), idx);
      // The number must fill the brackets: "2x", "-1" and an empty index are all refused.
      if (r.ec != std::errc{} || r.ptr != num.data() + num.size())
        return fail("bad index '" + std::string(num) + "'");
      Ref next;
      if (!cur.ops->index(cur.ptr, idx, next)) return fail("no element [" + std::string(num) + "]");
      cur = next;
      i = close + 1;
      continue;
    }
    auto end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    auto name = path.substr(i, end - i);
    Ref next;
    if (!cur.ops->member(cur.ptr, name, next)) return fail("no field '" + std::string(name) + "'");
    cur = next;
    i = end;
  }
  return cur;
}

}  // namespace pf::fields
