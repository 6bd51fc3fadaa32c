/*
 * Builds and runs the panel where a new game is put together, from its name to the start of
 * development. The constructor wires widgets to named operations, and those operations call the
 * choice methods, which write into the shared conceptWork and redraw the overview. Opening the
 * panel resets conceptWork and pauses the game; closing it resumes. ChangeParametrPanel1 leads on
 * to the year page or directly to StartCreatGames, which stores the concept in the save, charges
 * its cost and launches the first balls. Both check completeness through missingRefusal, so the
 * test and the message come from one place.
 */
#include "production/concept_game.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/room_manager.h"
#include "production/books.h"
#include "production/frilance.h"
#include "production/mini_indi.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
// The current panel, set by the constructor and cleared by the destructor. It is not an owner, so
// the object's lifetime is decided elsewhere.
ConceptGame* g_concept = nullptr;

// Builds the index part of inspector names: 3 gives "[3]", as in "GameYearB[3]".
std::string idx(int i) { return "[" + std::to_string(i) + "]"; }
}  // namespace

// Needs a live panel: the assert disappears in builds with NDEBUG, leaving a null dereference.
// Callers that may run without the panel use get() and test the result.
ConceptGame& ConceptGame::instance() {
  assert(g_concept);
  return *g_concept;
}
ConceptGame* ConceptGame::get() { return g_concept; }

