/*
 * Turns presses on the knowledge panel into changes of the save, then redraws the affected widgets
 * from it. The constructor places the widgets, gives each button an operation name with its index
 * as the argument, and registers handlers under the same names. A handler tests points and limits
 * before it changes anything, and then calls the view method for its part of the panel. The texts
 * are copies of saved values, so a change made elsewhere shows only after the matching view method
 * runs again.
 */
#include "production/znania.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/engine.h"
#include "engine/media.h"
#include "player/player_stats.h"
#include "production/knowledge_tabs.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
// The most recently constructed panel, or null; the constructor sets it and the destructor clears
// it.
ZnaniaScript* g_knowledge = nullptr;

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

// %g drops trailing zeros, so a skill of 12 reads "12" and a reduced one of 7.5 reads "7.5".
std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Returns a pointer into the save, so a skill picked by index can be both read and raised. The
// same order is used by UpSkill, HarTE and HarBut, so they have to change together. Null marks an
// index outside 0 to 2, which UpdateHaraPlayer uses to ignore a bad argument.
float* skill(Save& sv, int n) {
  switch (n) {
    case 0:
      return &sv.playerDesign;
    case 1:
      return &sv.playerTech;
    case 2:
      return &sv.speedPlayer;
    default:
      return nullptr;
  }
}

// An index beyond the saved flags counts as not owned, so a save with fewer flags than the list
// has functions can still be drawn.
bool owns(const Bools& f, int i) {
  return i >= 0 && i < static_cast<int>(f.size()) && f[static_cast<std::size_t>(i)];
}
}  // namespace

// The cheapest function of each list is within reach in the first in-game year, the dearest only
// late in a career; each adds a little time to the stage that uses it.
// chosen: the stage time each adds is a quarter of what it was (0.5 to 1.5 seconds instead of 2
// to 6). A stage's extra seconds bring more points, research and experience, but the rating is
// measured against the best score, which the extra points soon raise, so what stays is the
// longer development. With every function at hand the stages grew by up to 57 seconds on 45,
// and the career bot, using every function it has on every game, earned 29% less over eleven
// years than without functions; at these times about 4% less. With no time added at all it is
// still 3% less (what the function's points win, the raised best score takes back, and the
// research spent on functions delays the next themes), and quartered research prices make it
// 11% less, so the money and research prices are as they were.
// clang-format off
const std::vector<FuncBloc> ZnaniaScript::techFunction = {
  //  money  engine  research techLevel  time  engine lvl  level
  {   300,   2500,    150,    0.5f,  0.5f,  0.5f,        2},
  {   600,   5000,    400,    0.8f,  0.75f,  0.8f,        5},
  {  1200,   9000,    900,    1.2f,  0.75f,  1.2f,        9},
  {  2500,  16000,   1800,    1.6f,  1.0f,  1.6f,       14},
  {  4500,  28000,   3200,    2.2f,  1.2f,  2.2f,       20},
  {  8000,  45000,   6000,    3.0f,  1.5f,  3.0f,       28},
};
// The columns are those of techFunction. Row i goes with flag i of designFunctions in the save, so
// a row inserted in the middle would shift what existing saves own.
const std::vector<FuncBloc> ZnaniaScript::grafFunc = {
  {   250,   2000,    120,    0.4f,  0.5f,  0.5f,        2},
  {   700,   5500,    500,    0.9f,  0.75f,  0.9f,        6},
  {  1500,  11000,   1200,    1.4f,  1.0f,  1.4f,       11},
  {  3000,  20000,   2500,    2.0f,  1.2f,  2.0f,       18},
  {  6500,  38000,   5000,    2.8f,  1.5f,  2.8f,       26},
};
const std::vector<FuncBloc> ZnaniaScript::soundFunc = {
  {   200,   1800,    100,    0.4f,  0.5f,  0.4f,        2},
  {   800,   6000,    600,    1.0f,  0.75f,  1.0f,        8},
  {  2000,  14000,   1600,    1.6f,  1.0f,  1.6f,       15},
  {  5000,  30000,   4000,    2.5f,  1.2f,  2.5f,       24},
};
// clang-format on

ZnaniaScript& ZnaniaScript::instance() {
  assert(g_knowledge);
  return *g_knowledge;
}
ZnaniaScript* ZnaniaScript::get() { return g_knowledge; }

