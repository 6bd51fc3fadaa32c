// A first start's store waits in memory for its file: nothing written before the file is made is
// lost, with or without a writer thread, and a file that cannot be made is told like any failed
// write of the career.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/kv_store.h"
#include "game/session.h"
#include "state/player_saves.h"
#include "temp_folder.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

struct Dir : test::TempFolder {
  explicit Dir(const std::string& name) : TempFolder("store_later_" + name) {}
};

// The keys the file itself holds, read past the store on a connection of its own.
std::vector<std::string> keysOnDisk(const std::string& path) {
  std::vector<std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM kv ORDER BY key", -1, &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW)
      out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return out;
}

TEST(StoreFileLater, WhatWasWrittenBeforeTheFileMovesIntoIt) {
  for (const bool threaded : {true, false}) {
    SCOPED_TRACE(threaded ? "writer thread" : "slices of the main loop");
    Dir dir(threaded ? "threaded" : "sliced");
    {
      KvStore s(dir.store(), {}, KvStore::Create::WhenAsked);
      s.useWriterThread(threaded);
      ASSERT_TRUE(s.ok());
      EXPECT_TRUE(s.fileWaiting());
      EXPECT_TRUE(s.set("Language", "en_US"));
      s.setLater("SavesGame", [] { return std::string("{\"a\":1}"); });
      EXPECT_EQ(s.get("Language"), "en_US");
      EXPECT_EQ(s.get("SavesGame"), "{\"a\":1}");
      EXPECT_FALSE(fs::exists(dir.store()));  // nothing made, nothing synced yet

      s.makeFileLater();
      if (!threaded) {
        EXPECT_TRUE(s.fileWaiting());  // until the loop's slice makes it
        EXPECT_FALSE(s.runDeferred(1));
      }
      EXPECT_TRUE(s.flush());
      EXPECT_FALSE(s.fileWaiting());
      EXPECT_EQ(s.writeStatus().fault, StoreFault::None);
      EXPECT_TRUE(s.set("after", "1"));
      s.makeFileLater();  // once made, asking again changes nothing
      EXPECT_EQ(keysOnDisk(dir.store()),
                (std::vector<std::string>{"Language", "SavesGame", "after"}));
    }
    KvStore again(dir.store());
    EXPECT_FALSE(again.setAside());
    EXPECT_EQ(again.get("SavesGame"), "{\"a\":1}");
    EXPECT_EQ(again.get("after"), "1");
  }
}

TEST(StoreFileLater, ClosingBeforeTheFileWasAskedForKeepsTheWrites) {
  Dir dir("closed");
  {
    KvStore s(dir.store(), {}, KvStore::Create::WhenAsked);
    s.set("Language", "ru_RU");
    s.setLater("k", [] { return std::string("v"); });
  }
  EXPECT_EQ(keysOnDisk(dir.store()), (std::vector<std::string>{"Language", "k"}));
  // A store that has its file opens it at once, whatever it was asked.
  KvStore s(dir.store(), {}, KvStore::Create::WhenAsked);
  EXPECT_FALSE(s.fileWaiting());
  EXPECT_EQ(s.get("Language"), "ru_RU");
  EXPECT_TRUE(s.set("k", "w"));
  EXPECT_EQ(keysOnDisk(dir.store()), (std::vector<std::string>{"Language", "k"}));
}

TEST(StoreFileLater, AFileThatCannotBeMadeIsToldAndRefusesLaterWrites) {
  Dir dir("gone");
  Engine engine(Engine::Options{1, dir.store(), PF_SOURCE_DATA_DIR, true});
  Session session(engine);
  engine.browser.recordOnly(true);
  engine.system.overrideLanguage("ru");
  session.openMenu();  // the language and a fresh record are written, in memory
  ASSERT_TRUE(engine.store.fileWaiting());
  session.frame(0.016f);
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::None);

  fs::remove_all(dir.path);  // the folder goes before the file is made
  engine.store.makeFileLater();
  EXPECT_FALSE(engine.store.flush());
  EXPECT_EQ(engine.store.refusal().fault, StoreFault::Unusable);
  EXPECT_FALSE(engine.store.set("k", "v"));
  EXPECT_EQ(engine.store.get("Language"), "ru_RU");  // what was written holds for this run

  session.frame(0.016f);
  EXPECT_EQ(PlayerSaves::instance().saveFault(), StoreFault::Unusable);
  EXPECT_FALSE(PlayerSaves::instance().saveWarning().empty());
}

}  // namespace
}  // namespace pf
