// Several classes register under one controller name (the main screen's panels are all
// "MenuManager"): each keeps its own table, and one leaving takes only its own names with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inspect.h"

namespace pf {
namespace {

TEST(Catalog, TablesSharingAControllerNameAnswerTogetherAndLeaveAlone) {
  Catalog catalog;
  ui::Button shellButton, panelButton, otherButton;
  int shellValue = 1, panelValue = 2;
  Inspector shell, panel, other;
  shell.widget("backButton", shellButton).field("value", shellValue);
  panel.widget("shopBack", panelButton).field("CloseVkladka", panelValue);
  other.widget("backButton", otherButton);

  auto shellToken = catalog.add("MenuManager", &shell);
  {
    auto panelToken = catalog.add("MenuManager", &panel);
    auto otherToken = catalog.add("Other", &other);
    EXPECT_EQ(catalog.widget("MenuManager.shopBack"), panel.findWidget("shopBack"));
    EXPECT_EQ(catalog.widget("MenuManager.backButton"), shell.findWidget("backButton"));
    EXPECT_EQ(catalog.widget("Other.backButton"), other.findWidget("backButton"));
    std::string json;
    ASSERT_TRUE(catalog.fieldJson("MenuManager", "CloseVkladka", json));
    EXPECT_EQ(json, "2");
    ASSERT_TRUE(catalog.fieldJson("MenuManager", "value", json));
    EXPECT_EQ(json, "1");
    EXPECT_FALSE(catalog.fieldJson("MenuManager", "missing", json));
    EXPECT_EQ(catalog.listing(), (std::vector<std::string>{
                                     "widget MenuManager.backButton", "widget MenuManager.shopBack",
                                     "field MenuManager.CloseVkladka", "field MenuManager.value",
                                     "widget Other.backButton"}));
  }
  // The panel and the other controller are gone; the shell's names stay.
  EXPECT_EQ(catalog.widget("MenuManager.shopBack"), nullptr);
  EXPECT_FALSE(catalog.has("Other"));
  EXPECT_EQ(catalog.widget("MenuManager.backButton"), shell.findWidget("backButton"));
  shellToken.reset();
  EXPECT_FALSE(catalog.has("MenuManager"));
}

TEST(Catalog, ATableAddedAgainUnderItsNameAnswersFirst) {
  Catalog catalog;
  ui::Panel oldPanel, newPanel;
  Inspector oldCopy, newCopy;
  oldCopy.widget("TutorArray[0]", oldPanel);
  newCopy.widget("TutorArray[0]", newPanel);
  auto oldToken = catalog.add("Tutors", &oldCopy);
  auto newToken = catalog.add("Tutors", &newCopy);
  EXPECT_EQ(catalog.widget("Tutors.TutorArray[0]"), newCopy.findWidget("TutorArray[0]"));
  EXPECT_EQ(catalog.listing(), std::vector<std::string>{"widget Tutors.TutorArray[0]"});
  oldToken.reset();  // the old copy leaving does not take the new one's names
  EXPECT_EQ(catalog.widget("Tutors.TutorArray[0]"), newCopy.findWidget("TutorArray[0]"));
}

}  // namespace
}  // namespace pf