ZnaniaScript::ZnaniaScript() {
  g_knowledge = this;
  auto& e = Engine::instance();
  // The pages are looked up once, here, so KnowledgeTabs has to be constructed earlier; without it
  // the widgets get null parents.
  auto* tabs = KnowledgeTabs::get();
  const ui::Panel* tab[3] = {nullptr, nullptr, nullptr};
  const ui::Panel* engTab[3] = {nullptr, nullptr, nullptr};
  if (tabs)
    for (std::size_t i = 0; i < 3; ++i)
      tab[i] = &tabs->knowledgePages[i], engTab[i] = &tabs->engineFunctionPages[i];
  for (auto* t : {&LVLSkill, &ScoreLVLSkill, &design, &tech, &Speed, &Shtrav, &Op})
    t->parent = tab[0];
  ScoreImg.parent = tab[0];
  ScoreImg.fill = 0;
  for (int i = 0; i < 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    researchPointsText[s].parent = tab[i];
    UpSkill[s].parent = HarTE[s].parent = HarBut[s].parent = tab[0];
    UpSkill[s].active = false;
    HarBut[s].op = "ZnaniaScript.UpdateHaraPlayer", HarBut[s].args = {std::to_string(i)};
    HarBut[s].repeat = true;  // a point at a time, like the themes: held, it goes on
    table_.widget("Sience" + idx(i), researchPointsText[s])
        .widget("UpSkill" + idx(i), UpSkill[s])
        .widget("HarTE" + idx(i), HarTE[s])
        .widget("HarBut" + idx(i), HarBut[s]);
  }
  // Generic because the three row arrays differ in length and so in type. The row index becomes
  // the button's argument and reaches unlock() as the function id, so rows must keep the order of
  // their list.
  auto bindRows = [&](auto& rows, const char* name, const char* op, const ui::Panel* parent) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto& r = rows[i];
      for (auto* t : {&r.name, &r.inf, &r.cost, &r.label}) t->parent = parent;
      r.button.parent = parent;
      r.button.op = op, r.button.args = {std::to_string(i)};
      const std::string n = std::string(name) + idx(static_cast<int>(i));
      table_.widget(n + ".name", r.name)
          .widget(n + ".cost", r.cost)
          .widget(n + ".label", r.label)
          .widget(n + ".button", r.button);
    }
  };
  bindRows(texnolRows, "texnolRows", "ZnaniaScript.UnlockTexnolBase", engTab[0]);
  bindRows(grafRows, "grafRows", "ZnaniaScript.UnlockGrafBase", engTab[1]);
  bindRows(soundRows, "soundRows", "ZnaniaScript.UnlockSoundBase", engTab[2]);
  for (int t = 0; t < kThemes; ++t) {
    auto& o = themeObjects[static_cast<std::size_t>(t)];
    o.obj.parent = tab[1];
    o.researchButton.parent = o.Open.parent = o.Close.parent = o.scoreText.parent = &o.obj;
    o.researchButton.op = "ZnaniaScript.UpdateTematic", o.researchButton.args = {std::to_string(t)};
    o.researchButton.repeat = true;  // 25 presses a theme: one hold
    // Themes stand in id order until viewThemes reads the saved order. The "themeOrder" value
    // below uses this number as an index, so it must stay within 0 to kThemes - 1.
    o.order = t;
    const std::string n = "TematicksTransformArray" + idx(t);
    table_.widget(n, o.obj)
        .widget(n + ".BTematics", o.researchButton)
        .widget(n + ".Open", o.Open)
        .widget(n + ".Close", o.Close)
        .widget(n + ".ScoreTemat", o.scoreText);
  }
  table_.widget("LVLSkill", LVLSkill)
      .widget("ScoreLVLSkill", ScoreLVLSkill)
      .widget("ScoreImg", ScoreImg)
      .widget("Disain", design)
      .widget("Texnol", tech)
      .widget("Speed", Speed)
      .widget("Shtrav", Shtrav)
      .widget("Op", Op)
      .field("close", close);
  // Inverts the stored relation: each theme knows its place, while this lists the theme at each
  // place. If theme 7 has order 0, the list begins with 7.
  table_.computed("themeOrder", [this] {
    std::vector<int> order(kThemes);
    for (int t = 0; t < kThemes; ++t)
      order[static_cast<std::size_t>(themeObjects[static_cast<std::size_t>(t)].order)] = t;
    return fields::refTo(order).json();
  });
  // These names must match the op strings given to the buttons above, letter for letter, since the
  // string is the only link between the two.
  opsToken_ = OpsScope(e.ops)
                  .add("ZnaniaScript.UpdateHaraPlayer", [this](int n) { UpdateHaraPlayer(n); })
                  .add("ZnaniaScript.UnlockTexnolBase", [this](int id) { UnlockTexnolBase(id); })
                  .add("ZnaniaScript.UnlockGrafBase", [this](int id) { UnlockGrafBase(id); })
                  .add("ZnaniaScript.UnlockSoundBase", [this](int id) { UnlockSoundBase(id); })
                  .add("ZnaniaScript.UpdateTematic", [this](int n) { researchTheme(n); })
                  .done();
  catalogToken_ = e.catalog.add("ZnaniaScript", &table_);
}

