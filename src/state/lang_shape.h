// What a language file that reads as JSON still gets wrong: keys it lacks, values of the wrong
// kind, lists shorter than the game indexes. The game runs on what was read; this names the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/lang.h"

namespace pf {

// The places in `loaded` (read from `text`) that the file did not fill as the game needs, as
// paths of the record: "StoreTexts" (missing), "CPU[3].name" (a number where a text belongs),
// "Funs (0/1)" (a list shorter than the game uses: its length, then the length needed).
// `wrong` holds the paths the reader found of the wrong kind.
std::vector<std::string> languageShapeIssues(std::string_view text, const Lang& loaded,
                                             const std::vector<std::string>& wrong);

}  // namespace pf
