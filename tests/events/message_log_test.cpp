#include "events/message_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/toolbox.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

struct TempStore {
  fs::path dir;
  std::string path;
  explicit TempStore(const std::string& name) {
    dir = fs::temp_directory_path() / ("pf_log_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "store.sqlite").string();
  }
  ~TempStore() { fs::remove_all(dir); }
};

// 205 messages: the log keeps the newest 200, newest first, each with the day it came on; the
// store key carries them through a restart of the game.
TEST(MessageLog, KeepsTheNewest200AndSurvivesARestart) {
  TempStore st("restart");
  std::vector<LogEntry> before;
  {
    test::TestGame g(1, PF_SOURCE_DATA_DIR, st.path);
    g.newCareer();
    auto& push = PushSent::instance();
    for (int i = 0; i < 205; ++i) {
      if (i == 100) g.sv().day = 7;  // the later half came on another day
      push.SetSMS("Bank", "note " + std::to_string(i), "", 0, 5.0f);
    }
    const auto& list = MessageLog::instance().entries();
    ASSERT_EQ(list.size(), MessageLog::kKept);
    EXPECT_EQ(list.front().text, "note 204");
    EXPECT_EQ(list.back().text, "note 5");  // 0..4 went
    EXPECT_EQ(list.front().day, 7);
    EXPECT_EQ(list.back().day, 20);
    EXPECT_EQ(list.back().month, 12);
    EXPECT_EQ(MessageLog::dateText(list.back()), "20/12/06");
    before = list;
    g.session.lifecycle(Lifecycle::Quit);
  }
  test::TestGame g(1, PF_SOURCE_DATA_DIR, st.path);
  g.session.openGame();
  const auto& after = MessageLog::instance().entries();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(fields::toJson(StoredLog{after}), fields::toJson(StoredLog{before}));
  // And the next one goes on top of what was read.
  PushSent::instance().SetSMS("Bank", "after the restart", "", 0, 5.0f);
  EXPECT_EQ(MessageLog::instance().entries().front().text, "after the restart");
  EXPECT_EQ(MessageLog::instance().entries().size(), MessageLog::kKept);
}

// Entries keep the words they came in; after the player switches the language the panel says
// that some entries are in the other one, and says nothing while all are in the current one.
TEST(MessageLog, SaysWhenEntriesCameInAnotherLanguage) {
  TempStore st("language");
  {
    test::TestGame g(1, PF_SOURCE_DATA_DIR, st.path);
    g.engine.store.set("Language", "ru_RU");
    LangManager::instance().LangLoad();
    g.newCareer();
    PushSent::instance().SetSMS("Банк", "Начисление", "", 0, 5.0f);
    EXPECT_FALSE(MessageLog::instance().languageNote.active);
    g.session.lifecycle(Lifecycle::Quit);
  }
  test::TestGame g(1, PF_SOURCE_DATA_DIR, st.path);
  g.engine.store.set("Language", "en_US");
  LangManager::instance().LangLoad();
  g.session.openGame();
  auto& log = MessageLog::instance();
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].text, "Начисление");
  EXPECT_EQ(log.entries()[0].lang, "ru_RU");
  EXPECT_TRUE(log.languageNote.active);
  EXPECT_EQ(log.languageNote.text, "Entries that came in another language are shown as they came.");
  PushSent::instance().SetSMS("Bank", "Paid", "", 0, 5.0f);
  EXPECT_EQ(log.entries()[0].lang, "en_US");
  EXPECT_TRUE(log.languageNote.active);  // the Russian one is still there
}

// What goes in under which kind, and what each filter lets through.
TEST(MessageLog, KindsAndFilter) {
  test::TestGame g;
  g.newCareer();
  auto& push = PushSent::instance();
  auto& log = MessageLog::instance();
  push.SetSMS("Bank", "income", "<color=#30B454>+500</color>", 0, 5.0f);  // money
  push.SetSMS("Bank", "rent", "<color=#C93131>-4600</color>", 0, 5.0f);   // money
  push.SetSMS("Ividel", "a new console", "", 0, 5.0f);                    // message
  push.SetSMS("Level", "5", "+2", 2, 5.0f);                               // level-up: message
  // Amount lines that are not money: a bug, skill points, the cat's fans.
  push.SetSMS("Hacker", "bug", L().Messages.Work.BugAdded, 0, 5.0f);
  push.SetSMS("Hacker", "skills", "<color=#FFC300>-2</color>  <color=#2AC4EC>-2</color>", 0, 5.0f);
  push.SetSMS("Cat", "fans", "<color=#0C9CDB>+40</color>", 0, 5.0f);
  push.SetSMS("", "", "", 1, 25.0f);                                           // bonus pop-up: none
  push.SetNews(NewsKind::Article, "Headline", "Article body", 3, 1, 0.5f, 0);  // news
  push.SetNews(NewsKind::MiniGame, "", "", 0, 0, 0, 0);                        // mini-game: none
  push.SetNews(NewsKind::Message, "", "A message panel", 0, 1, 0.5f, 0);       // news
  ASSERT_EQ(log.entries().size(), 9u);
  EXPECT_EQ(log.entries()[1].sender, "Headline");
  EXPECT_EQ(log.entries()[1].text, "Article body");

  struct Case {
    int filter;
    std::vector<std::string> texts;  // newest first
  };
  for (const Case& c :
       {Case{0,
             {"A message panel", "Article body", "fans", "skills", "bug", "5", "a new console",
              "rent", "income"}},
        Case{1, {"rent", "income"}}, Case{2, {"fans", "skills", "bug", "5", "a new console"}},
        Case{3, {"A message panel", "Article body"}}}) {
    ASSERT_TRUE(g.engine.ops.call("MessageLog.SetFilter", {std::to_string(c.filter)}).ok);
    std::vector<std::string> got;
    for (const auto* e : log.shown()) got.push_back(e->text);
    EXPECT_EQ(got, c.texts) << "filter " << c.filter;
    EXPECT_EQ(log.filter(), c.filter);
  }
  // A filter that does not exist changes nothing and says so.
  ASSERT_TRUE(g.engine.ops.call("MessageLog.SetFilter", {"4"}).ok);
  EXPECT_EQ(log.filter(), 3);
  EXPECT_TRUE(g.engine.log.contains("MessageLog.SetFilter: no filter 4 (0..3), ignored"));
}

