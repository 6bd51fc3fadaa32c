// The studio controller: its single instance, its tables, and the names the window, the runner
// and the tests reach it by.
#include "studio/studio_script.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "state/player_saves.h"
#include "studio/studio_tabs.h"

namespace pf {

namespace {
// Set by the constructor and cleared by the destructor. It does not own the object, so whoever
// creates the controller also destroys it.
StudioScript* g_studio = nullptr;

std::string idx(int i) { return "[" + std::to_string(i) + "]"; }

std::string pointJson(StudioPoint p) {
  return "{\"x\":" + fields::refTo(p.x).json() + ",\"y\":" + fields::refTo(p.y).json() + "}";
}

// Sprites are numbered consecutively from firstSprite, one per level. building(5, 10, ...) yields
// 10, 11, 12, 13, 14, so level index 3 of building 1 shows sprite 13.
StudioPos building(int levels, int firstSprite, std::vector<StudioPoint> places, StudioPoint radio,
                   StudioPoint gg) {
  StudioPos b;
  for (int l = 0; l < levels; ++l) b.StudioSprite.push_back(firstSprite + l);
  b.Worker = std::move(places);
  b.RadioPos = radio;
  b.GG = gg;
  b.CenterPos = {0.5f, 0.5f};
  return b;
}
}  // namespace

// The outer index is Studio.Number and the row index is Studio.Stage. levels() takes the level
// count from the number of rows (1, 5 and 5), so a row added here needs a matching level count in
// the building() calls of the constructor.
const std::array<std::vector<StudioScript::StageRow>, StudioScript::kBuildings>
    StudioScript::FanAndMoneyStage = {{
        {{50000, 450000}},
        {{82000, 70000}, {110000, 75000}, {190000, 64000}, {300000, 140000}, {780000, 2500000}},
        {{990000, 300000},
         {1320000, 390000},
         {1503000, 2500000},
         {3500000, 10000000},
         {3500000, 10000000}},
    }};

// For callers that cannot work without the controller: the assert stops a debug build when none
// exists. Use get() where a null result can be handled.
StudioScript& StudioScript::instance() {
  assert(g_studio);
  return *g_studio;
}
StudioScript* StudioScript::get() { return g_studio; }

// The timers start at 0, so a place's first attempt is due as soon as production runs for it, and
// the ball cursors start at slot 0. The lambdas registered below capture this, so the object must
// stay at one address for as long as they can be called.
StudioScript::StudioScript(const ui::Panel* view)
    : freelanceTechDelta(kPlaces),
      freelanceDesignDelta(kPlaces),
      gameTechDelta(kPlaces),
      gameDesignDelta(kPlaces),
      gameBugDelta(kPlaces),
      NumT(kPlaces),
      NumD(kPlaces),
      NumB(kPlaces) {
  g_studio = this;
  // A garage with two desks, an office of five, a floor of eight (a row of four, twice).
  Studios[0] = building(1, 0, {{0.30f, 0.55f}, {0.62f, 0.55f}}, {0.85f, 0.30f}, {0.46f, 0.80f});
  Studios[1] = building(
      5, 10, {{0.18f, 0.45f}, {0.50f, 0.45f}, {0.82f, 0.45f}, {0.30f, 0.65f}, {0.70f, 0.65f}},
      {0.90f, 0.22f}, {0.50f, 0.85f});
  Studios[2] = building(5, 20,
                        {{0.14f, 0.40f},
                         {0.38f, 0.40f},
                         {0.62f, 0.40f},
                         {0.86f, 0.40f},
                         {0.14f, 0.62f},
                         {0.38f, 0.62f},
                         {0.62f, 0.62f},
                         {0.86f, 0.62f}},
                        {0.92f, 0.18f}, {0.50f, 0.86f});
  bindWidgets(view);
  bindBalls();
  auto& e = Engine::instance();
  opsToken_ =
      OpsScope(e.ops)
          .add("StudioScript.SelectWorkerInStudio", [this](int id) { SelectWorkerInStudio(id); })
          .add("StudioScript.RemoveWorkerInStudio", [this] { RemoveWorkerInStudio(); })
          .add("StudioScript.ViewStudioPanel", [this] { ViewStudioPanel(); })
          .add("StudioScript.UnlockZdanieLVL", [this] { UnlockZdanieLVL(); })
          .add("StudioScript.UpdateStudio", [this] { UpdateStudio(); })
          .add("StudioScript.UpdateWorker", [this] { UpdateWorker(); })
          .add("StudioScript.UpdateGG", [this] { UpdateGG(); })
          .done();
  engines.bind(table_);
  catalogToken_ = e.catalog.add("StudioScript", &table_);
  // The step runs on every frame and decides for itself whether there is work: it returns early
  // when the game is paused or inactive, or there is no studio.
  frameToken_ = e.loop.onFrame(FrameSlot::StaffBalls, [this](const Frame&) { productionStep(); });
}

// The pointer is cleared only if it still refers to this object, so destroying an older controller
// after a newer one was built leaves the newer one reachable.
StudioScript::~StudioScript() {
  if (g_studio == this) g_studio = nullptr;
}

// An out-of-range building number is clamped, so a saved 7 is treated as building 2. The result is
// the building's capacity, not the length of ListWorker, which is why the staff loops take the
// smaller of the two.
int StudioScript::places() const {
  return ColPlaceWorker[static_cast<std::size_t>(std::clamp(SV().Studio.Number, 0, 2))];
}

int StudioScript::levels() const {
  return static_cast<int>(
      FanAndMoneyStage[static_cast<std::size_t>(std::clamp(SV().Studio.Number, 0, 2))].size());
}

// Stage counts from 0, so building 2 with its five rows is finished at Stage 4. Using >= makes
// values beyond the end count as finished too.
bool StudioScript::atLastLevel() const {
  const auto& st = SV().Studio;
  return st.Number >= kBuildings - 1 && st.Stage >= levels() - 1;
}

// Guard for operations that need a studio: the caller returns on false, and op serves only to name
// the refused call in the log.
bool studioOpen(const char* op) {
  if (SV().isStudio) return true;
  Engine::instance().log.line(std::string("StudioScript.") + op + ": no studio yet, ignored");
  return false;
}

// Checks the id against both the fixed per-place arrays and the saved list, since callers index
// both with it. It does not check the current building's capacity or whether the place is
// occupied; SelectWorkerInStudio tests those itself.
bool StudioScript::placeOk(int id, const char* op) const {
  if (id >= 0 && id < kPlaces && id < static_cast<int>(SV().Studio.ListWorker.size())) return true;
  Engine::instance().log.line(std::string("StudioScript.") + op + ": no work place " +
                              std::to_string(id));
  return false;
}

void StudioScript::bindWidgets(const ui::Panel* view) {
  const ui::Panel* tab = nullptr;
  // The building tab's widgets hang on the first studio page, so StudioTabs must be constructed
  // before this controller; otherwise tab stays null and they are bound without a parent.
  if (auto* tabs = StudioTabs::get()) tab = &tabs->studioPages[0];
  StudioImg.parent = view;
  Radio.set = "radio", Radio.parent = view;
  GGobj.obj.active = true, GGobj.obj.parent = view;
  GGobj.energy.parent = &GGobj.obj;
  GGobj.ballsPanel.active = true, GGobj.ballsPanel.parent = &GGobj.obj;
  table_.widget("StudioImg", StudioImg)
      .widget("Radio", Radio)
      .computed("RadioPos", [this] { return pointJson(RadioAt); })
      .widget("GGobj", GGobj.obj)
      .widget("GGobj.energy", GGobj.energy)
      .widget("GGobj.SharPannel", GGobj.ballsPanel)
      .computed("GGobj.pos", [this] { return pointJson(GGobj.pos); });
  for (int k = 0; k < kPlaces; ++k) {
    auto& f = Workerobj[static_cast<std::size_t>(k)];
    f.obj.parent = view;
    f.fon.parent = &f.obj;
    f.name.parent = &f.obj;
    f.face.set = "worker_m", f.face.parent = &f.obj;
    f.energy.parent = &f.obj;
    f.button.parent = &f.obj;
    // Each button carries its own place index as the argument, so pressing figure 3 calls
    // SelectWorkerInStudio(3).
    f.button.op = "StudioScript.SelectWorkerInStudio", f.button.args = {std::to_string(k)};
    f.ballsPanel.active = true, f.ballsPanel.parent = &f.obj;
    const std::string n = "Workerobj" + idx(k);
    // Here f is a reference, so the [&f] capture below refers to the Workerobj element itself and
    // stays valid after the loop iteration ends.
    table_.widget(n, f.obj)
        .widget(n + ".fon", f.fon)
        .widget(n + ".name", f.name)
        .widget(n + ".face", f.face)
        .widget(n + ".energy", f.energy)
        .widget(n + ".button", f.button)
        .widget(n + ".SharPannel", f.ballsPanel)
        .computed(n + ".pos", [&f] { return pointJson(f.pos); });
  }
  StudioInf[0].parent = StudioZdanie.parent = StudioUpdate.parent = tab;
  StudioUpdate.op = "StudioScript.UnlockZdanieLVL";
  table_.widget("StudioInf[0]", StudioInf[0])
      .widget("StudioZdanie", StudioZdanie)
      .widget("StudioUpdate", StudioUpdate);
  for (int b = 0; b < kBuildings; ++b) {
    auto& img = StudioZdanieImg[static_cast<std::size_t>(b)];
    img.sprite = b, img.parent = tab;
    table_.widget("StudioZdanieImg" + idx(b), img);
  }
  for (int i = 0; i < 2; ++i) {
    const auto s = static_cast<std::size_t>(i);
    StudioZdanieTE[s].parent = tab;
    StudioimgGraf[s].parent = tab;
    table_.widget("StudioZdanieTE" + idx(i), StudioZdanieTE[s])
        .widget("StudioimgGraf" + idx(i), StudioimgGraf[s]);
  }
  // The keys are separate from the member names, so renaming a member must leave its key alone.
  // The last two entries are written out as text, so a change to ColPlaceWorker or studioBillsCost
  // has to be repeated here.
  table_.field("idWorker", idWorker)
      .field("frillanceDeltaTexnol", freelanceTechDelta)
      .field("frillanceDeltaDisain", freelanceDesignDelta)
      .field("creatgameDeltaTexnol", gameTechDelta)
      .field("creatgameDeltaDisain", gameDesignDelta)
      .field("creatgameDelatBag", gameBugDelta)
      .field("NumT", NumT)
      .field("NumD", NumD)
      .field("NumB", NumB)
      .field("deltaUpdate", deltaUpdate)
      .computed("ColPlaceWorker", [] { return std::string("[2,5,8]"); })
      .computed("CoastStudioComunal", [] { return std::string("[4600,14300,25000]"); });
}

void StudioScript::bindBalls() {
  static const char* clips[3] = {"TexnolBall", "DisainBall", "BagBall"};
  // Only clips whose length is still 0 receive 1.0; a length set earlier is kept. ball() returns
  // the clip length as the delay before the counters refresh.
  auto& lengths = Engine::instance().clips;
  for (const char* c : clips)
    if (lengths.length(c) == 0) lengths.set(c, 1.0f);
  // All the arrays here share one order: 0 technology, 1 design, 2 bug. ball() and mirrorBall()
  // pick their pools by the same numbers, so reordering one array alone would give balls the wrong
  // clip or name.
  std::array<PlacePool, kPlaces>* staff[3] = {&techBallPool, &designBallPool, &bugBallPool};
  PlacePool* mirror[3] = {&techBallPoolGG, &designBallPoolGG, &bugBallPoolGG};
  static const char* names[3] = {"SharikPoolTexnol", "SharikPoolDisain", "SharikPoolBag"};
  for (int kind = 0; kind < 3; ++kind) {
    for (int k = 0; k < kPlaces; ++k)
      for (int s = 0; s < kBallSlots; ++s) {
        // The key holds place, then slot: design slot 5 of place 2 is SharikPoolDisain[2][5].
        Balls& b = (*staff[kind])[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
        b.clip = clips[kind];
        b.text.parent = &Workerobj[static_cast<std::size_t>(k)].ballsPanel;
        const std::string n = std::string(names[kind]) + idx(k) + idx(s);
        table_.widget(n, b.text).widget(n + ".anim", b.anim);
      }
    // The player's mirrored balls have no place index, so their keys read like
    // SharikPoolDisainGG[5].
    for (int s = 0; s < kBallSlots; ++s) {
      Balls& b = (*mirror[kind])[static_cast<std::size_t>(s)];
      b.clip = clips[kind];
      b.text.parent = &GGobj.ballsPanel;
      const std::string n = std::string(names[kind]) + "GG" + idx(s);
      table_.widget(n, b.text).widget(n + ".anim", b.anim);
    }
  }
}

}  // namespace pf
