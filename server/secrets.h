// Random identifiers and secrets, and the one-way hash under which the server keeps them.
#pragma once

#include <string>
#include <string_view>

namespace pfs {

// `bytes` random bytes from the system's generator, as lowercase hex. Aborts when the system
// cannot give randomness: a secret is never made from anything weaker.
std::string randomHex(std::size_t bytes);
// Characters from an alphabet without look-alikes (no 0/O, 1/I/L), for codes a player types.
std::string randomCode(std::size_t length);
// SHA-256 of the text, lowercase hex. The secrets are 256 random bits, so a fast hash is as
// strong as a slow one here: there is no word list to try.
std::string sha256Hex(std::string_view text);
// Compares in time that depends only on the lengths.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace pfs