// Parents, inspector entries and operations all hold the address of this object or of its members,
// so the panel must stay where it was constructed.
ConceptGame::ConceptGame() {
  g_concept = this;
  auto& e = Engine::instance();
  conceptWork.Default();
  ConceptGamePanel.parent = &ParentGB;
  // Both settings pages hang from the concept page, and the five sub-pages hang from settings page
  // 0. Switching to the year page therefore leaves the sub-pages' own flags and ClosePanelConcept
  // as they were.
  for (auto& p : GameParametr) p.parent = &ConceptGamePanel;
  for (auto& p : PanelsConcept) p.parent = &GameParametr[0];
  GameParametr[0].active = true;
  PanelsConcept[0].active = true;
  // The title names the concept's pages; the stage screens show the root without it.
  TitelConcept.parent = &ConceptGamePanel;
  Fon.parent = &ParentGB;
  Fon.set = "concept_backdrop";
  GameNameTE.parent = &PanelsConcept[0];
  GameNameTE.op = "ConceptGame.PresNameGame";
  GameNameTE.charLimit = 24;
  // The casts give the braced list one element type; without them the mixed widget types would not
  // deduce to a single initializer list.
  for (auto* w :
       {static_cast<ui::Widget*>(&MoneyMinus), static_cast<ui::Widget*>(&genreText),
        static_cast<ui::Widget*>(&themeText), static_cast<ui::Widget*>(&PlatformsTE),
        static_cast<ui::Widget*>(&genreImage), static_cast<ui::Widget*>(&themeImage),
        static_cast<ui::Widget*>(&PlatformImg), static_cast<ui::Widget*>(&engineText),
        static_cast<ui::Widget*>(&engineImage), static_cast<ui::Widget*>(&engineLevelText),
        static_cast<ui::Widget*>(&nextButton)})
    w->parent = &PanelsConcept[0];
  for (auto& t : engineFunctionTexts) t.parent = &PanelsConcept[0];
  genreImage.set = "genre", themeImage.set = "theme", PlatformImg.set = "platform",
  engineImage.set = "engine";
  // Next and back share one operation and differ in the argument: "true" goes on, "false" returns
  // to the main settings.
  nextButton.op = "ConceptGame.ChangeParametrPanel1", nextButton.args = {"true"};
  backButton.parent = startButton.parent = &GameParametr[1];
  backButton.op = "ConceptGame.ChangeParametrPanel1", backButton.args = {"false"};
  startButton.op = "ConceptGame.StartCreatGames";
  closeButton.parent = &ConceptGamePanel;
  closeButton.op = "ConceptGame.OpenConceptPanel", closeButton.args = {"false"};
  for (int i = 0; i < 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    GameSizeB[s].parent = GameSizeImg[s].parent = &PanelsConcept[0];
    // Sizes and years are numbered from 1 in the operations but from 0 in the arrays and sprites,
    // so button 0 sends "1".
    GameSizeB[s].op = "ConceptGame.PressGameSize", GameSizeB[s].args = {std::to_string(i + 1)};
    GameYearB[s].parent = GameYearImg[s].parent = &GameParametr[1];
    GameYearB[s].op = "ConceptGame.PresYears", GameYearB[s].args = {std::to_string(i + 1)};
    GameSizeImg[s].set = "size", GameSizeImg[s].sprite = i;
    GameYearImg[s].set = "year", GameYearImg[s].sprite = i;
    table_.widget("GameSizeB" + idx(i), GameSizeB[s])
        .widget("GameSizeImg" + idx(i), GameSizeImg[s])
        .widget("GameYearB" + idx(i), GameYearB[s])
        .widget("GameYearImg" + idx(i), GameYearImg[s]);
  }
  for (int k = 0; k < 5; ++k) {
    auto& b = pageButtons[static_cast<std::size_t>(k)];
    // The overview's button stays on every sub-page: it is the way back without choosing.
    b.parent = k == 0 ? &GameParametr[0] : &PanelsConcept[0];
    b.op = "ConceptGame.OpenPanelSetting", b.args = {std::to_string(k)};
    table_.widget("PanelsConcept" + idx(k), PanelsConcept[static_cast<std::size_t>(k)])
        .widget("pageButtons" + idx(k), b);
  }
  for (int g = 0; g < kGenres; ++g) {
    auto& b = genreButtons[static_cast<std::size_t>(g)];
    b.parent = &PanelsConcept[1];
    b.op = "ConceptGame.PresZhanar", b.args = {std::to_string(g)};
    table_.widget("zhanarButtons" + idx(g), b);
  }
  for (int t = 0; t < kThemes; ++t) {
    auto& o = themeObjects[static_cast<std::size_t>(t)];
    o.obj.parent = &PanelsConcept[2];
    o.icon.parent = o.name.parent = o.button.parent = &o.obj;
    // Sprite 0 of this set means "nothing chosen", so theme t is drawn with sprite t + 1; the
    // platform pictures are shifted in the same way.
    o.icon.set = "theme", o.icon.sprite = t + 1;
    o.button.op = "ConceptGame.PresTematic", o.button.args = {std::to_string(t)};
    // Starts in id order; viewThemes replaces this with the research order from the save.
    o.order = t;
    table_.widget("TematicksTransformArray" + idx(t), o.obj)
        .widget("TematicksTransformArray" + idx(t) + ".button", o.button);
  }
  // Screen creation: one block per platform and per engine slot.
  for (int p = 0; p < kPlatforms; ++p) {
    auto& b = PoolBlockPlatform[static_cast<std::size_t>(p)];
    b.block.parent = &PanelsConcept[3];
    for (auto* w : {static_cast<ui::Widget*>(&b.name), static_cast<ui::Widget*>(&b.cost),
                    static_cast<ui::Widget*>(&b.share), static_cast<ui::Widget*>(&b.license),
                    static_cast<ui::Widget*>(&b.picture), static_cast<ui::Widget*>(&b.button)})
      w->parent = &b.block;
    b.picture.set = "platform", b.picture.sprite = p + 1;
    b.button.op = "ConceptGame.PresPlatforms", b.button.args = {std::to_string(p)};
    const std::string n = "PoolBlockPlatform" + idx(p);
    table_.widget(n, b.block)
        .widget(n + ".name", b.name)
        .widget(n + ".cost", b.cost)
        .widget(n + ".share", b.share)
        .widget(n + ".license", b.license)
        .widget(n + ".button", b.button);
  }
  for (int i = 0; i < kEngines; ++i) {
    auto& b = engineChoices[static_cast<std::size_t>(i)];
    b.block.parent = &PanelsConcept[4];
    for (auto* w : {static_cast<ui::Widget*>(&b.name), static_cast<ui::Widget*>(&b.lvl),
                    static_cast<ui::Widget*>(&b.design), static_cast<ui::Widget*>(&b.tech),
                    static_cast<ui::Widget*>(&b.sound), static_cast<ui::Widget*>(&b.picture),
                    static_cast<ui::Widget*>(&b.button)})
      w->parent = &b.block;
    b.picture.set = "engine";
    b.button.op = "ConceptGame.PressEngien", b.button.args = {std::to_string(i)};
    const std::string n = "PoolBlockEngien" + idx(i);
    table_.widget(n, b.block)
        .widget(n + ".name", b.name)
        .widget(n + ".lvl", b.lvl)
        .widget(n + ".button", b.button);
  }
  // These inspector names are plain strings and several differ from the members, such as "ZhanrTE"
  // for genreText or "conceptWork.idShanr" for genreId. Renaming a member does not rename its
  // entry, and changing a string breaks any lookup by the old one.
  table_.widget("ParentGB", ParentGB)
      .widget("ConceptGamePanel", ConceptGamePanel)
      .widget("GameParametr[0]", GameParametr[0])
      .widget("GameParametr[1]", GameParametr[1])
      .widget("TitelConcept", TitelConcept)
      .widget("Fon", Fon)
      .widget("GameNameTE", GameNameTE)
      .widget("MoneyMinus", MoneyMinus)
      .widget("ZhanrTE", genreText)
      .widget("TematicTE", themeText)
      .widget("PlatformsTE", PlatformsTE)
      .widget("ZhanarImg", genreImage)
      .widget("TematicImg", themeImage)
      .widget("PlatformImg", PlatformImg)
      .widget("EngiensTE", engineText)
      .widget("EngiensImg", engineImage)
      .widget("LVLEngiens", engineLevelText)
      .widget("EngiensFuncTE[0]", engineFunctionTexts[0])
      .widget("EngiensFuncTE[1]", engineFunctionTexts[1])
      .widget("EngiensFuncTE[2]", engineFunctionTexts[2])
      .widget("nextButton", nextButton)
      .widget("backButton", backButton)
      .widget("startButton", startButton)
      .widget("closeButton", closeButton)
      .field("conceptWork.idGamesize", conceptWork.idGamesize)
      .field("conceptWork.nameGame", conceptWork.nameGame)
      .field("conceptWork.yearGame", conceptWork.yearGame)
      .field("conceptWork.idShanr", conceptWork.genreId)
      .field("conceptWork.idTematic", conceptWork.themeId)
      .field("conceptWork.idPlatform", conceptWork.idPlatform)
      .field("conceptWork.minusMoney", conceptWork.minusMoney)
      .field("conceptWork.engien", conceptWork.engineId)
      .field("ClosePanelConcept", ClosePanelConcept)
      .field("CoatsBuyPlatform", CoatsBuyPlatform);
  // Each name must match the op string given to a widget above. BuyPlatform has no widget here: it
  // acts on the licence offer that pressPlatform posts as news.
  opsToken_ =
      OpsScope(e.ops)
          .add("ConceptGame.OpenConceptPanel", [this](bool v) { OpenConceptPanel(v); })
          .add("ConceptGame.PresNameGame", [this](std::string n) { enterGameName(n); })
          .add("ConceptGame.PressGameSize", [this](int id) { PressGameSize(id); })
          .add("ConceptGame.PresZhanar", [this](int id) { pressGenre(id); })
          .add("ConceptGame.PresTematic", [this](int id) { pressTheme(id); })
          .add("ConceptGame.PresPlatforms", [this](int id) { pressPlatform(id); })
          .add("ConceptGame.PressEngien", [this](int id) { pressEngine(id); })
          .add("ConceptGame.PresYears", [this](int y) { pressYear(y); })
          .add("ConceptGame.OpenPanelSetting", [this](int k) { OpenPanelSetting(k); })
          .add("ConceptGame.ChangeParametrPanel1", [this](bool v) { ChangeParametrPanel1(v); })
          .add("ConceptGame.StartCreatGames", [this] { StartCreatGames(); })
          .add("ConceptGame.BuyPlatform", [this] { BuyPlatform(); })
          .done();
  catalogToken_ = e.catalog.add("ConceptGame", &table_);
  // Names and platform costs are written once, here. The redraw methods do not touch them, so text
  // that has to follow a later language change would need its own refresh.
  const Lang& l = L();
  for (int p = 0; p < kPlatforms; ++p) {
    auto& b = PoolBlockPlatform[static_cast<std::size_t>(p)];
    b.name.text = textAt(l.NamePlatforms, p);
    b.cost.text = l.cost + ": <color=#30B454>" +
                  std::to_string(SendPlatformMinus[static_cast<std::size_t>(p)]) + "</color>";
  }
  for (int g = 0; g < kGenres; ++g)
    genreButtons[static_cast<std::size_t>(g)].label = textAt(l.genreNames, g);
  for (int t = 0; t < kThemes; ++t)
    themeObjects[static_cast<std::size_t>(t)].name.text = textAt(l.themeNames, t);
}

