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
ZnaniaScript* g_znania = nullptr;

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

float* skill(Save& sv, int n) {
  switch (n) {
    case 0:
      return &sv.disainPlayer;
    case 1:
      return &sv.texnolPlayer;
    case 2:
      return &sv.speedPlayer;
    default:
      return nullptr;
  }
}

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
const std::vector<FuncBloc> ZnaniaScript::texnolFunc = {
  //  money  engine  research texLVL  time  engine lvl  level
  {   300,   2500,    150,    0.5f,  0.5f,  0.5f,        2},
  {   600,   5000,    400,    0.8f,  0.75f,  0.8f,        5},
  {  1200,   9000,    900,    1.2f,  0.75f,  1.2f,        9},
  {  2500,  16000,   1800,    1.6f,  1.0f,  1.6f,       14},
  {  4500,  28000,   3200,    2.2f,  1.2f,  2.2f,       20},
  {  8000,  45000,   6000,    3.0f,  1.5f,  3.0f,       28},
};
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
  assert(g_znania);
  return *g_znania;
}
ZnaniaScript* ZnaniaScript::get() { return g_znania; }

ZnaniaScript::ZnaniaScript() {
  g_znania = this;
  auto& e = Engine::instance();
  auto* tabs = KnowledgeTabs::get();
  const ui::Panel* tab[3] = {nullptr, nullptr, nullptr};
  const ui::Panel* engTab[3] = {nullptr, nullptr, nullptr};
  if (tabs)
    for (std::size_t i = 0; i < 3; ++i)
      tab[i] = &tabs->VkladkaZnania[i], engTab[i] = &tabs->VkladkaZnaniaEng[i];
  for (auto* t : {&LVLSkill, &ScoreLVLSkill, &Disain, &Texnol, &Speed, &Shtrav, &Op})
    t->parent = tab[0];
  ScoreImg.parent = tab[0];
  ScoreImg.fill = 0;
  for (int i = 0; i < 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    Sience[s].parent = tab[i];
    UpSkill[s].parent = HarTE[s].parent = HarBut[s].parent = tab[0];
    UpSkill[s].active = false;
    HarBut[s].op = "ZnaniaScript.UpdateHaraPlayer", HarBut[s].args = {std::to_string(i)};
    HarBut[s].repeat = true;  // a point at a time, like the themes: held, it goes on
    table_.widget("Sience" + idx(i), Sience[s])
        .widget("UpSkill" + idx(i), UpSkill[s])
        .widget("HarTE" + idx(i), HarTE[s])
        .widget("HarBut" + idx(i), HarBut[s]);
  }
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
    auto& o = TematicksTransformArray[static_cast<std::size_t>(t)];
    o.obj.parent = tab[1];
    o.BTematics.parent = o.Open.parent = o.Close.parent = o.ScoreTemat.parent = &o.obj;
    o.BTematics.op = "ZnaniaScript.UpdateTematic", o.BTematics.args = {std::to_string(t)};
    o.BTematics.repeat = true;  // 25 presses a theme: one hold
    o.order = t;
    const std::string n = "TematicksTransformArray" + idx(t);
    table_.widget(n, o.obj)
        .widget(n + ".BTematics", o.BTematics)
        .widget(n + ".Open", o.Open)
        .widget(n + ".Close", o.Close)
        .widget(n + ".ScoreTemat", o.ScoreTemat);
  }
  table_.widget("LVLSkill", LVLSkill)
      .widget("ScoreLVLSkill", ScoreLVLSkill)
      .widget("ScoreImg", ScoreImg)
      .widget("Disain", Disain)
      .widget("Texnol", Texnol)
      .widget("Speed", Speed)
      .widget("Shtrav", Shtrav)
      .widget("Op", Op)
      .field("close", close);
  table_.computed("themeOrder", [this] {
    std::vector<int> order(kThemes);
    for (int t = 0; t < kThemes; ++t)
      order[static_cast<std::size_t>(TematicksTransformArray[static_cast<std::size_t>(t)].order)] =
          t;
    return fields::refTo(order).json();
  });
  opsToken_ = OpsScope(e.ops)
                  .add("ZnaniaScript.UpdateHaraPlayer", [this](int n) { UpdateHaraPlayer(n); })
                  .add("ZnaniaScript.UnlockTexnolBase", [this](int id) { UnlockTexnolBase(id); })
                  .add("ZnaniaScript.UnlockGrafBase", [this](int id) { UnlockGrafBase(id); })
                  .add("ZnaniaScript.UnlockSoundBase", [this](int id) { UnlockSoundBase(id); })
                  .add("ZnaniaScript.UpdateTematic", [this](int n) { UpdateTematic(n); })
                  .done();
  catalogToken_ = e.catalog.add("ZnaniaScript", &table_);
}

