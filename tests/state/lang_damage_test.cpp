// Language files that are valid JSON of the wrong shape: the start menu names what is wrong,
// and the game plays on what was read, even with every list it indexes empty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "autoplay.h"
#include "engine/data_folder.h"
#include "engine/fields.h"
#include "services/start_menu.h"
#include "state/lang_fields.h"
#include "state/lang_manager.h"
#include "test_game.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// The shipped file in the record's own compact form: every key once, in the record's order.
std::string shipped(const std::string& code) {
  Lang l;
  EXPECT_TRUE(fields::fromJson(
      DataFolder(PF_SOURCE_DATA_DIR).read("Language/" + code + ".json").value_or(""), l));
  return fields::toJson(l);
}

// Follows JSON strings a character at a time: true while `c` belongs to one (quotes included).
struct Strings {
  bool str = false, esc = false;
  bool step(char c) {
    if (str) {
      if (esc)
        esc = false;
      else if (c == '\\')
        esc = true;
      else if (c == '"')
        str = false;
      return true;
    }
    return str = c == '"';
  }
};

// The end of the JSON value that starts at `at`.
std::size_t valueEnd(const std::string& j, std::size_t at) {
  int depth = 0;
  Strings strings;
  for (std::size_t i = at; i < j.size(); ++i) {
    const char c = j[i];
    if (strings.step(c)) continue;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    if (depth < 0 || (depth == 0 && c == ',')) return i;
    if (depth == 0 && (c == ']' || c == '}')) return i + 1;
  }
  return j.size();
}

// The first key `key` (at the top level for the keys used here) given the value `raw`.
std::string withValue(std::string j, const std::string& key, const std::string& raw) {
  const auto at = j.find("\"" + key + "\":");
  EXPECT_NE(at, std::string::npos) << key;
  const auto from = at + key.size() + 3;
  return j.replace(from, valueEnd(j, from) - from, raw);
}

std::string without(std::string j, const std::string& key) {
  const auto at = j.find("\"" + key + "\":");
  EXPECT_NE(at, std::string::npos) << key;
  const auto end = valueEnd(j, at + key.size() + 3);
  return j.erase(at, end - at + (j[end] == ',' ? 1 : 0));
}

// Every list of the file emptied, at every depth.
std::string emptied(const std::string& j) {
  std::string out;
  Strings strings;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const char c = j[i];
    if (!strings.str && c == '[') {
      out += "[]";
      i = valueEnd(j, i) - 1;
      continue;
    }
    out += c;
    strings.step(c);
  }
  return out;
}

struct DataDir {
  fs::path root = fs::temp_directory_path() / ("pf_lang_damage_" + std::to_string(::getpid()));
  DataDir() { fs::create_directories(root / "Language"); }
  ~DataDir() { fs::remove_all(root); }
  void write(const std::string& code, const std::string& text) {
    std::ofstream(root / "Language" / (code + ".json")) << text;
  }
};

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> make;
  std::vector<std::string> named;  // the places the notice names; none: the file is not used
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"a list emptied", [](auto& j) { return withValue(j, "Funs", "[]"); }, {"Funs (0/1)"}},
      {"a short list of the wrong kinds",
       [](auto& j) { return withValue(j, "CPU", R"([{"name":1,"inf":"x"},7])"); },
       {"CPU[0].name", "CPU[1]", "CPU (2/11)"}},
      {"a text where a list belongs",
       [](auto& j) { return withValue(j, "GameZhanar", "\"x\""); },
       {"GameZhanar"}},
      {"a number where a text belongs",
       [](auto& j) { return withValue(j, "Next", "5"); },
       {"Next"}},
      {"an object missing", [](auto& j) { return without(j, "StoreTexts"); }, {"StoreTexts"}},
      {"a job without its lines",
       [](auto& j) { return withValue(j, "JobsFrilance", R"([{"string2":[]}])"); },
       {"JobsFrilance (1/8)", "JobsFrilance[0].string2 (0/2)"}},
      {"every list empty",
       [](auto& j) { return emptied(j); },
       {"infStartMenu (0/2)", "NewsArray (0/155)", "GameStage (0/3)", "MiniGame_1 (0/1)",
        "TutorPages.Start (0/6)"}},
      {"no text of the game", [](auto&) { return std::string(R"({"Other":1})"); }, {}},
      {"not an object", [](auto&) { return std::string("[1,2]"); }, {}},
  };
  return all;
}

TEST(LangDamage, TheMenuNamesWhatTheFileGotWrong) {
  const std::string ru = shipped("ru_RU"), en = shipped("en_US");
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    DataDir dir;
    dir.write("ru_RU", d.make(ru));
    dir.write("en_US", en);
    test::TestGame g(1, dir.root.string());
    g.engine.store.set("Language", "ru_RU");
    auto& lm = LangManager::instance();
    g.session.openMenu();
    auto& m = StartMenu::instance();
    EXPECT_TRUE(m.problemNotice.visible());
    EXPECT_NE(m.problemText.text.find("Language/ru_RU.json"), std::string::npos);
    if (d.named.empty()) {
      EXPECT_EQ(lm.code(), "en_US");  // as for a missing file: the other language
      EXPECT_EQ(lm.lng.Next, "Continue");
      continue;
    }
    EXPECT_EQ(lm.code(), "ru_RU");  // kept for what it holds
    EXPECT_NE(m.problemText.text.find(d.named[0]), std::string::npos);
    // The log names every place; the notice the first few.
    std::string logged;
    for (const auto& line : g.engine.log.lines())
      if (line.rfind("LangSystem ERROR: the language file Language/ru_RU.json is incomplete", 0) ==
          0)
        logged = line;
    for (const auto& place : d.named) EXPECT_NE(logged.find(place), std::string::npos) << place;
  }
  // The shipped files name nothing.
  test::TestGame g;
  g.engine.store.set("Language", "ru_RU");
  EXPECT_EQ(LangManager::instance().problem(), "");
}

// Both files damaged alike, so the game has nothing better: played flows that read every list
// the game indexes (the concept, the stages and the mini-game, a contract, releases and sales,
// the dated news, the tutorials) and the career bot's two years run to their end.
TEST(LangDamage, ACareerPlaysOnADamagedFile) {
  const std::string ru = shipped("ru_RU"), en = shipped("en_US");
  const char* const flows[] = {"production_development", "production_contract",
                               "market_release_sales", "career_calendar", "first_launch"};
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    DataDir dir;
    dir.write("ru_RU", d.make(ru));
    dir.write("en_US", d.make(en));
    Runner::Options opt;
    opt.dataDir = dir.root.string();
    for (const char* flow : flows) {
      std::ifstream script(std::string(PF_SOURCE_DIR) + "/tests/scenarios/" + flow + ".txt");
      std::string first;
      std::getline(script, first);
      opt.seed = first.rfind("# seed ", 0) == 0 ? std::stoull(first.substr(7)) : 1;
      std::ostringstream out, err;
      Runner runner(opt, out);
      EXPECT_EQ(runner.run(script, err), 0) << flow << ": " << err.str();
    }
    opt.seed = 5;
    std::ostringstream out, err;
    Runner runner(opt, out);
    AutoplayOptions ap;
    ap.years = 2;
    ap.yearLines = false;
    EXPECT_EQ(autoplay(runner, ap, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("total "), std::string::npos);
  }
}

}  // namespace
}  // namespace pf
