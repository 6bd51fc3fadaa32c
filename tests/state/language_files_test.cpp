// Both shipped language files hold every text the game reads, at the lengths it indexes.
#include <gtest/gtest.h>

#include "engine/data_folder.h"
#include "engine/fields.h"
#include "state/lang.h"

namespace pf {
namespace {

class LanguageFile : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFile, EveryIndexedListIsComplete) {
  auto text = DataFolder(PF_SOURCE_DATA_DIR).read(std::string("Language/") + GetParam() + ".json");
  ASSERT_TRUE(text) << GetParam();
  Lang l;
  std::string err;
  ASSERT_TRUE(fields::fromJson(*text, l, &err)) << err;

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
                        {"Achivments", l.Achivments, 21}}) {
    EXPECT_EQ(s.list.size(), s.size) << s.key;
    EXPECT_TRUE(shop(s.list)) << s.key << " has an empty name or description";
  }
  struct List {
    const char* key;
    const Texts& list;
    std::size_t min;
  };
  for (const List& t : {List{"GameZhanar", l.GameZhanar, 6},
                        {"NameTematic", l.NameTematic, 42},
                        {"NamePlatforms", l.NamePlatforms, 11},
                        {"IzdatelFrilance", l.IzdatelFrilance, 15},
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
  EXPECT_EQ(l.NameTematic.size(), 42u);
  EXPECT_EQ(l.NamePlatforms.size(), 11u);
  EXPECT_EQ(l.GameZhanar.size(), 6u);
  EXPECT_EQ(l.TitelConcept.size(), 5u);  // the concept's five sub-pages
  // One title per tutorial group: start, creation and studio tutorials.
  EXPECT_EQ(l.StartTutorStage.size(), 6u);
  EXPECT_EQ(l.CreatTutorStage.size(), 5u);
  EXPECT_EQ(l.StudioTutorStage.size(), 5u);
  // Consoles are the platforms from 3 on, under the same names.
  for (std::size_t k = 0; k < l.Console.size() && k + 3 < l.NamePlatforms.size(); ++k)
    EXPECT_EQ(l.Console[k].name, l.NamePlatforms[k + 3]) << "console " << k;

  ASSERT_EQ(l.JobsFrilance.size(), 8u);
  for (const auto& j : l.JobsFrilance) EXPECT_TRUE(j.string2.size() == 2 && texts(j.string2));
  ASSERT_EQ(l.GameStage.size(), 3u);
  for (const auto& g : l.GameStage) EXPECT_TRUE(g.string3.size() == 3 && texts(g.string3));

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
        &l.operaTE,    &l.corpusTE, &l.moniTE,    &l.Debug,         &l.coast,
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
    EXPECT_EQ(t->size(), 3u);
    EXPECT_TRUE(texts(*t));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFile, ::testing::Values("ru_RU", "en_US"));

}  // namespace
}  // namespace pf