ZnaniaScript::~ZnaniaScript() {
  // A newer panel may already have taken over the pointer, and destroying the older one must not
  // clear it.
  if (g_knowledge == this) g_knowledge = nullptr;
}

// ---- the panel -------------------------------------------------------------------------------

void ZnaniaScript::OpenPanel() { AttensionSkill(); }

// Any value other than 1 or 2 falls back to the technology list.
void ZnaniaScript::showEngTab(int k) {
  if (k == 2)
    ViewSoundBase();
  else if (k == 1)
    ViewGrafBase();
  else
    ViewTexnolBase();
}

void ZnaniaScript::updateResearchPoints() {
  const std::string text =
      fillIn(L().Messages.Work.Research, {{"sience", std::to_string(SV().researchPoints)}});
  for (auto& t : researchPointsText) t.text = text;
}

// ---- skills ----------------------------------------------------------------------------------

float ZnaniaScript::skillCap() const { return SV().isStudio ? kStudioCap : kCap; }

// Moves one point from op into the chosen skill. At the cap the point stays unspent.
void ZnaniaScript::UpdateHaraPlayer(int Number) {
  Save& sv = SV();
  float* value = skill(sv, Number);
  if (!value || sv.op < 1) return;
  if (*value < skillCap()) {
    *value += 1;
    sv.op -= 1;
    // Runs after both changes, because a mark depends on the points left and on the skill's new
    // value: spending the last point hides all three.
    AttensionSkill();
    HarTE[static_cast<std::size_t>(Number)].text = number(*value);
  }
  PlayerStats::instance().UpdateLVL();
  Engine::instance().audio.play(sound::kSkillUp);
}

void ZnaniaScript::AttensionSkill() {
  Save& sv = SV();
  // i stays within 0 to 2, where skill() does not return null, so the result is used without a
  // test.
  for (int i = 0; i < 3; ++i)
    UpSkill[static_cast<std::size_t>(i)].active = sv.op >= 1 && *skill(sv, i) != skillCap();
}

// Redraws the level, the points and the three skills as low energy leaves them. The reduction is
// applied to the texts alone; the saved skills are not touched.
void ZnaniaScript::ViewSkill() {
  Save& sv = SV();
  LVLSkill.text = std::to_string(sv.LVL);
  Op.text = "OP " + std::to_string(sv.op);
  updateResearchPoints();
  // The threshold table is indexed by level, so only levels 0 to 49 are looked up; from 50 on the
  // score stands alone beside a full bar. The two LVLscore names differ: the save's is the score
  // gathered, PlayerStats' is the table of scores needed.
  if (sv.LVL >= 0 && sv.LVL < 50) {
    const int need = PlayerStats::LVLscore[static_cast<std::size_t>(sv.LVL)];
    ScoreLVLSkill.text = std::to_string(sv.LVLscore) + "/" + std::to_string(need);
    // A threshold of zero gives a full bar instead of a division by zero. With 30 of 120 gathered
    // the fill is 0.25.
    ScoreImg.fill = need > 0 ? static_cast<float>(sv.LVLscore) / static_cast<float>(need) : 1.0f;
  } else {
    ScoreLVLSkill.text = std::to_string(sv.LVLscore);
    ScoreImg.fill = 1;
  }
  const float e = sv.energy;
  // k scales design and technology, ks scales speed, which loses less. At energy 10 a design of 40
  // shows as 10 and a speed of 40 as 20; at energy 20 they show as 20 and 30. From 25 upwards both
  // factors stay 1.
  float k = 1, ks = 1;
  if (e > 0 && e <= 15)
    k = 0.25f, ks = 0.5f;
  else if (e > 15 && e < 25)
    k = 0.5f, ks = 0.75f;
  auto show = [](float v, float factor) {
    return factor < 1 ? "<color=#FF7171>" + number(v * factor) + "</color>" : number(v);
  };
  design.text = HarTE[0].text = show(sv.playerDesign, k);
  tech.text = HarTE[1].text = show(sv.playerTech, k);
  Speed.text = HarTE[2].text = show(sv.speedPlayer, ks);
  // Takes away the note that UpdateShtrav wrote once no reduction applies; UpdateShtrav itself
  // leaves the text alone in that case.
  if (k == 1) Shtrav.text.clear();
}