ZnaniaScript::~ZnaniaScript() {
  if (g_znania == this) g_znania = nullptr;
}

// ---- the panel -------------------------------------------------------------------------------

void ZnaniaScript::OpenPanel() { AttensionSkill(); }

void ZnaniaScript::showEngTab(int k) {
  if (k == 2)
    ViewSoundBase();
  else if (k == 1)
    ViewGrafBase();
  else
    ViewTexnolBase();
}

void ZnaniaScript::UpdateSience() {
  const std::string text =
      fillIn(L().Messages.Work.Research, {{"sience", std::to_string(SV().sience)}});
  for (auto& t : Sience) t.text = text;
}

// ---- skills ----------------------------------------------------------------------------------

float ZnaniaScript::skillCap() const { return SV().isStudio ? kStudioCap : kCap; }

void ZnaniaScript::UpdateHaraPlayer(int Number) {
  Save& sv = SV();
  float* value = skill(sv, Number);
  if (!value || sv.op < 1) return;
  if (*value < skillCap()) {
    *value += 1;
    sv.op -= 1;
    AttensionSkill();
    HarTE[static_cast<std::size_t>(Number)].text = number(*value);
  }
  PlayerStats::instance().UpdateLVL();
  Engine::instance().audio.play(sound::kSkillUp);
}

void ZnaniaScript::AttensionSkill() {
  Save& sv = SV();
  for (int i = 0; i < 3; ++i)
    UpSkill[static_cast<std::size_t>(i)].active = sv.op >= 1 && *skill(sv, i) != skillCap();
}

void ZnaniaScript::ViewSkill() {
  Save& sv = SV();
  LVLSkill.text = std::to_string(sv.LVL);
  Op.text = "OP " + std::to_string(sv.op);
  UpdateSience();
  if (sv.LVL >= 0 && sv.LVL < 50) {
    const int need = PlayerStats::LVLscore[static_cast<std::size_t>(sv.LVL)];
    ScoreLVLSkill.text = std::to_string(sv.LVLscore) + "/" + std::to_string(need);
    ScoreImg.fill = need > 0 ? static_cast<float>(sv.LVLscore) / static_cast<float>(need) : 1.0f;
  } else {
    ScoreLVLSkill.text = std::to_string(sv.LVLscore);
    ScoreImg.fill = 1;
  }
  const float e = sv.energi;
  float k = 1, ks = 1;
  if (e > 0 && e <= 15)
    k = 0.25f, ks = 0.5f;
  else if (e > 15 && e < 25)
    k = 0.5f, ks = 0.75f;
  auto show = [](float v, float factor) {
    return factor < 1 ? "<color=#FF7171>" + number(v * factor) + "</color>" : number(v);
  };
  Disain.text = HarTE[0].text = show(sv.disainPlayer, k);
  Texnol.text = HarTE[1].text = show(sv.texnolPlayer, k);
  Speed.text = HarTE[2].text = show(sv.speedPlayer, ks);
  if (k == 1) Shtrav.text.clear();
}

void ZnaniaScript::UpdateShtrav() {
  const float e = SV().energi;
  if (e > 0 && e <= 15)
    Shtrav.text = fillIn(L().Messages.Work.EnergyPenalty, {{"percent", "50"}});
  else if (e > 15 && e < 25)
    Shtrav.text = fillIn(L().Messages.Work.EnergyPenalty, {{"percent", "25"}});
  else
    return;
  ViewSkill();
}

// ---- engine functions of the base engine -----------------------------------------------------

bool ZnaniaScript::GetBaseTexnol(int id) const { return owns(SV().Engien[0].FunctionTexnol, id); }
bool ZnaniaScript::GetBaseGraf(int id) const { return owns(SV().Engien[0].FunctionDisain, id); }
bool ZnaniaScript::GetBaseSound(int id) const { return owns(SV().Engien[0].FunctionSound, id); }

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
      r.cost.text = std::to_string(list[i].coastSience);
      r.button.interactable = true;
    }
  }
  UpdateSience();
}

