// The engine builder's steps: icon, name, the three function lists, the bill and storing the
// engine. The list of stored engines and giving one up are in engine_list.cpp.
#include "studio/engine_builder.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "production/znania.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "studio/places.h"
#include "studio/studio_tabs.h"

namespace pf {

namespace {
// The builder made last; the constructor sets it and the destructor clears it, so get() returns
// null while there is none.
EngineBuilder* g_builder = nullptr;

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

void log(const std::string& s) { Engine::instance().log.line(s); }

void alert() { Engine::instance().audio.play(sound::kAttention); }

// Picks the texts by the same stageFunc order as currentList(), since ViewFunctionStage() pairs
// text i with function i. A change of order in one needs the same change in the other.
const std::vector<stringShop>& listTexts(int stageFunc) {
  const Lang& l = L();
  return stageFunc == 0 ? l.funcDisain : stageFunc == 1 ? l.funcSound : l.funcTexnol;
}

// The level gained from the chosen functions of one list; an array shorter than its list counts
// only the functions it holds.
float levelOf(const Bools& chosen, const std::vector<FuncBloc>& list) {
  // Sums engineLevel over the chosen entries: with {true, false, true} and levels 0.5, 1 and 0.25
  // the result is 0.75. An empty array gives 0.
  float lvl = 0;
  for (std::size_t i = 0; i < chosen.size() && i < list.size(); ++i)
    if (chosen[i]) lvl += list[i].engineLevel;
  return lvl;
}
}  // namespace

EngineBuilder* EngineBuilder::get() { return g_builder; }

// Wires the widgets by address: parents point at members of this object, and the operations
// capture this. The builder therefore has to stay where it was constructed.
EngineBuilder::EngineBuilder() {
  g_builder = this;
  auto& e = Engine::instance();
  const ui::Panel* tab = nullptr;
  // The panels hang under the second studio page if the tabs exist by now; with no tabs their
  // parent stays null.
  if (auto* tabs = StudioTabs::get()) tab = &tabs->studioPages[1];
  ViewPanel.parent = CreatPanel.parent = tab;
  ViewPanel.active = true;
  for (int i = 0; i < kSlots; ++i) {
    auto& b = engineBlocks[static_cast<std::size_t>(i)];
    b.block.parent = &ViewPanel;
    for (auto& t : b.texts) t.parent = &b.block;
    b.icon.parent = b.giveUp.parent = &b.block;
    b.icon.set = "engine";
    // The slot number travels as text in args and comes back as the int of pressEngine(), so block
    // i asks about slot i.
    b.giveUp.op = "StudioScript.PressEngien", b.giveUp.args = {std::to_string(i)};
  }
  CreatNewEng.parent = &ViewPanel;
  CreatNewEng.op = "StudioScript.ChangeStageCreatEngien";
  for (auto& p : CreatParametr) p.parent = &CreatPanel;
  for (auto& m : BallsShapka) m.parent = &CreatPanel, m.set = "select", m.sprite = BallClose;
  for (int i = 0; i < kIcons; ++i) {
    auto& b = IconButtons[static_cast<std::size_t>(i)];
    b.button.parent = b.picture.parent = &CreatParametr[0];
    b.button.op = "StudioScript.SetIcon", b.button.args = {std::to_string(i)};
    b.picture.set = "engine", b.picture.sprite = engineSprites[static_cast<std::size_t>(i)];
  }
  NameField.parent = TrueNameButton.parent = &CreatParametr[1];
  NameField.op = "StudioScript.SetName";
  NameField.charLimit = 24;  // as long as a game's title
  TrueNameButton.op = "StudioScript.TrueName";
  ParentFunction.parent = &CreatParametr[2];
  ParentFunction.active = true;
  ConfigureButton.parent = &CreatParametr[2];
  ConfigureButton.op = "StudioScript.ConfigureStage";
  CloseButton.parent = chosenIconImage.parent = MoneyCreat.parent = &CreatPanel;
  billPlan.parent = researchPointsShort.parent = &CreatPanel;
  starsNote.parent = &ViewPanel;
  CloseButton.op = "StudioScript.ClosePanelEngien";
  chosenIconImage.set = "engine";
  chosenIconImage.active = false;
  // The rows' widgets sit in the inspection table by address: they must never move.
  PoolFunction.reserve(kMaxFunctionRows);

  // The names are what buttons and scripts call, and some lead to a differently named method.
  // ViewFunctionStage goes to redrawFunctions(), because calling the plain method from outside
  // would clear the choices and leave their prices in the bill.
  opsToken_ =
      OpsScope(e.ops)
          .add("StudioScript.ViewPanelEngien", [this] { viewEngines(); })
          .add("StudioScript.ClosePanelEngien", [this] { closeEngines(); })
          .add("StudioScript.ChangeStageCreatEngien", [this] { startNewEngine(); })
          .add("StudioScript.SetIcon", [this](int id) { SetIcon(id); })
          .add("StudioScript.SetName", [this](std::string n) { SetName(n); })
          .add("StudioScript.TrueName", [this] { TrueName(); })
          .add("StudioScript.ViewFunctionStage", [this] { redrawFunctions(); })
          .add("StudioScript.SelectFunctionStage", [this](int id) { SelectFunctionStage(id); })
          .add("StudioScript.ConfigureStage", [this] { ConfigureStage(); })
          .add("StudioScript.CloseCreatEngien", [this] { finishEngine(); })
          .add("StudioScript.ViewMoney", [this] { ViewMoney(); })
          .add("StudioScript.PressEngien", [this](int id) { pressEngine(id); })
          .add("StudioScript.DeletEngien", [this] { deleteEngine(); })
          .done();
}

EngineBuilder::~EngineBuilder() {
  // Clears the pointer only if it is still this builder's: when a second one has been constructed
  // meanwhile, destroying the first must not hide it.
  if (g_builder == this) g_builder = nullptr;
}

// Enters the members under the studio's own names, which can differ from the C++ ones:
// researchStage is listed as siencesStage, engineInProgress as EngienCreat. Renaming a member is
// harmless here, while changing a string changes the name it is looked up by.
void EngineBuilder::bind(Inspector& t) {
  table_ = &t;
  t.field("EngienCreat", engineInProgress)
      .field("Stage", Stage)
      .field("stageFunc", stageFunc)
      .field("FuncArray", FuncArray)
      .field("moneyStage", moneyStage)
      .field("siencesStage", researchStage)
      .field("idEngienPress", engineAskedAbout)
      .widget("CreatNewEng", CreatNewEng)
      .widget("ViewPanel", ViewPanel)
      .widget("CreatPanel", CreatPanel)
      .widget("NameField", NameField)
      .widget("TrueNameButton", TrueNameButton)
      .widget("ConfigureButton", ConfigureButton)
      .widget("CloseButton", CloseButton)
      .widget("EngienCreatIMG", chosenIconImage)
      .widget("MoneyCreat", MoneyCreat)
      .widget("billPlan", billPlan)
      .widget("sienceShort", researchPointsShort)
      .widget("starsNote", starsNote)
      .widget("ParentFunction", ParentFunction);
  for (int i = 0; i < kSlots; ++i) {
    auto& b = engineBlocks[static_cast<std::size_t>(i)];
    // Gives names such as "PanelBlocEngien[3]", and below it "PanelBlocEngien[3].giveUp" and
    // "PanelBlocEngien[3].texts[2]".
    const std::string n = "PanelBlocEngien" + idx(i);
    t.widget(n, b.block).widget(n + ".icon", b.icon).widget(n + ".giveUp", b.giveUp);
    for (int k = 0; k < 5; ++k)
      t.widget(n + ".texts" + idx(k), b.texts[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < 3; ++k) {
    t.widget("CreatParametr" + idx(k), CreatParametr[static_cast<std::size_t>(k)])
        .widget("BallsShapka" + idx(k), BallsShapka[static_cast<std::size_t>(k)]);
  }
  for (int i = 0; i < kIcons; ++i) {
    auto& b = IconButtons[static_cast<std::size_t>(i)];
    t.widget("IconButtons" + idx(i), b.button)
        .widget("IconButtons" + idx(i) + ".picture", b.picture);
  }
  // Covers just the rows that exist already. Rows made later enter themselves through table_ in
  // ViewFunctionStage(), so each row is listed whichever comes first.
  for (std::size_t i = 0; i < PoolFunction.size(); ++i) {
    const std::string n = "PoolFunction" + idx(static_cast<int>(i));
    t.widget(n + ".text", PoolFunction[i].text)
        .widget(n + ".image", PoolFunction[i].image)
        .widget(n + ".button", PoolFunction[i].button);
  }
}

// CreatPanel has to be tested too: backToList() hides the panel but leaves the last page's own
// flag set, so the page alone would still seem open after the builder is left.
bool EngineBuilder::onPage(int k) const {
  return CreatPanel.active && k >= 0 && k < 3 && CreatParametr[static_cast<std::size_t>(k)].active;
}

int EngineBuilder::freeSlot() const {
  const auto& slots = SV().engines;
  // Stops at the shorter of the saved list and kSlots. Gaps are filled first: with slots 0, 1 and
  // 3 occupied the answer is 2.
  for (int i = 0; i < static_cast<int>(slots.size()) && i < kSlots; ++i)
    if (!slots[static_cast<std::size_t>(i)].occupied) return i;
  return -1;
}

// ---- builder steps ---------------------------------------------------------------------------

void EngineBuilder::startNewEngine() {
  if (!studioOpen("ChangeStageCreatEngien")) return;
  // The button only starts a new engine; the later steps are entered by their own confirms, so a
  // repeated call cannot add a step's price twice.
  if (Stage != 0) {
    log("StudioScript.ChangeStageCreatEngien: the builder is at step " + std::to_string(Stage) +
        ", ignored");
    return;
  }
  if (freeSlot() < 0) {
    log("StudioScript.ChangeStageCreatEngien: all " + std::to_string(kSlots) +
        " engine slots are taken, ignored");
    return;
  }
  enterStep();
}

// Callers set Stage first, and each entry to step 1 or 2 adds that step's price, so it must run
// once per step. The bill then goes 4,500, 9,900, 12,300 before any function is chosen.
void EngineBuilder::enterStep() {
  for (auto& p : CreatParametr) p.active = false;
  switch (Stage) {
    case 0:
      engineInProgress.Default();
      // Assigned, not added: starting again while still at step 0 leaves the bill at 4,500 instead
      // of doubling it, and drops what an abandoned engine had run up.
      moneyStage = kIconStepPrice;
      researchStage = 0;
      chosenIconImage.active = false;
      ViewPanel.active = false;
      CreatPanel.active = true;
      break;
    case 1:
      chosenIconImage.active = true;
      // Indexes without a check of its own; SetIcon() has tested the id against kIcons before it
      // moves the builder to this step.
      chosenIconImage.sprite = engineSprites[static_cast<std::size_t>(engineInProgress.idIcon)];
      NameField.text = engineInProgress.name;
      moneyStage += kNameStepPrice;
      break;
    default:
      // The functions begin with the design list. This has to be set before ViewFunctionStage()
      // below, which draws whichever list stageFunc names.
      stageFunc = 0;
      moneyStage += kFunctionStepPrice;
      break;
  }
  CreatParametr[static_cast<std::size_t>(Stage)].active = true;
  if (Stage == 2) ViewFunctionStage();
  // Comes after the price was added, and after Stage was set, because the split between steps and
  // functions in ViewMoney() depends on both agreeing.
  ViewMoney();
  // Marks only the step just entered. Marks of earlier steps stay on until backToList() resets all
  // three.
  BallsShapka[static_cast<std::size_t>(Stage)].sprite = BallsSprite;
}

void EngineBuilder::SetIcon(int id) {
  if (!studioOpen("SetIcon")) return;
  if (id < 0 || id >= kIcons) {
    log("StudioScript.SetIcon: no icon " + std::to_string(id) + " (0.." +
        std::to_string(kIcons - 1) + "), ignored");
    return;
  }
  // A second icon press after the page has changed is refused here; otherwise it would enter step
  // 1 again and add the name price twice.
  if (!onPage(0)) {
    log("StudioScript.SetIcon: the icon page is not open, ignored");
    return;
  }
  engineInProgress.idIcon = id;
  Stage = 1;
  enterStep();
}

void EngineBuilder::SetName(const std::string& Name) {
  if (!studioOpen("SetName")) return;
  if (!onPage(1)) {
    log("StudioScript.SetName: the name page is not open, ignored");
    return;
  }
  engineInProgress.name = Name;
  // Written back to the field so that a name set through the operation, without typing, shows
  // there as well.
  NameField.text = Name;
}

void EngineBuilder::TrueName() {
  if (!studioOpen("TrueName")) return;
  if (!onPage(1)) {
    log("StudioScript.TrueName: the name page is not open, ignored");
    return;
  }
  // The builder stays on the name page with its bill unchanged, so the player can enter a name and
  // confirm again.
  if (engineInProgress.name.empty()) {
    explainRefusal(L().ComfortTexts.EngineNoName);
    alert();
    return;
  }
  Stage = 2;
  enterStep();
}

// ---- functions -------------------------------------------------------------------------------

const std::vector<FuncBloc>& EngineBuilder::currentList() const {
  // Values other than 0 and 1 mean the technology list, the same fallback as in listTexts().
  return stageFunc == 0   ? ZnaniaScript::grafFunc
         : stageFunc == 1 ? ZnaniaScript::soundFunc
                          : ZnaniaScript::techFunction;
}

// Starts the current list with nothing chosen but does not touch the bill. That suits a move to
// the next list, whose predecessor's prices must stay; to redraw the same list, redrawFunctions()
// takes the prices off first.
void EngineBuilder::ViewFunctionStage() {
  if (!studioOpen("ViewFunctionStage")) return;
  for (auto& r : PoolFunction) r.button.active = r.text.active = r.image.active = false;
  const auto& list = currentList();
  // Sized by the whole list, not by the rows shown, because finishEngine() compares the stored
  // technology choice with the full list's size.
  FuncArray.assign(list.size(), false);
  const auto& names = listTexts(stageFunc);
  const auto& tx = L().EngineTexts;
  const int lvl = SV().LVL;
  const std::size_t rows = std::min(list.size(), static_cast<std::size_t>(kMaxFunctionRows));
  for (std::size_t i = 0; i < rows; ++i) {
    // Rows are kept and reused from list to list: if the first list needs 6 and the next 8, only
    // two are made. Those a shorter list does not need stay hidden by the loop at the top.
    while (PoolFunction.size() <= i) {
      PoolFunction.emplace_back();
      auto& r = PoolFunction.back();
      const int at = static_cast<int>(PoolFunction.size()) - 1;
      r.text.parent = r.image.parent = r.button.parent = &ParentFunction;
      r.image.set = "select";
      r.button.op = "StudioScript.SelectFunctionStage", r.button.args = {std::to_string(at)};
      // Without a table yet, the row is left for bind() to enter.
      if (table_) {
        const std::string n = "PoolFunction" + idx(at);
        table_->widget(n + ".text", r.text)
            .widget(n + ".image", r.image)
            .widget(n + ".button", r.button);
      }
    }
    auto& r = PoolFunction[i];
    const FuncBloc& f = list[i];
    const std::string& name = itemAt(names, static_cast<int>(i)).name;
    r.button.active = r.text.active = r.image.active = true;
    r.image.sprite = MiniIndi::isSelect[0];
    // A function above the player's level cannot be chosen: its row says so by not answering.
    r.button.interactable = lvl >= f.unlocLVL;
    // A locked technology function shows its name with the level it needs; a locked design or
    // sound function shows the level alone.
    if (lvl < f.unlocLVL)
      r.text.text = stageFunc == 2
                        ? fillIn(tx.FunctionLockedNamed,
                                 {{"name", name}, {"lvl", std::to_string(f.unlocLVL)}})
                        : fillIn(tx.FunctionLocked, {{"lvl", std::to_string(f.unlocLVL)}});
    else
      r.text.text = fillIn(tx.FunctionRow, {{"name", name},
                                            {"money", std::to_string(f.engineCost)},
                                            {"sience", std::to_string(f.researchCost)}});
  }
}

void EngineBuilder::redrawFunctions() {
  if (!studioOpen("ViewFunctionStage")) return;
  if (!onPage(2)) {
    log("StudioScript.ViewFunctionStage: the function page is not open, ignored");
    return;
  }
  // Drawing the list anew drops its choices: their prices leave the bill with them.
  const auto& list = currentList();
  // Must run before ViewFunctionStage(), which clears FuncArray and with it the record of what was
  // charged. With one function of 300 chosen, a bill of 12,600 returns to 12,300.
  for (std::size_t i = 0; i < FuncArray.size() && i < list.size(); ++i)
    if (FuncArray[i]) moneyStage -= list[i].engineCost, researchStage -= list[i].researchCost;
  ViewFunctionStage();
  ViewMoney();
}

void EngineBuilder::SelectFunctionStage(int id) {
  if (!studioOpen("SelectFunctionStage")) return;
  if (!onPage(2)) {
    log("StudioScript.SelectFunctionStage: the function page is not open, ignored");
    return;
  }
  const auto& list = currentList();
  // Three sizes bound the id: the choice array, the rows made so far and the list itself, as all
  // three are indexed with it or depend on it below.
  if (id < 0 || id >= static_cast<int>(FuncArray.size()) ||
      id >= static_cast<int>(PoolFunction.size()) || id >= static_cast<int>(list.size())) {
    log("StudioScript.SelectFunctionStage: no function " + std::to_string(id) +
        " in this list, ignored");
    return;
  }
  const auto i = static_cast<std::size_t>(id);
  const FuncBloc& f = list[i];
  // Taking a function back subtracts exactly what choosing it added, and asks for no level.
  if (FuncArray[i]) {
    moneyStage -= f.engineCost;
    researchStage -= f.researchCost;
    FuncArray[i] = false;
    PoolFunction[i].image.sprite = MiniIndi::isSelect[0];
  } else if (SV().LVL >= f.unlocLVL) {
    // The level is tested here as well as on the button, since the operation can be called without
    // it. A locked function changes neither the choice nor the bill.
    moneyStage += f.engineCost;
    researchStage += f.researchCost;
    FuncArray[i] = true;
    PoolFunction[i].image.sprite = MiniIndi::isSelect[1];
  }
  ViewMoney();
}

bool EngineBuilder::chekStageFunc() const {
  // Sees only the list on screen, because FuncArray is cleared for each new list. Every list
  // therefore needs at least one function of its own.
  return std::any_of(FuncArray.begin(), FuncArray.end(), [](Bool b) { return b.value; });
}

void EngineBuilder::ConfigureStage() {
  if (!studioOpen("ConfigureStage")) return;
  if (!onPage(2)) {
    log("StudioScript.ConfigureStage: the function page is not open, ignored");
    return;
  }
  if (!chekStageFunc()) {
    explainRefusal(L().ComfortTexts.EngineNoFunction);
    alert();
    return;
  }
  switch (stageFunc) {
    case 0:
      // The choice is copied before ViewFunctionStage() clears FuncArray; the other way round, an
      // empty choice would be stored.
      engineInProgress.designFunctions = FuncArray;
      stageFunc = 1;
      ViewFunctionStage();
      break;
    case 1:
      engineInProgress.soundFunctions = FuncArray;
      stageFunc = 2;
      ViewFunctionStage();
      break;
    default:
      engineInProgress.techFunctions = FuncArray;
      finishEngine();
      break;
  }
}

// ---- storing ---------------------------------------------------------------------------------

void EngineBuilder::finishEngine() {
  if (!studioOpen("CloseCreatEngien")) return;
  // Only the technology list's confirm gets here with a whole engine; a bare call would store
  // an engine without functions.
  if (!onPage(2) || stageFunc != 2 ||
      engineInProgress.techFunctions.size() != ZnaniaScript::techFunction.size()) {
    log("StudioScript.CloseCreatEngien: no finished engine to store, ignored");
    return;
  }
  Save& sv = SV();
  const Lang& l = L();
  // Having exactly the points needed is enough. On a refusal the builder stays open with choices
  // and bill intact, so the player can drop functions and confirm again.
  if (sv.researchPoints < researchStage) {
    PushSent::instance().SetNews(NewsKind::Message, "", l.EngineTexts.NoSience, 0, 1, 0.0f, 0);
    return;
  }
  // Looked up before anything is paid, so a full list costs the player nothing.
  const int slot = freeSlot();
  if (slot < 0) {
    log("StudioScript.CloseCreatEngien: all " + std::to_string(kSlots) +
        " engine slots are taken, nothing built");
    return;
  }
  // Adds the three lists' gains to the level the engine started with: from 1, gains of 0.5, 0.25
  // and 1 give 2.75.
  const float lvl = engineInProgress.lvl +
                    levelOf(engineInProgress.designFunctions, ZnaniaScript::grafFunc) +
                    levelOf(engineInProgress.soundFunctions, ZnaniaScript::soundFunc) +
                    levelOf(engineInProgress.techFunctions, ZnaniaScript::techFunction);
  // The function arrays go in as technology, design, sound, not in the order they were chosen.
  // They share one type, so a swap would compile unnoticed.
  sv.engines[static_cast<std::size_t>(slot)] = EngineParams(
      engineInProgress.idIcon, engineInProgress.name, engineInProgress.techFunctions,
      engineInProgress.designFunctions, engineInProgress.soundFunctions, moneyStage, lvl);
  // Runs after the slot is filled, so the redrawn list already has the new engine's block. It
  // resets Stage but not moneyStage or researchStage, which the payment below still needs.
  backToList();
  sv.researchPoints -= researchStage;
  PlayerStats::instance().ChangeMoney(true, moneyStage);
  PushSent::instance().SetSMS(
      l.EngineTexts.BankName, l.EngineTexts.BankCharge,
      fillIn(l.EngineTexts.BankAmount, {{"money", std::to_string(moneyStage)}}), 0, 5.0f);
}

void EngineBuilder::ViewMoney() {
  MoneyCreat.text = fillIn(L().EngineTexts.Bill, {{"money", std::to_string(moneyStage)},
                                                  {"sience", std::to_string(researchStage)}});
  // The whole bill from the first step on: the steps still ahead are counted already.
  constexpr int kBase = kIconStepPrice + kNameStepPrice + kFunctionStepPrice;
  // The steps charged so far, by Stage: 4,500, 9,900 or 12,300. What the bill holds beyond that is
  // the price of functions.
  const int paidSteps =
      kIconStepPrice + (Stage >= 1 ? kNameStepPrice : 0) + (Stage >= 2 ? kFunctionStepPrice : 0);
  const int functions = moneyStage - paidSteps;
  const int have = SV().researchPoints;
  const auto& t = L().ComfortTexts;
  // On the name page a bill of 9,900 gives functions 0 and total 12,300; on the function page a
  // bill of 13,300 gives functions 1,000 and total 13,300.
  billPlan.text = fillIn(t.EnginePlan, {{"total", std::to_string(kBase + functions)},
                                        {"base", std::to_string(kBase)},
                                        {"functions", std::to_string(functions)},
                                        {"sience", std::to_string(researchStage)},
                                        {"have", std::to_string(have)}});
  // Uses the same limit as finishEngine(): needing 30 with 30 held shows nothing, while 20 held
  // shows 10 missing.
  researchPointsShort.active = researchStage > have;
  if (researchPointsShort.active)
    researchPointsShort.text =
        fillIn(t.EngineShort, {{"missing", std::to_string(researchStage - have)}});
}

}  // namespace pf
