/*
 * Checks which language file the game loads and what it keeps of it. The device's language decides
 * only while no choice is stored, a partial file fills what it can and has its gaps reported, and
 * an unparsable one gives way to the other language. Each case sets up its files, stored code or
 * device language before the first LangManager::instance(), since the load is done when that call
 * returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// A data folder of our own, with whatever language files a case needs.
struct DataDir {
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("pf_lang_" + std::to_string(::getpid()));
  DataDir() { fs::create_directories(root / "Language"); }
  ~DataDir() { fs::remove_all(root); }
  void write(const std::string& code, const std::string& text) {
    std::ofstream(root / "Language" / (code + ".json")) << text;
  }
};

TEST(Lang, FirstStartChoosesFromTheDevice) {
  for (auto [sys, code] :
       {std::pair{"be", "ru_RU"}, {"ru", "ru_RU"}, {"uk", "ru_RU"}, {"de", "en_US"}}) {
    // A new game for each row, so the code stored by one cannot decide the next.
    test::TestGame g;
    g.engine.system.overrideLanguage(sys);
    LangManager::instance();
    EXPECT_EQ(g.engine.store.get("Language"), code) << sys;
    EXPECT_TRUE(g.engine.log.contains(std::string("LangSystem ACTIVE: ") + code));
    EXPECT_TRUE(g.engine.log.contains("LangSystem LOADED"));
  }
  test::TestGame g;
  g.engine.store.set("Language", "en_US");
  g.engine.system.overrideLanguage("ru");
  LangManager::instance();
  EXPECT_EQ(g.engine.store.get("Language"), "en_US");  // a stored choice is never overwritten
}

TEST(Lang, FileReplacesArraysAndLeavesAbsentKeys) {
  DataDir d;
  d.write("ru_RU",
          R"({"Next":"Дальше","GameZhanar":["a","b"],"JobsFrilance":[{"string2":["x"]}]})");
  test::TestGame g(1, d.root.string());
  g.engine.store.set("Language", "ru_RU");
  const Lang& l = LangManager::instance().lng;
  EXPECT_EQ(l.Next, "Дальше");
  EXPECT_EQ(l.genreNames.size(), 2u);
  ASSERT_EQ(l.freelanceJobTexts.size(), 1u);
  EXPECT_EQ(l.freelanceJobTexts[0].string2, (std::vector<std::string>{"x"}));
  EXPECT_TRUE(l.Funs.empty());
  EXPECT_EQ(l.CPU.size(), 11u);  // created length stays
  // Index 5 is past the two names read, and textAt answers with an empty text.
  EXPECT_EQ(textAt(l.genreNames, 5), "");
  // Read as far as it goes, and what it lacks is named: the first places on the menu, all of
  // them in the log.
  EXPECT_NE(LangManager::instance().problem().find("Later, "), std::string::npos);
  bool named = false;
  for (const auto& line : g.engine.log.lines())
    named = named || (line.find("GameZhanar (2/6)") != std::string::npos &&
                      line.find("JobsFrilance (1/8)") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST(Lang, BrokenOrMissingFileFallsBackToTheOtherLanguage) {
  DataDir d;
  d.write("ru_RU", "{\"Next\": oops");
  d.write("en_US", R"({"Next":"Next"})");
  test::TestGame g(1, d.root.string());
  g.engine.store.set("Language", "ru_RU");
  auto& lm = LangManager::instance();
  EXPECT_EQ(lm.lng.Next, "Next");
  EXPECT_EQ(lm.code(), "en_US");
  EXPECT_NE(lm.problem().find("ru_RU.json"), std::string::npos);
  g.session.openMenu();
  EXPECT_TRUE(StartMenu::instance().problemNotice.visible());

  // The Russian file is still broken, so this leaves nothing to fall back to. The manager already
  // exists, hence the explicit LangLoad.
  fs::remove(d.root / "Language" / "en_US.json");
  g.engine.store.set("Language", "en_US");
  lm.LangLoad();  // neither file readable: blank texts, no crash
  // Next held a text from the first load; an empty one shows that old texts do not linger.
  EXPECT_EQ(lm.lng.Next, "");
  EXPECT_EQ(lm.lng.CPU.size(), 11u);
  EXPECT_FALSE(lm.problem().empty());
}

}  // namespace
}  // namespace pf
