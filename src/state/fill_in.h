// Fills the {name}-style marks of a language text with the game's values.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace pf {

// One pass over the text: a value is never searched for marks itself, so a player's name that
// happens to contain "{money}" stays as typed. An unknown mark is kept as it is.
inline std::string fillIn(const std::string& text,
                          std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    bool done = false;
    if (text[i] == '{')
      for (const auto& [key, value] : values) {
        const std::string mark = std::string("{") + key + "}";
        if (text.compare(i, mark.size(), mark) == 0) {
          out += value;
          i += mark.size();
          done = true;
          break;
        }
      }
    if (!done) out += text[i++];
  }
  return out;
}

}  // namespace pf
