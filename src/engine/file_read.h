// Reading a file that comes from outside (a language file, the cloud slot, remote settings, a
// file a script names): only a regular file, opened without waiting (a FIFO or a device
// would block the game for ever), and no longer than the caller allows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pf {

// The whole of the regular file at `path` if it holds at most `limit` bytes; nothing for a
// missing file, a special file or a longer one, with `why` (when given) saying which.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit,
                                           std::string* why = nullptr);

}  // namespace pf
