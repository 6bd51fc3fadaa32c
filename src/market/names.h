// Names the market's texts show, from the current language.
#pragma once

#include <string>

namespace pf::market {

std::string genreThemeText(int genre, int theme);  // genre name + "/" + theme name

}  // namespace pf::market