// The panel pauses the game it found running and resumes it on closing; a pause the player made
// stays after the panel closes.
TEST(MessageLog, PanelPausesOnlyWhatItPaused) {
  test::TestGame g;
  g.newCareer();
  g.frames(0.1f, 3);
  ASSERT_TRUE(ToolBox::GameActive);
  auto& log = MessageLog::instance();
  ASSERT_EQ(g.engine.ops.press(log.openButton), ui::PressResult::Pressed);
  EXPECT_TRUE(log.LogPanel.visible());
  EXPECT_TRUE(ToolBox::pauseBool);
  ASSERT_EQ(g.engine.ops.press(log.closeButton), ui::PressResult::Pressed);
  EXPECT_FALSE(log.LogPanel.visible());
  EXPECT_FALSE(ToolBox::pauseBool);

  ToolBox::PauseAllGame(true);
  g.engine.ops.press(log.openButton);
  g.engine.ops.press(log.closeButton);
  EXPECT_TRUE(ToolBox::pauseBool);
  EXPECT_EQ(g.engine.ops.press(log.closeButton), ui::PressResult::Hidden);
  // Neither open nor close: nothing changes, and the log says why.
  ASSERT_TRUE(g.engine.ops.call("MessageLog.Open", {"2"}).ok);
  EXPECT_FALSE(log.LogPanel.visible());
  EXPECT_TRUE(
      g.engine.log.contains("MessageLog.Open: takes 1 (open) or 0 (close), not 2, ignored"));
}

// A stored log that does not read is kept under a key of its own and the panel says where; the
// new log never writes over it.
TEST(MessageLog, UnreadableStoredLogIsKeptAside) {
  test::TestGame g;
  g.engine.store.set(PlayerSaves::kLogKey, "{\"entries\": [ {\"kind\": \"money\"");
  g.newCareer();
  auto& log = MessageLog::instance();
  EXPECT_TRUE(log.entries().empty());
  std::string aside;
  for (const auto& k : g.engine.store.keys())
    if (k.rfind("MessageLog.aside.", 0) == 0) aside = k;
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(g.engine.store.get(aside), "{\"entries\": [ {\"kind\": \"money\"");
  log.Open(1);
  EXPECT_TRUE(log.noticeText.visible());
  EXPECT_NE(log.noticeText.text.find(aside), std::string::npos);
  PushSent::instance().SetSMS("Bank", "new", "", 0, 5.0f);
  g.session.lifecycle(Lifecycle::Quit);
  std::vector<LogEntry> stored;
  ASSERT_TRUE(MessageLog::parse(*g.engine.store.get(PlayerSaves::kLogKey), stored));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].text, "new");
}

// A store that refuses writes: the log's write fails, and the warning says so until it is saved.
TEST(MessageLog, FailedWriteIsTold) {
  TempStore st("refused");
  KvStore holder(st.path);  // another copy of the game holds the store
  test::TestGame g(1, PF_SOURCE_DATA_DIR, st.path);
  g.newCareer();
  auto& log = MessageLog::instance();
  PushSent::instance().SetSMS("Bank", "note", "", 0, 5.0f);
  EXPECT_TRUE(log.saving());
  EXPECT_FALSE(log.store());
  EXPECT_FALSE(log.saving());
  EXPECT_EQ(log.warning().rfind(L().LogTexts.NotSaving, 0), 0u);
  bool logged = false;
  for (const auto& l : g.engine.log.lines())
    logged = logged || l.rfind("MessageLog: the log is not being saved (", 0) == 0;
  EXPECT_TRUE(logged);
  // The deferred write of a day change reports the same.
  g.engine.store.flush();
  log.storeLater();
  g.engine.store.flush();
  log.checkStore();
  EXPECT_FALSE(log.saving());
}

// Removing the career from the settings takes its log with it.
TEST(MessageLog, RemovedCareerTakesItsLog) {
  test::TestGame g;
  g.newCareer();
  PushSent::instance().SetSMS("Bank", "note", "", 0, 5.0f);
  g.session.lifecycle(Lifecycle::Quit);
  ASSERT_TRUE(g.engine.store.has(PlayerSaves::kLogKey));
  g.session.openMenu();
  StartMenu::instance().RemoveSave();
  EXPECT_FALSE(g.engine.store.has(PlayerSaves::kLogKey));
}

}  // namespace
}  // namespace pf