// Its energy bands repeat those of ViewSkill and have to move with them, or the note and the red
// values would disagree.
void ZnaniaScript::UpdateShtrav() {
  const float e = SV().energy;
  if (e > 0 && e <= 15)
    Shtrav.text = fillIn(L().Messages.Work.EnergyPenalty, {{"percent", "50"}});
  else if (e > 15 && e < 25)
    Shtrav.text = fillIn(L().Messages.Work.EnergyPenalty, {{"percent", "25"}});
  else
    return;
  // The note is already set at this point, and ViewSkill keeps it because the same energy gives a
  // factor below 1 there.
  ViewSkill();
}

// ---- engine functions of the base engine -----------------------------------------------------

bool ZnaniaScript::GetBaseTexnol(int id) const { return owns(SV().engines[0].techFunctions, id); }
bool ZnaniaScript::GetBaseGraf(int id) const { return owns(SV().engines[0].designFunctions, id); }
bool ZnaniaScript::GetBaseSound(int id) const { return owns(SV().engines[0].soundFunctions, id); }

// Shared by the three function lists. It stops at the shorter of rows and list, and fills each row
// from the flag at the same index: an owned function loses its price and its button, another shows
// its research cost.
template <std::size_t N>
void ZnaniaScript::viewFunctions(std::array<FunctionRow, N>& rows,
                                 const std::vector<FuncBloc>& list, const Bools& owned,
                                 const std::vector<stringShop>& texts) {
  const std::string& explore = L().Explore;
  for (std::size_t i = 0; i < N && i < list.size(); ++i) {
    auto& r = rows[i];
    r.name.text = itemAt(texts, static_cast<int>(i)).name;
    r.inf.text = itemAt(texts, static_cast<int>(i)).inf;
    if (owns(owned, static_cast<int>(i))) {
      r.cost.text.clear();
      r.label.text.clear();
      r.button.interactable = false;
    } else {
      r.label.text = explore;
      r.cost.text = std::to_string(list[i].researchCost);
      // Enabled even when the points don't cover the cost; unlock() makes that test when the
      // button is pressed.
      r.button.interactable = true;
    }
  }
  updateResearchPoints();
}

void ZnaniaScript::ViewTexnolBase() {
  viewFunctions(texnolRows, techFunction, SV().engines[0].techFunctions, L().funcTexnol);
}
void ZnaniaScript::ViewGrafBase() {
  viewFunctions(grafRows, grafFunc, SV().engines[0].designFunctions, L().funcDisain);
}
void ZnaniaScript::ViewSoundBase() {
  viewFunctions(soundRows, soundFunc, SV().engines[0].soundFunctions, L().funcSound);
}

// Buys one function with research points and reports whether it did. All tests come before the
// first change, so a refusal leaves the save as it was. With 200 points, technology function 0 at
// 150 is bought and leaves 50; a second press is refused because the flag is set.
bool ZnaniaScript::unlock(Bools& owned, const std::vector<FuncBloc>& list, int id) {
  Save& sv = SV();
  // The id has to fit both the price list and the saved flags, which may differ in length.
  if (id < 0 || id >= static_cast<int>(list.size()) || id >= static_cast<int>(owned.size()))
    return false;
  const int cost = list[static_cast<std::size_t>(id)].researchCost;
  if (sv.researchPoints < cost || owned[static_cast<std::size_t>(id)]) return false;
  owned[static_cast<std::size_t>(id)] = true;
  sv.researchPoints -= cost;
  return true;
}