// Clears the pointer only if it still refers to this object, so a panel constructed later stays
// registered. Members are destroyed in reverse order of declaration, so both tokens go before
// table_, whose address was given to the catalog.
ConceptGame::~ConceptGame() {
  if (g_concept == this) g_concept = nullptr;
}

// ---- names ---------------------------------------------------------------------------------

std::string ConceptGame::genreName(int id) { return textAt(L().genreNames, id); }
std::string ConceptGame::themeName(int id) { return textAt(L().themeNames, id); }
std::string ConceptGame::GetNamePlatforms(int id) { return textAt(L().NamePlatforms, id); }

// Examples: 2.0 gives "2", 12.34 gives "12.3", 0.5 gives ".5", -0.5 gives "-.5", and 0.04 gives an
// empty string.
std::string ConceptGame::levelText(float lvl) {
  // "##.#": one decimal at most, no trailing ".0", no leading zero.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(lvl));
  std::string s = buf;
  // Has to run before the leading zero is cut: "0.0" becomes "0" here and is then cleared below,
  // whereas cutting first would leave ".0".
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  // rfind with position 0 can match only at the start, so it works as a "starts with" test.
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  if (s == "0" || s == "-0") s.clear();
  return s;
}

// Counts the set flags, which is how many functions of one kind an engine has researched.
int ConceptGame::functionCount(const Bools& f) {
  return static_cast<int>(
      std::count_if(f.begin(), f.end(), [](Bool b) { return static_cast<bool>(b); }));
}

