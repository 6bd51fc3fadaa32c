// Large numbers in a few characters, for fields too narrow for all their digits: three
// significant digits and the size's word from the language file ("3.56 B" in English). And
// whole amounts with their thousands apart, where all the digits fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

// `v` shortened: from 10,000 on, three significant digits cut toward zero (a balance never
// reads as more than it is) and the suffix of its thousands; smaller values stay whole.
std::string shortNumber(std::int64_t v);

// `text` with every whole number of five digits or more shortened so; rich-text tags, digits
// after a decimal point and numbers too large to read are left as they are.
std::string shortenNumbers(std::string_view text);

// A whole amount with its thousands apart, as the top bar shows amounts: 325000 -> "325 000"
// (a no-break space, so an amount never breaks across lines).
std::string formatGrouped(long long v);

}  // namespace pf
