// The window's notice when no installed font has the texts' letters: which package to install.
#pragma once

#include <string>

namespace pfapp {

// Headline, a line break, what to do; empty while the texts' fonts were found.
std::string fontNotice();

}  // namespace pfapp
