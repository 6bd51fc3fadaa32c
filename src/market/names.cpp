/*
 * Joins a genre's and a theme's current-language names with a slash.
 */
#include "market/names.h"

#include "state/lang_manager.h"

namespace pf::market {

std::string genreThemeText(int genre, int theme) {
  const Lang& l = L();
  return textAt(l.GameZhanar, genre) + "/" + textAt(l.NameTematic, theme);
}

}  // namespace pf::market