// ---- the panel -----------------------------------------------------------------------------

void ConceptGame::ParentActive(bool state) { ParentGB.active = state; }
void ConceptGame::ConceptActive(bool state) { ConceptGamePanel.active = state; }

void ConceptGame::FonsRandom() { Fon.sprite = Engine::instance().rng.Int(0, kSpritesFon - 1); }

// Closing leaves conceptWork alone; the reset happens on the next opening. RoomManager is
// optional, and the pause is lifted whether or not it exists.
void ConceptGame::OpenConceptPanel(bool state) {
  if (!state) {
    ParentActive(false);
    ConceptActive(false);
    if (auto* r = RoomManager::get()) r->ChangePosCat();
    ToolBox::PauseAllGame(false);
    return;
  }
  const Lang& l = L();
  FonsRandom();
  ParentActive(true);
  ConceptActive(true);
  GameParametr[0].active = true;
  GameParametr[1].active = false;
  // The unchosen parts show the titles of their own sub-pages, 1 to 3, as placeholders until a
  // choice overwrites them.
  genreText.text = textAt(l.TitelConcept, 1);
  themeText.text = textAt(l.TitelConcept, 2);
  PlatformsTE.text = textAt(l.TitelConcept, 3);
  GameNameTE.text.clear();
  // The reset comes first because the calls below write defaults into conceptWork: pressEngine(0)
  // sets the engine and ViewSize sets size 1. Resetting after them would discard both.
  conceptWork.Default();
  // When slot 0 is occupied this also brings sub-page 0 to the front, since pressEngine ends with
  // OpenPanelSetting(0).
  pressEngine(0);
  genreImage.sprite = themeImage.sprite = PlatformImg.sprite = 0;
  UpdateMoney();
  ViewSize();
  ToolBox::PauseAllGame(true);
}

// Shows sub-page k and redraws the pages that depend on the save. Genres need no redraw, as their
// labels are fixed at construction. An index out of range leaves the open page as it is.
void ConceptGame::OpenPanelSetting(int k) {
  if (k < 0 || k >= static_cast<int>(PanelsConcept.size())) return;
  // The old page is hidden before the new one is shown. When k is already open, the reverse order
  // would leave it hidden.
  PanelsConcept[static_cast<std::size_t>(ClosePanelConcept)].active = false;
  ClosePanelConcept = k;
  PanelsConcept[static_cast<std::size_t>(k)].active = true;
  TitelConcept.text = textAt(L().TitelConcept, k);
  if (k == 2)
    viewThemes();
  else if (k == 3)
    ViewPlatforms();
  else if (k == 4)
    viewEngineChoice();
}

// Must follow every change of minusMoney, because the shown sum and both button prices are derived
// from it here.
void ConceptGame::UpdateMoney() {
  MoneyMinus.text = std::to_string(conceptWork.minusMoney);
  // What starting the game will take: "next" starts it at once while the year is not chosen.
  const std::int64_t cost = std::abs(conceptWork.minusMoney);
  startButton.price = cost;
  // With book 3 studied, "next" merely opens the year page and is free; the start button there
  // carries the cost.
  nextButton.price = books::studied(3) ? 0 : cost;
}

