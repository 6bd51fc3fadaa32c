// Both shipped language files hold every text the game reads, at the lengths it indexes.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <map>
#include <regex>
#include <set>

#include "engine/data_folder.h"
#include "engine/fields.h"
#include "state/lang_fields.h"

namespace pf {
namespace {

// The parameter is a language code such as ru_RU, which names the file to read; the suite runs
// once per code.
class LanguageFile : public ::testing::TestWithParam<const char*> {};

// Reads one shipped file into a Lang, then holds its lists to set lengths and its texts to being
// non-empty. ASSERT guards the steps the rest depends on, while EXPECT lets one run report as many
// gaps as it can.
TEST_P(LanguageFile, EveryIndexedListIsComplete) {
  auto text = DataFolder(PF_SOURCE_DATA_DIR).read(std::string("Language/") + GetParam() + ".json");
  ASSERT_TRUE(text) << GetParam();
  Lang l;
  std::string err;
  ASSERT_TRUE(fields::fromJson(*text, l, &err)) << err;

  // An empty list passes, as it has no entry to fail, so the length is checked separately. The
  // texts helper below behaves the same way.
  auto shop = [](const std::vector<stringShop>& v) {
    for (const auto& s : v)
      if (s.name.empty() || s.inf.empty()) return false;
    return true;
  };
  auto texts = [](const Texts& v) {
    for (const auto& s : v)
      if (s.empty()) return false;
    return true;
  };
  struct Shop {
    const char* key;
    const std::vector<stringShop>& list;
    std::size_t size;
  };
  // These lengths are exact: a CPU list of 12 is as wrong as one of 10.
  for (const Shop& s : {Shop{"CPU", l.CPU, 11},
                        {"MotherBoard", l.MotherBoard, 5},
                        {"GPU", l.GPU, 9},
                        {"Operativka", l.Operativka, 4},
                        {"Corpus", l.Corpus, 7},
                        {"Monitor", l.Monitor, 4},
                        {"Console", l.Console, 8},
                        {"Phone", l.Phone, 22},
                        {"Litra", l.Litra, 12},
                        {"funcTexnol", l.funcTexnol, 6},
                        {"funcDisain", l.funcDisain, 5},
                        {"funcSound", l.funcSound, 4},
                        {"Achivments", l.achievements, 21}}) {
    EXPECT_EQ(s.list.size(), s.size) << s.key;
    EXPECT_TRUE(shop(s.list)) << s.key << " has an empty name or description";
  }
  struct List {
    const char* key;
    const Texts& list;
    std::size_t min;
  };
  // Here the length is a lower bound, so a list such as Funs may grow past 40. Lists whose exact
  // length matters are pinned further down: StartTutorStage must hold 6 there, although 1 is
  // enough here.
  for (const List& t : {List{"GameZhanar", l.genreNames, 6},
                        {"NameTematic", l.themeNames, 42},
                        {"NamePlatforms", l.NamePlatforms, 11},
                        {"IzdatelFrilance", l.freelanceClients, 15},
                        {"TitelConcept", l.TitelConcept, 5},
                        {"FirstNameG", l.FirstNameG, 20},
                        {"LastNameG", l.LastNameG, 20},
                        {"FirstNameM", l.FirstNameM, 20},
                        {"LastNameM", l.LastNameM, 20},
                        {"InfWorker", l.InfWorker, 30},
                        {"Funs", l.Funs, 40},
                        {"StartTutorStage", l.StartTutorStage, 1},
                        {"StudioTutorStage", l.StudioTutorStage, 1},
                        {"CreatTutorStage", l.CreatTutorStage, 1},
                        {"ForumPage", l.ForumPage, 4}}) {
    EXPECT_GE(t.list.size(), t.min) << t.key;
    EXPECT_TRUE(texts(t.list)) << t.key << " has an empty entry";
  }
  EXPECT_EQ(l.themeNames.size(), 42u);
  EXPECT_EQ(l.NamePlatforms.size(), 11u);
  EXPECT_EQ(l.genreNames.size(), 6u);
  EXPECT_EQ(l.TitelConcept.size(), 5u);  // the concept's five sub-pages
  // One title per tutorial group: start, creation and studio tutorials.
  EXPECT_EQ(l.StartTutorStage.size(), 6u);
  EXPECT_EQ(l.CreatTutorStage.size(), 5u);
  EXPECT_EQ(l.StudioTutorStage.size(), 5u);
  // Consoles are the platforms from 3 on, under the same names.
  for (std::size_t k = 0; k < l.Console.size() && k + 3 < l.NamePlatforms.size(); ++k)
    EXPECT_EQ(l.Console[k].name, l.NamePlatforms[k + 3]) << "console " << k;

  // A job has exactly two lines and a stage exactly three. The size is tested along with the
  // contents since texts alone would accept an empty list.
  ASSERT_EQ(l.freelanceJobTexts.size(), 8u);
  for (const auto& j : l.freelanceJobTexts) EXPECT_TRUE(j.string2.size() == 2 && texts(j.string2));
  ASSERT_EQ(l.GameStage.size(), 3u);
  for (const auto& g : l.GameStage) EXPECT_TRUE(g.string3.size() == 3 && texts(g.string3));

  // 155 is the least the file may hold, yet the loop runs over the whole list, so items added
  // beyond it must meet the same rules: both texts filled and an id from 0 to 11.
  ASSERT_GE(l.NewsArray.size(), 155u);
  for (std::size_t r = 0; r < l.NewsArray.size(); ++r) {
    EXPECT_FALSE(l.NewsArray[r].Text1.empty()) << "news " << r;
    EXPECT_FALSE(l.NewsArray[r].Text2.empty()) << "news " << r;
    EXPECT_TRUE(l.NewsArray[r].id >= 0 && l.NewsArray[r].id <= 11) << "news " << r;
  }

  ASSERT_GE(l.MiniGame_1.size(), 12u);
  for (std::size_t b = 0; b < l.MiniGame_1.size(); ++b) {
    const auto& block = l.MiniGame_1[b];
    EXPECT_FALSE(block.Word.empty()) << "block " << b;
    // Word and Text are parallel lists: entry k of one belongs to entry k of the other. A mismatch
    // is reported without stopping, which is why the loop below bounds k by both sizes.
    EXPECT_EQ(block.Word.size(), block.Text.size()) << "block " << b;
    EXPECT_TRUE(texts(block.Word) && texts(block.Text)) << "block " << b;
    // The player types the key word of the line shown, so it must be part of that line.
    for (std::size_t k = 0; k < block.Word.size() && k < block.Text.size(); ++k)
      EXPECT_NE(block.Text[k].find(block.Word[k]), std::string::npos)
          << "block " << b << " line " << k << ": " << block.Word[k];
  }
  for (const std::string* s :
       {&l.Next,       &l.NewGame,  &l.contract,  &l.time,          &l.speed,
        &l.power,      &l.graphic,  &l.cpuTE,     &l.motherBoardTE, &l.gpuTE,
        &l.operaTE,    &l.corpusTE, &l.moniTE,    &l.Debug,         &l.cost,
        &l.dolyMarket, &l.license,  &l.available, &l.notAvailable,  &l.concept_,
        &l.Select,     &l.Buy,      &l.Selected,  &l.Explore,       &l.Studied})
    EXPECT_FALSE(s->empty());
  const auto& c = l.CardTexts;
  for (const std::string* s :
       {&c.ChancesHead, &c.ChancesSpecial, &c.ChancesGold, &c.ChancesEnd, &c.Searching, &c.Days,
        &c.FreePlace, &c.AgencyName, &c.NotFound, &c.OrderPending, &c.Order})
    EXPECT_FALSE(s->empty()) << "CardTexts";
  EXPECT_EQ(c.SpeedNames.size(), 2u);
  EXPECT_TRUE(texts(c.SpeedNames));
  // The studio window's captions: an empty one would leave a tab or a button blank.
  const stringStudioWindowTexts& w = l.StudioWindowTexts;
  for (const std::string* s :
       {&w.TabBuilding, &w.TabEngines, &w.FreePlace, &w.Money, &w.Fans, &w.Upgrade, &w.Engines,
        &w.NewEngine, &w.StepIcon, &w.StepName, &w.StepFunc, &w.NameHint, &w.NameDone,
        &w.ListDisain, &w.ListSound, &w.ListTexnol, &w.Next, &w.Build, &w.Bill})
    EXPECT_FALSE(s->empty());
  const auto& cw = l.CardWindowTexts;
  for (const std::string* s :
       {&cw.Tagline, &cw.PriceHead, &cw.SpeedHead, &cw.GoldInfo, &cw.Opening, &cw.Salary,
        &cw.Workplaces, &cw.ChoosePlace, &cw.Hire, &cw.Skip, &cw.Dismiss, &cw.Close})
    EXPECT_FALSE(s->empty()) << "CardWindowTexts";
  // Indexed by agency page, by pack kind and card class, and by skill.
  for (const Texts* t : {&cw.PageTitles, &cw.ClassNames, &cw.SkillNames}) {
    // Exactly three, so a caption added to or lost from one of these lists fails here.
    EXPECT_EQ(t->size(), 3u);
    EXPECT_TRUE(texts(*t));
  }
}

// A further shipped language gets the checks above by adding its code here. The tests below load
// both codes by name and do not follow this list.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFile, ::testing::Values("ru_RU", "en_US"));

// Loads a shipped file for the tests that compare languages. gtest's ASSERT macros need a function
// returning void, so a failed read or parse is recorded with EXPECT and a Lang is still returned.
Lang loadLanguage(const std::string& code) {
  Lang l;
  auto text = DataFolder(PF_SOURCE_DATA_DIR).read("Language/" + code + ".json");
  EXPECT_TRUE(text) << code;
  std::string err;
  if (text) {
    EXPECT_TRUE(fields::fromJson(*text, l, &err)) << code << ": " << err;
  }
  return l;
}

// Every text of a record, by its path ("Bank.Name"), as the record's own JSON form has them: a
// key the file lacks shows up as an empty text.
void collect(simdjson::dom::element e, const std::string& path,
             std::map<std::string, std::string>& out) {
  // value_unsafe skips simdjson's error check, so it may only follow the type test; the array and
  // string branches keep the same order. Numbers, booleans and null match no branch and leave no
  // entry.
  if (e.is_object()) {
    simdjson::dom::object object = e.get_object().value_unsafe();
    for (auto field : object)
      collect(field.value, path + (path.empty() ? "" : ".") + std::string(field.key), out);
  } else if (e.is_array()) {
    // Array items get their index in the path, counted from 0: the second item of a list at Names
    // becomes Names[1].
    simdjson::dom::array array = e.get_array().value_unsafe();
    std::size_t i = 0;
    for (simdjson::dom::element value : array)
      collect(value, path + "[" + std::to_string(i++) + "]", out);
  } else if (e.is_string()) {
    out[path] = std::string(e.get_string().value_unsafe());
  }
}

// Flattens a record into path and text pairs by writing it as JSON and parsing that again, so its
// fields need not be listed here. For ru.Messages a key looks like Player.TreatPaid.
template <class T>
std::map<std::string, std::string> textsOf(const T& record) {
  // The parser owns the document that root points into, so it has to live until collect is done.
  // The map holds its own copies and can be returned.
  simdjson::dom::parser parser;
  const std::string json = fields::toJson(record);
  std::map<std::string, std::string> out;
  simdjson::dom::element root;
  EXPECT_EQ(parser.parse(json).get(root), simdjson::SUCCESS);
  collect(root, "", out);
  return out;
}

// Returns the marks of a text with their repeats: "{name} owes {name} {money}" gives {money} once
// and {name} twice. Only letters count between the braces, so {0} is no mark.
std::multiset<std::string> marksOf(const std::string& text) {
  static const std::regex mark(R"(\{[A-Za-z]+\})");
  std::multiset<std::string> out;
  for (std::sregex_iterator i(text.begin(), text.end(), mark), end; i != end; ++i)
    out.insert(i->str());
  return out;
}

// The messages the game builds: every one is written in both files, and both fill in the same
// values ({name}, {money}...), so no language shows a bare mark or loses an amount.
TEST(LanguageFiles, EveryMessageInBothLanguagesWithTheSameMarks) {
  const Lang ru = loadLanguage("ru_RU"), en = loadLanguage("en_US");
  const auto ruTexts = textsOf(ru.Messages), enTexts = textsOf(en.Messages);
  // Equal counts, together with each Russian path being found in English below, prove that the two
  // sets of paths are the same.
  ASSERT_EQ(ruTexts.size(), enTexts.size());
  for (const auto& [path, text] : ruTexts) {
    ASSERT_TRUE(enTexts.count(path)) << path;
    const std::string& other = enTexts.at(path);
    EXPECT_FALSE(text.empty()) << "ru_RU " << path;
    EXPECT_FALSE(other.empty()) << "en_US " << path;
    // Compared as multisets, so a translation may move its marks about but not drop, add or repeat
    // one.
    EXPECT_EQ(marksOf(text), marksOf(other)) << path;
    EXPECT_NE(text, other) << path << " is not translated";
  }
  // The game fills these marks in; a text without its mark would drop the value.
  const std::map<std::string, std::set<std::string>> needed = {
      {"Player.LevelUpGrant", {"{op}"}},
      {"Player.ZeroEnergy", {"{name}"}},
      {"Player.TreatPaid", {"{money}"}},
      {"Player.UtilitiesBill", {"{watts}", "{price}"}},
      {"Offers.Studio", {"{name}"}},
      {"Offers.Licence", {"{name}", "{platform}", "{money}"}},
      {"Work.NextJobIn", {"{days}"}},
      {"Work.Deadline", {"{days}"}},
      {"Work.Research", {"{sience}"}},
      {"Work.EnergyPenalty", {"{percent}"}},
      {"Market.Repeat", {"{name}"}},
      {"Market.EndSalesTitle", {"{game}"}},
      {"Market.EndSalesBody", {"{game}", "{money}", "{downloads}"}},
      {"Market.Review", {"{name}"}},
      {"Events.Cat", {"{name}"}},
      {"Events.RadioPrize", {"{name}"}},
      {"Events.Welcome", {"{name}"}},
      {"Achievements.Fans", {"{fans}"}},
      {"Menu.SaveUnreadable", {"{key}"}}};
  // Only the Russian text is looked at, since the loop above has compared its marks with the
  // English ones. The set ignores repeats but must match exactly: an extra {name} in
  // Market.EndSalesBody would fail.
  for (const auto& [path, marks] : needed) {
    ASSERT_TRUE(ruTexts.count(path)) << path;
    const auto found = marksOf(ruTexts.at(path));
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), marks) << path;
  }
}

