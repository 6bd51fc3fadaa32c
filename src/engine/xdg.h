// The player's folders as the XDG base directory rules name them: the variable's value when it
// is an absolute path (a relative one is ignored, as the rules ask), else the default under HOME.
#pragma once

#include <string>

namespace pf {

// `variable` such as "XDG_STATE_HOME", `underHome` its default such as ".local/state"; empty
// when neither gives an absolute folder.
std::string xdgFolder(const char* variable, const char* underHome);

}  // namespace pf
