// Any bytes as a store file that did not open: following its pages must never crash or read
// past the bytes, and what it finds is text taken from them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/kv_store.h"
#include "state/player_saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string found = pf::salvageValuePages(bytes, pf::PlayerSaves::kKey);
  // A row's text is at most the file's bytes (its pages never repeat in a chain).
  if (found.size() > bytes.size()) {
    std::fprintf(stderr, "store salvage: %zu bytes found in %zu\n", found.size(), bytes.size());
    std::abort();
  }
  (void)pf::salvageObject(bytes, pf::PlayerSaves::storeSalvage().head);
  return 0;
}
