/*
 * Fills two pages that share one panel: the achievements with their progress, and a ranking of the
 * player's fans among fixed rivals. The constructor sets the captions, names and pictures once,
 * and the later calls rewrite only what changes. Opening the panel has SocialManager evaluate
 * progress first and then copies the result from the save into the rows. The ranking is worked out
 * anew whenever its page is shown, and its rows receive a place number instead of being moved.
 */
#include "services/achievements.h"

#include <cassert>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
Achivment* g_achievements = nullptr;

std::string idx(std::size_t i) { return "[" + std::to_string(i) + "]"; }

// The nine rivals of the local ranking, in rank order.
constexpr const char* kRivals[9] = {
    "Vellmor Interactive", "Kestrova Games", "Brindleworks",  "Orlanpix", "Tamsk Studio",
    "Quibblecraft",        "Fernhollow",     "Drozdov Bytes", "Lumobyte"};
}  // namespace

// Needs a constructed panel; get() is for callers that can deal with null.
Achivment& Achivment::instance() {
  assert(g_achievements);
  return *g_achievements;
}
Achivment* Achivment::get() { return g_achievements; }

Achivment::Achivment(const ui::Panel* bar) {
  g_achievements = this;
  auto& e = Engine::instance();
  AchPage.parent = LeadersPage.parent = bar;
  AchPage.active = true;
  for (std::size_t i = 0; i < 2; ++i) {
    VkButtons[i].parent = VkHeaders[i].parent = bar;
    VkButtons[i].op = "Achivment.VkladkiAch";
    VkButtons[i].args = {i == 0 ? "true" : "false"};
    // The first button starts highlighted to match AchPage, which is made active above.
    VkHeaders[i].color = ColorVk[i == 0 ? 1 : 0];
    table_.widget("VkButtons" + idx(i), VkButtons[i]).widget("VkHeaders" + idx(i), VkHeaders[i]);
  }
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    auto& r = Rows[i];
    r.name.parent = r.inf.parent = r.state.parent = r.picture.parent = &AchPage;
    const stringShop& caption = itemAt(L().achievements, static_cast<int>(i));
    r.name.text = caption.name;
    r.inf.text = caption.inf;
    r.picture.set = "achievement", r.picture.sprite = static_cast<int>(i);
    table_.widget("Rows" + idx(i) + ".name", r.name).widget("Rows" + idx(i) + ".state", r.state);
  }
  for (std::size_t i = 0; i < Leaders.size(); ++i) {
    auto& l = Leaders[i];
    l.row.parent = &LeadersPage;
    l.row.active = true;
    l.name.parent = l.picture.parent = l.LeadersTE.parent = &l.row;
    // Names and LeaderCol are paired by index, so both must keep the same order, from most fans to
    // fewest.
    l.name.text = kRivals[i];
    l.picture.set = "avatar", l.picture.sprite = static_cast<int>(i);
    l.order = static_cast<int>(i);
    table_.widget("Leaders" + idx(i), l.row).widget("LeadersTE" + idx(i), l.LeadersTE);
  }
  PlatformButtons[0].parent = &AchPage;
  PlatformButtons[1].parent = &LeadersPage;
  PlatformButtons[0].op = "Achivment.ShowAchievement";
  PlatformButtons[1].op = "Achivment.ShowLeadeboard";
  table_.widget("PlatformButtons[0]", PlatformButtons[0])
      .widget("PlatformButtons[1]", PlatformButtons[1]);
  PlayersFanLeaders.parent = &LeadersPage;
  PlayersFanLeaders.active = true;
  PosPlayerLeaders.parent = FansPlayerLeaders.parent = &PlayersFanLeaders;
  table_.widget("AchPage", AchPage)
      .widget("LeadersPage", LeadersPage)
      .widget("PlayersFanLeaders", PlayersFanLeaders)
      .widget("PosPlayerLeaders", PosPlayerLeaders)
      .widget("FansPlayerLeaders", FansPlayerLeaders)
      .field("playerOrder", playerOrder);
  opsToken_ = OpsScope(e.ops)
                  .add("Achivment.VkladkiAch", [this](bool s) { showAchievementsPage(s); })
                  .add("Achivment.ShowAchievement", [this] { ShowAchievement(); })
                  .add("Achivment.ShowLeadeboard", [this] { ShowLeadeboard(); })
                  .done();
  catalogToken_ = e.catalog.add("Achivment", &table_);
}