// ---- choices -------------------------------------------------------------------------------

void ConceptGame::enterGameName(const std::string& Name) {
  conceptWork.nameGame = Name;
  GameNameTE.text = Name;
}

// Book 0 opens the medium size and book 5 the AAA size, independently of each other. With book 5
// alone, sizes 1 and 3 can be pressed and 2 cannot. With neither, all three buttons are disabled
// and size 1 is still selected below.
void ConceptGame::ViewSize() {
  const bool medium = books::studied(0), aaa = books::studied(5);
  for (auto& b : GameSizeB) b.interactable = false;
  if (medium || aaa) {
    GameSizeB[0].interactable = true;
    GameSizeB[1].interactable = medium;
    GameSizeB[2].interactable = aaa;
  }
  // A locked size names the book that opens it.
  const std::string& need = L().HelpTexts.NeedBook;
  GameSizeB[1].refusal = medium ? "" : fillIn(need, {{"name", itemAt(L().Litra, 0).name}});
  GameSizeB[2].refusal = aaa ? "" : fillIn(need, {{"name", itemAt(L().Litra, 5).name}});
  PressGameSize(1);
}

// Highlights the chosen size and dims the other two. It does not check the books: locked sizes are
// held back by the buttons that ViewSize disables.
void ConceptGame::PressGameSize(int id) {
  if (id < 1 || id > 3) return;
  for (int i = 0; i < 3; ++i)
    GameSizeImg[static_cast<std::size_t>(i)].color = i + 1 == id ? kHighlight : kDimmed;
  conceptWork.idGamesize = id;
}

void ConceptGame::pressGenre(int genreId) {
  if (genreId < 0 || genreId >= kGenres) return;
  conceptWork.genreId = genreId;
  OpenPanelSetting(0);
  genreImage.sprite = genreId + 1;
  genreText.text = genreName(genreId);
}

// Accepts any theme id in range, researched or not; viewThemes decides which themes the page
// offers.
void ConceptGame::pressTheme(int themeId) {
  if (themeId < 0 || themeId >= kThemes) return;
  conceptWork.themeId = themeId;
  themeText.text = themeName(themeId);
  themeImage.sprite = themeId + 1;
  OpenPanelSetting(0);
}

// themeOrder and themeUnlocked are both indexed by research position k, not by theme id. If
// themeOrder[0] is 7, theme 7 gets order 0 and its visibility comes from themeUnlocked[0]. A theme
// missing from themeOrder keeps its previous state.
void ConceptGame::viewThemes() {
  const Save& sv = SV();
  for (int k = 0; k < kThemes && k < static_cast<int>(sv.themeOrder.size()); ++k) {
    const int t = sv.themeOrder[static_cast<std::size_t>(k)];
    if (t < 0 || t >= kThemes) continue;
    auto& o = themeObjects[static_cast<std::size_t>(t)];
    o.order = k;
    o.obj.active = k < static_cast<int>(sv.themeUnlocked.size()) &&
                   sv.themeUnlocked[static_cast<std::size_t>(k)] == 25;
  }
}

// A slot that is missing or empty is ignored, so the earlier engine choice and the open page
// remain.
void ConceptGame::pressEngine(int id) {
  const Save& sv = SV();
  if (id < 0 || id >= static_cast<int>(sv.engines.size()) ||
      !sv.engines[static_cast<std::size_t>(id)].occupied)
    return;
  const EngineParams& eng = sv.engines[static_cast<std::size_t>(id)];
  conceptWork.engineId = id;
  engineText.text = eng.name;
  engineImage.sprite = eng.idIcon;
  engineFunctionTexts[0].text = std::to_string(functionCount(eng.designFunctions));
  engineFunctionTexts[1].text = std::to_string(functionCount(eng.techFunctions));
  engineFunctionTexts[2].text = std::to_string(functionCount(eng.soundFunctions));
  engineLevelText.text = levelText(eng.lvl);
  OpenPanelSetting(0);
}

void ConceptGame::viewEngineChoice() {
  const Save& sv = SV();
  for (int i = 0; i < kEngines; ++i) {
    auto& b = engineChoices[static_cast<std::size_t>(i)];
    const bool has =
        i < static_cast<int>(sv.engines.size()) && sv.engines[static_cast<std::size_t>(i)].occupied;
    // Empty slots are hidden and skipped, so their texts keep old values until an engine occupies
    // them.
    b.block.active = has;
    if (!has) continue;
    const EngineParams& eng = sv.engines[static_cast<std::size_t>(i)];
    b.name.text = eng.name;
    b.lvl.text = levelText(eng.lvl);
    b.design.text = std::to_string(functionCount(eng.designFunctions));
    b.tech.text = std::to_string(functionCount(eng.techFunctions));
    b.sound.text = std::to_string(functionCount(eng.soundFunctions));
    b.picture.sprite = eng.idIcon;
  }
}