// A refused purchase ends without redraw or sound. After a successful one the redraw disables the
// button and shows the points left; the design and sound versions work the same way.
void ZnaniaScript::UnlockTexnolBase(int id) {
  if (!unlock(SV().engines[0].techFunctions, techFunction, id)) return;
  ViewTexnolBase();
  Engine::instance().audio.play(sound::kParameterUp);
}
void ZnaniaScript::UnlockGrafBase(int id) {
  if (!unlock(SV().engines[0].designFunctions, grafFunc, id)) return;
  ViewGrafBase();
  Engine::instance().audio.play(sound::kParameterUp);
}
void ZnaniaScript::UnlockSoundBase(int id) {
  if (!unlock(SV().engines[0].soundFunctions, soundFunc, id)) return;
  ViewSoundBase();
  Engine::instance().audio.play(sound::kParameterUp);
}

// ---- themes ----------------------------------------------------------------------------------

bool ZnaniaScript::isThemeResearched(int id) const {
  // themeUnlocked is indexed by place in the research order, not by theme id; themeOrder
  // translates between them. A negative place is simply not researched, which lets viewThemes look
  // back past the start.
  const auto& u = SV().themeUnlocked;
  return id >= 0 && id < static_cast<int>(u.size()) && u[static_cast<std::size_t>(id)] == 25;
}

// Shows researched themes and offers up to three more. A theme is a candidate when one of the
// three places before it is researched. With only place 0 at 25, places 1, 2 and 3 are offered and
// place 4 is hidden. Place 0 has nothing before it, so it appears only when it is researched
// itself.
void ZnaniaScript::viewThemes() {
  const Save& sv = SV();
  close = 3;
  // Either saved array may be shorter than kThemes, and k indexes both, so the smallest length is
  // the limit.
  const int n = std::min(
      {kThemes, static_cast<int>(sv.themeOrder.size()), static_cast<int>(sv.themeUnlocked.size())});
  for (int k = 0; k < n; ++k) {
    const int t = sv.themeOrder[static_cast<std::size_t>(k)];
    if (t < 0 || t >= kThemes) continue;
    themeObjects[static_cast<std::size_t>(t)].order = k;
  }
  for (int k = 0; k < n; ++k) {
    const int p = sv.themeUnlocked[static_cast<std::size_t>(k)];
    const int t = sv.themeOrder[static_cast<std::size_t>(k)];
    if (t < 0 || t >= kThemes) continue;
    auto& o = themeObjects[static_cast<std::size_t>(t)];
    const bool afterResearched =
        isThemeResearched(k - 1) || isThemeResearched(k - 2) || isThemeResearched(k - 3);
    // Researched themes don't use up close, so they leave the three offers to the others.
    if (p == 25) {
      o.obj.active = true;
      o.researchButton.interactable = false;
      o.Open.active = true;
      o.Close.active = false;
    } else if (p > 25 || !afterResearched) {
      o.obj.active = false;
    } else if (close > 0) {
      o.obj.active = true;
      o.researchButton.interactable = true;
      o.Open.active = false;
      o.Close.active = true;
      o.scoreText.text = std::to_string(p) + "/25";
      close -= 1;
    }
  }
  updateResearchPoints();
}

// Number is a theme id, while progress is stored by place, so the place k is searched for first. A
// step costs one research point and also adds one to the level score.
void ZnaniaScript::researchTheme(int Number) {
  Save& sv = SV();
  if (sv.researchPoints <= 0) return;
  const auto it = std::find(sv.themeOrder.begin(), sv.themeOrder.end(), Number);
  if (it == sv.themeOrder.end()) return;
  const auto k = static_cast<std::size_t>(it - sv.themeOrder.begin());
  // A researched theme stays at 25: above it the theme would vanish from every list.
  if (k >= sv.themeUnlocked.size() || sv.themeUnlocked[k] >= 25) return;
  sv.themeUnlocked[k] += 1;
  sv.researchPoints -= 1;
  Engine::instance().audio.play(sound::kParameterUp);
  // viewThemes writes this text only for themes on offer, so without this line the step that
  // completes a theme would leave "24/25" behind.
  themeObjects[static_cast<std::size_t>(Number)].scoreText.text =
      std::to_string(sv.themeUnlocked[k]) + "/25";
  sv.LVLscore += 1;
  // Redraws after the step because reaching 25 changes this theme's marks and can bring later
  // places into reach.
  viewThemes();
  PlayerStats::instance().UpdateLVL();
}

}  // namespace pf