// The tutorials' pages: a group per tutorial step, pages for every group but the inputs
// (avatar, name, studio name), the same number of pages in both languages.
TEST(LanguageFiles, TutorialPagesInBothLanguages) {
  const Lang ru = loadLanguage("ru_RU"), en = loadLanguage("en_US");
  struct Tutorial {
    const char* name;
    const std::vector<stringTutorGroup>& ru;
    const std::vector<stringTutorGroup>& en;
    std::size_t groups;
    std::set<std::size_t> inputs;
  };
  for (const Tutorial& t : {Tutorial{"Start", ru.TutorPages.Start, en.TutorPages.Start, 6, {0, 1}},
                            {"Creat", ru.TutorPages.Creat, en.TutorPages.Creat, 5, {}},
                            {"Studio", ru.TutorPages.Studio, en.TutorPages.Studio, 5, {0}}}) {
    // These must stop the test on a mismatch, because the loop below indexes both lists up to
    // groups.
    ASSERT_EQ(t.ru.size(), t.groups) << t.name;
    ASSERT_EQ(t.en.size(), t.groups) << t.name;
    for (std::size_t g = 0; g < t.groups; ++g) {
      EXPECT_EQ(t.ru[g].Pages.size(), t.en[g].Pages.size()) << t.name << " " << g;
      // Pages must be missing exactly for the input groups. In Start, group 0 is in inputs and
      // must be empty; group 2 is not and must have pages.
      EXPECT_EQ(t.ru[g].Pages.empty(), t.inputs.count(g) == 1) << t.name << " " << g;
      for (std::size_t j = 0; j < t.ru[g].Pages.size() && j < t.en[g].Pages.size(); ++j)
        EXPECT_FALSE(t.ru[g].Pages[j].empty() || t.en[g].Pages[j].empty())
            << t.name << " " << g << " " << j;
    }
  }
}

}  // namespace
}  // namespace pf