Achivment::~Achivment() {
  // Clears the pointer only if it still refers to this panel and not to a newer one.
  if (g_achievements == this) g_achievements = nullptr;
}

void Achivment::OpenPanel() {
  auto& social = SocialManager::instance();
  // Comes before updateAchievements below, which reads the completed flags and values from the
  // save.
  social.CheckAchievement();
  // The platform's screens show what a signed-in player has there.
  const auto& t = L().ServicesTexts;
  PlatformButtons[0].label = t.OpenAchievements;
  PlatformButtons[1].label = t.OpenLeaderboards;
  for (auto& b : PlatformButtons) b.interactable = social.signedIn();
  // The texts are otherwise refreshed once a day; one just completed shows at once.
  updateAchievements();
  showAchievementsPage(true);
}

void Achivment::ShowAchievement() { SocialManager::instance().ShowAchievement(); }
void Achivment::ShowLeadeboard() { SocialManager::instance().ShowLeadeboard(); }

// Exactly one page is active after the call, and the header colours follow it. The ranking is
// computed only when its page appears.
void Achivment::showAchievementsPage(bool State) {
  AchPage.active = State;
  LeadersPage.active = !State;
  VkHeaders[0].color = ColorVk[State ? 1 : 0];
  VkHeaders[1].color = ColorVk[State ? 0 : 1];
  if (!State) UpdateLocalLeaders();
}

void Achivment::updateAchievements() {
  const Save& sv = SV();
  // Until the first tutorial flag is set the state texts keep what they had.
  if (sv.tutors.empty() || !sv.tutors[0]) return;
  const auto& table = SocialManager::instance().ArrayAchievement;
  // Row i, saved entry i and table entry i describe the same achievement, so the three orders must
  // agree. An unfinished one with value 3 of 10 steps reads "3/10".
  for (std::size_t i = 0; i < Rows.size() && i < sv.achievementUnlocked.size(); ++i) {
    const auto& a = sv.achievementUnlocked[i];
    Rows[i].state.text = a.completed
                             ? L().Messages.Achievements.Opened
                             : std::to_string(a.value) + "/" + std::to_string(table[i].steps);
  }
}

void Achivment::UpdateLocalLeaders() {
  // The running game's fan count is preferred; the saved one serves while there is no PlayerStats.
  const std::int64_t fans = PlayerStats::get() ? PlayerStats::get()->Data.Fans.value() : SV().fans;
  int place = 0;
  // Counts the rivals with strictly more fans, so a tie puts the player ahead. With 1000000 fans
  // six rivals are larger and place is 6; with none it is 9, the last of the ten rows.
  for (std::int64_t rival : LeaderCol) place += rival > fans;
  playerOrder = place;
  for (std::size_t i = 0; i < Leaders.size(); ++i) {
    // Rivals from place onwards move down by one to leave a gap for the player's row. With place
    // 6, rival 5 keeps order 5 and rank 6, rival 6 gets order 7 and rank 8, and the player takes
    // order 6 and rank 7.
    Leaders[i].order = static_cast<int>(i) + (static_cast<int>(i) >= place ? 1 : 0);
    Leaders[i].LeadersTE.text = std::to_string(Leaders[i].order + 1);
  }
  PosPlayerLeaders.text = std::to_string(place + 1);
  FansPlayerLeaders.text = fillIn(L().Messages.Achievements.Fans, {{"fans", std::to_string(fans)}});
}

}  // namespace pf
