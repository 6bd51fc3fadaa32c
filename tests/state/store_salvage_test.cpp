// A late career spans many pages of the store file. When the file is cut short or partly
// overwritten, the career is followed across its pages: whole while its pages survive, else
// what is left of it is kept as text. Never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "bench/late_career.h"
#include "engine/fields.h"
#include "engine/kv_store.h"
#include "state/player_saves.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// A store file as the game leaves it late in a career: the first day's small record, then the
// day's long one written over it (its overflow pages added at the end of the file), then a
// month's copy after it, longer than the pages the first record left free. The copy is sized
// so that its row still fits the one leaf page.
struct LateStore {
  fs::path dir = fs::current_path() / ("store_salvage_" + std::to_string(getpid()));
  std::string path = (dir / "store.sqlite").string();
  std::string json = fields::toJson(bench::lateCareerSave());
  std::string bytes;
  std::size_t pageSize = 0;
  std::size_t leafPage = 0;             // the page holding the career's row (counted from 0)
  std::vector<std::size_t> chainPages;  // the pages holding the rest of it, in file order

  LateStore() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string monthKey = "SavesGame.month.x";
    {
      KvStore st(path);
      EXPECT_TRUE(st.set("Language", "ru_RU"));
      EXPECT_TRUE(st.set("SavesGame", fields::toJson(Save())));
      EXPECT_TRUE(st.set(monthKey, "{}"));
      EXPECT_TRUE(st.set("SavesGame", json));
      // A row of 5 header bytes, its key and its text keeps 489 + 10 bytes in the leaf.
      EXPECT_TRUE(st.set(monthKey, std::string(489 + 10 * 4092 + 10 - 5 - monthKey.size(), 'm')));
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    pageSize = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    leafPage = bytes.find(json.substr(0, 40)) / pageSize;
    for (std::size_t p = 1; p < bytes.size() / pageSize; ++p)
      if (p != leafPage && json.find(bytes.substr(p * pageSize + 4, 64)) != std::string::npos)
        chainPages.push_back(p);
  }
  std::size_t lastPage() const { return chainPages.empty() ? leafPage : chainPages.back(); }
  std::size_t midPage() const { return chainPages[chainPages.size() / 2]; }
  ~LateStore() { fs::remove_all(dir); }
  void write(const std::string& b) const { std::ofstream(path, std::ios::binary) << b; }
  // The copies the game kept of careers it found.
  static std::vector<std::string> kept(TestGame& g) {
    std::vector<std::string> out;
    for (auto& k : g.engine.store.keys())
      if (k.rfind(PlayerSaves::kAsidePrefix, 0) == 0) out.push_back(*g.engine.store.get(k));
    return out;
  }
};

TEST(StoreSalvage, TheFixtureIsALateCareerOverManyPages) {
  LateStore s;
  ASSERT_GE(s.json.size(), 60000u);
  ASSERT_EQ(s.pageSize, 4096u);
  EXPECT_GE(s.chainPages.size(), 14u);
  EXPECT_LT(s.leafPage, s.chainPages.front());
  EXPECT_LT((s.lastPage() + 1) * s.pageSize, s.bytes.size());  // the month's copy follows
}

TEST(StoreSalvage, ACutShortStoreKeepsWhatItsPagesHold) {
  enum class Kept { Whole, Part, Nothing };
  struct Case {
    const char* name;
    std::function<std::size_t(const LateStore&)> cut;  // the file's new length
    Kept kept;
  };
  const Case cases[] = {
      {"after the career", [](const LateStore& s) { return (s.lastPage() + 1) * s.pageSize; },
       Kept::Whole},
      {"its last page gone", [](const LateStore& s) { return s.lastPage() * s.pageSize; },
       Kept::Part},
      {"mid-page in its chain", [](const LateStore& s) { return s.midPage() * s.pageSize + 777; },
       Kept::Part},
      {"only its row's page", [](const LateStore& s) { return (s.leafPage + 1) * s.pageSize; },
       Kept::Part},
      {"inside the header", [](const LateStore&) { return std::size_t{60}; }, Kept::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateStore s;
    s.write(s.bytes.substr(0, c.cut(s)));
    TestGame g(1, PF_SOURCE_DATA_DIR, s.path);
    g.session.openMenu();
    ASSERT_TRUE(g.engine.store.setAside().has_value());
    const auto kept = LateStore::kept(g);
    switch (c.kept) {
      case Kept::Whole: {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0], s.json);
        const auto backups = PlayerSaves::instance().backups();
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_TRUE(backups[0].readable);
        EXPECT_EQ(backups[0].player, bench::lateCareerSave().namePlayer);
        break;
      }
      case Kept::Part:
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_LT(kept[0].size(), s.json.size());
        EXPECT_EQ(s.json.compare(0, kept[0].size(), kept[0]), 0);  // its beginning, unchanged
        EXPECT_FALSE(PlayerSaves::instance().backups()[0].readable);
        break;
      case Kept::Nothing:
        EXPECT_TRUE(kept.empty());
        break;
    }
    g.newCareer();  // the fresh store takes a new career
    g.days(2);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  }
}

TEST(StoreSalvage, OverwrittenPagesLoseOnlyWhatTheyHeld) {
  std::mt19937 rng(7);
  auto noise = [&](std::string& b, std::size_t page, std::size_t pageSize) {
    for (std::size_t i = page * pageSize; i < (page + 1) * pageSize && i < b.size(); ++i)
      b[i] = static_cast<char>(rng());
  };
  struct Case {
    const char* name;
    std::function<void(const LateStore&, std::string&)> damage;
    bool whole;
  };
  const Case cases[] = {
      // The header and the table of tables: the page size is found by trying each.
      {"the first page", [&](const LateStore& s, std::string& b) { noise(b, 0, s.pageSize); },
       true},
      {"the index and the month's copy",
       [&](const LateStore& s, std::string& b) {
         noise(b, 2, s.pageSize);
         for (std::size_t p = s.lastPage() + 1; p < b.size() / s.pageSize; p += 2)
           noise(b, p, s.pageSize);
       },
       true},
      {"one page of its chain",
       [&](const LateStore& s, std::string& b) { noise(b, s.midPage(), s.pageSize); }, false},
      {"every other page",
       [&](const LateStore& s, std::string& b) {
         for (std::size_t p = 0; p < b.size() / s.pageSize; p += 2) noise(b, p, s.pageSize);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateStore s;
    std::string b = s.bytes;
    c.damage(s, b);
    s.write(b);
    TestGame g(1, PF_SOURCE_DATA_DIR, s.path);
    g.session.openMenu();
    const auto kept = LateStore::kept(g);
    if (c.whole) {
      ASSERT_TRUE(g.engine.store.setAside().has_value());
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(kept[0], s.json);
    }
    g.newCareer();
    g.days(1);
    EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);
  }
}

// The page reader on its own, on bytes no store would hold: nothing is read past the end.
TEST(StoreSalvage, ThePageReaderTakesAnyBytes) {
  LateStore s;
  std::mt19937 rng(11);
  std::string b = s.bytes;
  for (int round = 0; round < 200; ++round) {
    std::string t = b.substr(0, rng() % b.size());
    for (int k = 0; k < 40 && !t.empty(); ++k) t[rng() % t.size()] = static_cast<char>(rng());
    salvageValuePages(
        t, PlayerSaves::kKey);  // under the sanitizers, any read past the bytes fails the run
  }
  EXPECT_EQ(salvageValuePages(s.bytes, PlayerSaves::kKey), s.json);
  EXPECT_EQ(salvageValuePages("", PlayerSaves::kKey), "");
}

}  // namespace
}  // namespace pf