void ZnaniaScript::ViewTexnolBase() {
  viewFunctions(texnolRows, texnolFunc, SV().Engien[0].FunctionTexnol, L().funcTexnol);
}
void ZnaniaScript::ViewGrafBase() {
  viewFunctions(grafRows, grafFunc, SV().Engien[0].FunctionDisain, L().funcDisain);
}
void ZnaniaScript::ViewSoundBase() {
  viewFunctions(soundRows, soundFunc, SV().Engien[0].FunctionSound, L().funcSound);
}

bool ZnaniaScript::unlock(Bools& owned, const std::vector<FuncBloc>& list, int id) {
  Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(list.size()) || id >= static_cast<int>(owned.size()))
    return false;
  const int cost = list[static_cast<std::size_t>(id)].coastSience;
  if (sv.sience < cost || owned[static_cast<std::size_t>(id)]) return false;
  owned[static_cast<std::size_t>(id)] = true;
  sv.sience -= cost;
  return true;
}

void ZnaniaScript::UnlockTexnolBase(int id) {
  if (!unlock(SV().Engien[0].FunctionTexnol, texnolFunc, id)) return;
  ViewTexnolBase();
  Engine::instance().audio.play(sound::kParameterUp);
}
void ZnaniaScript::UnlockGrafBase(int id) {
  if (!unlock(SV().Engien[0].FunctionDisain, grafFunc, id)) return;
  ViewGrafBase();
  Engine::instance().audio.play(sound::kParameterUp);
}
void ZnaniaScript::UnlockSoundBase(int id) {
  if (!unlock(SV().Engien[0].FunctionSound, soundFunc, id)) return;
  ViewSoundBase();
  Engine::instance().audio.play(sound::kParameterUp);
}

// ---- themes ----------------------------------------------------------------------------------

bool ZnaniaScript::GetTematikcs(int id) const {
  const auto& u = SV().UnlockTematick;
  return id >= 0 && id < static_cast<int>(u.size()) && u[static_cast<std::size_t>(id)] == 25;
}

void ZnaniaScript::ViewTematikcs() {
  const Save& sv = SV();
  close = 3;
  const int n = std::min({kThemes, static_cast<int>(sv.sortTematiks.size()),
                          static_cast<int>(sv.UnlockTematick.size())});
  for (int k = 0; k < n; ++k) {
    const int t = sv.sortTematiks[static_cast<std::size_t>(k)];
    if (t < 0 || t >= kThemes) continue;
    TematicksTransformArray[static_cast<std::size_t>(t)].order = k;
  }
  for (int k = 0; k < n; ++k) {
    const int p = sv.UnlockTematick[static_cast<std::size_t>(k)];
    const int t = sv.sortTematiks[static_cast<std::size_t>(k)];
    if (t < 0 || t >= kThemes) continue;
    auto& o = TematicksTransformArray[static_cast<std::size_t>(t)];
    const bool afterResearched = GetTematikcs(k - 1) || GetTematikcs(k - 2) || GetTematikcs(k - 3);
    if (p == 25) {
      o.obj.active = true;
      o.BTematics.interactable = false;
      o.Open.active = true;
      o.Close.active = false;
    } else if (p > 25 || !afterResearched) {
      o.obj.active = false;
    } else if (close > 0) {
      o.obj.active = true;
      o.BTematics.interactable = true;
      o.Open.active = false;
      o.Close.active = true;
      o.ScoreTemat.text = std::to_string(p) + "/25";
      close -= 1;
    }
  }
  UpdateSience();
}

void ZnaniaScript::UpdateTematic(int Number) {
  Save& sv = SV();
  if (sv.sience <= 0) return;
  const auto it = std::find(sv.sortTematiks.begin(), sv.sortTematiks.end(), Number);
  if (it == sv.sortTematiks.end()) return;
  const auto k = static_cast<std::size_t>(it - sv.sortTematiks.begin());
  // A researched theme stays at 25: above it the theme would vanish from every list.
  if (k >= sv.UnlockTematick.size() || sv.UnlockTematick[k] >= 25) return;
  sv.UnlockTematick[k] += 1;
  sv.sience -= 1;
  Engine::instance().audio.play(sound::kParameterUp);
  TematicksTransformArray[static_cast<std::size_t>(Number)].ScoreTemat.text =
      std::to_string(sv.UnlockTematick[k]) + "/25";
  sv.LVLscore += 1;
  ViewTematikcs();
  PlayerStats::instance().UpdateLVL();
}

}  // namespace pf
