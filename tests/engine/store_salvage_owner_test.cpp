// The store knows no key of the game's: a damaged file is searched for the value its owner
// names, and for nothing when none is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/kv_store.h"
#include "temp_folder.h"

namespace pf {
namespace {

TEST(StoreSalvage, TheOwnerNamesTheValueSearchedFor) {
  // A value over many pages, its file cut inside the chain: the row no longer reads whole.
  const std::string notes = "{\"n\":\"" + std::string(30000, '7') + "\"}";
  struct Case {
    const char* name;
    StoreSalvage salvage;
    bool found;
  };
  const Case cases[] = {
      {"its key", {"Notes", "{\"n\":"}, true},
      {"another key", {"Other", "{\"n\":"}, false},
      {"none", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir("salvage_owner");
    {
      KvStore st(dir.store());
      ASSERT_TRUE(st.set("Language", "en_US"));
      ASSERT_TRUE(st.set("Notes", notes));
    }
    std::stringstream bytes;
    bytes << std::ifstream(dir.store(), std::ios::binary).rdbuf();
    const std::string whole = bytes.str();
    std::ofstream(dir.store(), std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() / 2);

    KvStore st(dir.store(), "20270104-050000", KvStore::Create::Now, c.salvage);
    ASSERT_TRUE(st.setAside().has_value());
    const std::string& salvage = st.setAside()->salvage;
    if (c.found) {
      EXPECT_GT(salvage.size(), 1000u);
      EXPECT_LT(salvage.size(), notes.size());
      EXPECT_EQ(notes.compare(0, salvage.size(), salvage), 0);  // its beginning, unchanged
    } else {
      EXPECT_EQ(salvage, "");
    }
  }
}

}  // namespace
}  // namespace pf