void ConceptGame::pressYear(int years) {
  if (years < 1 || years > 3) return;
  for (int i = 0; i < 3; ++i)
    GameYearImg[static_cast<std::size_t>(i)].color = i + 1 == years ? kHighlight : kDimmed;
  conceptWork.yearGame = years;
}

// Run whenever the year page is switched. Without book 0 the buttons are disabled and the year is
// fixed at 2.
void ConceptGame::ViewYear() {
  const bool choice = books::studied(0);
  for (auto& b : GameYearB) b.interactable = choice;
  for (auto& img : GameYearImg) img.color = kDimmed;
  if (!choice) conceptWork.yearGame = 2;
}

// An empty refusal means complete, so the ConceptNeeds text must not be empty in any language.
bool ConceptGame::conceptComplete() const { return missingRefusal().empty(); }

// The refusal lists only what is still missing, in the order the panel asks for it; a complete
// concept has none.
std::string ConceptGame::missingRefusal() const {
  // A range test rather than a comparison with kUnchosen. It treats 50 as missing as long as each
  // table has at most 50 entries.
  const auto chosen = [](int v, int count) { return v >= 0 && v < count; };
  // The order must match ConceptParts, since index i selects both the flag and the word for it.
  const bool have[] = {!conceptWork.nameGame.empty(), chosen(conceptWork.genreId, kGenres),
                       chosen(conceptWork.themeId, kThemes),
                       chosen(conceptWork.idPlatform, kPlatforms)};
  const auto& t = L().PlayTexts;
  std::vector<const std::string*> missing;
  for (int i = 0; i < 4; ++i)
    if (!have[i]) missing.push_back(&textAt(t.ConceptParts, i));
  if (missing.empty()) return {};
  std::string list;
  // The last item is joined with ListAnd and earlier ones with ListComma. Three missing parts read
  // "a, b and c" in English style, two use ListAnd alone, and one has no separator.
  for (std::size_t i = 0; i < missing.size(); ++i) {
    if (i > 0) list += i + 1 == missing.size() ? t.ListAnd : t.ListComma;
    list += *missing[i];
  }
  return fillIn(t.ConceptNeeds, {{"missing", list}});
}

void ConceptGame::ChangeParametrPanel1(bool vaule) {
  if (!conceptComplete()) {
    explainRefusal(missingRefusal());
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  // Book 3 opens the year page. Without it the page is skipped, and the year is set to 2 before
  // the start so that the unchosen marker is not saved.
  if (books::studied(3)) {
    GameParametr[0].active = !vaule;
    GameParametr[1].active = vaule;
    ViewYear();
    return;
  }
  conceptWork.yearGame = 2;
  StartCreatGames();
}

void ConceptGame::StartCreatGames() {
  Save& sv = SV();
  // Only a complete concept starts, and only while nothing else runs: the development would
  // otherwise index its tables with "not chosen".
  if (!conceptComplete() || sv.isGameInDevelopment || sv.isFreelance) {
    // An incomplete concept gets an explanation and the sound; a game or freelance job already
    // running gets the sound alone.
    if (!conceptComplete()) explainRefusal(missingRefusal());
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  // The concept is stored before the panel closes, and everything after this reads the saved one.
  // The development flag is set before the freelance view is redrawn, and the first balls come
  // last, once the state is in place.
  sv.GameConcept = conceptWork;
  sv.CreatGame.Clear();
  OpenConceptPanel(false);
  sv.isGameInDevelopment = true;
  if (auto* f = Frilance::get()) f->viewFreelance();
  const int cost = std::abs(sv.GameConcept.minusMoney);
  PlayerStats::instance().ChangeMoney(true, cost);
  PushSent::instance().SetSMS(
      L().Messages.Bank.Name, L().Messages.Bank.Charge,
      "<color=#C93131>-" + std::to_string(sv.GameConcept.minusMoney) + "</color>", 0, 5.0f);
  if (auto* mi = MiniIndi::get()) mi->FirstBalls();
}

}  // namespace pf
