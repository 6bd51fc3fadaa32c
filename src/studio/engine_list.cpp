// The engines tab's list: one block per stored engine, leaving the builder, and giving an engine
// up through a yes/no question in the news queue.
#include <algorithm>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "production/concept_game.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "studio/engine_builder.h"
#include "studio/places.h"

namespace pf {

namespace {
void log(const std::string& s) { Engine::instance().log.line(s); }

bool holdsEngine(int id) {
  const auto& slots = SV().engines;
  return id >= 0 && id < static_cast<int>(slots.size()) &&
         slots[static_cast<std::size_t>(id)].occupied;
}
}  // namespace

void EngineBuilder::viewEngines() {
  if (!studioOpen("ViewPanelEngien")) return;
  starsNote.text = L().ComfortTexts.EngineStars;
  const auto& slots = SV().engines;
  for (int i = 0; i < kSlots; ++i) {
    auto& b = engineBlocks[static_cast<std::size_t>(i)];
    b.block.active = holdsEngine(i);
    if (!b.block.active) continue;
    const EngineParams& eng = slots[static_cast<std::size_t>(i)];
    b.texts[0].text = eng.name;
    b.texts[1].text = ConceptGame::levelText(eng.lvl);
    b.texts[2].text = std::to_string(ConceptGame::functionCount(eng.designFunctions));
    b.texts[3].text = std::to_string(ConceptGame::functionCount(eng.techFunctions));
    b.texts[4].text = std::to_string(ConceptGame::functionCount(eng.soundFunctions));
    // A stored icon outside the set shows the first picture rather than none.
    b.icon.sprite = eng.idIcon >= 0 && eng.idIcon < kIcons
                        ? engineSprites[static_cast<std::size_t>(eng.idIcon)]
                        : engineSprites[0];
    // chosen: the base engine carries the researched functions, so it is not offered for giving
    // up: clearing it would lose them all for a default engine at the next start.
    b.giveUp.active = i != 0;
  }
  CreatNewEng.active = freeSlot() >= 0;
}

void EngineBuilder::backToList() {
  for (auto& m : BallsShapka) m.sprite = BallClose;
  ViewPanel.active = true;
  CreatPanel.active = false;
  Stage = 0;
  viewEngines();
}

void EngineBuilder::closeEngines() {
  if (!studioOpen("ClosePanelEngien")) return;
  backToList();
}

void EngineBuilder::pressEngine(int id) {
  if (!studioOpen("PressEngien")) return;
  if (id < 0 || id >= kSlots || !holdsEngine(id)) {
    log("StudioScript.PressEngien: slot " + std::to_string(id) + " holds no engine, ignored");
    return;
  }
  if (id == 0) {
    log("StudioScript.PressEngien: the base engine cannot be given up, ignored");
    return;
  }
  engineAskedAbout = id;
  const Save& sv = SV();
  PushSent::instance().SetNews(NewsKind::Message, "",
                               fillIn(L().EngineTexts.GiveUp, {{"name", sv.namePlayer}}), 0, 4,
                               0.0f, 0);
}

void EngineBuilder::deleteEngine() {
  if (!studioOpen("DeletEngien")) return;
  // The slot may have changed while the question was open (or a script calls this directly).
  if (engineAskedAbout <= 0 || engineAskedAbout >= kSlots || !holdsEngine(engineAskedAbout)) {
    log("StudioScript.DeletEngien: slot " + std::to_string(engineAskedAbout) +
        " holds no engine that can be given up, ignored");
    return;
  }
  SV().engines[static_cast<std::size_t>(engineAskedAbout)].Default();
  viewEngines();
}

}  // namespace pf
