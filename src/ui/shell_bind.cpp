// The shell's operations and named widgets, and the life of the tutorial copy.
#include "engine/engine.h"
#include "engine/media.h"
#include "events/push_sent.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {

// Sets up the shell once: parents and operations of the widgets, their starting visibility, their
// names in the table, then the handlers and the frame callback. Most handlers capture this, so the
// manager must stay at its address while the registrations kept in shellOpsToken_ and musicToken_
// last.
void MenuManager::bindShell() {
  auto& e = Engine::instance();
  e.targetFps = 60;
  // switchPlace times itself by this length: the view changes at half of it and the overlay goes
  // at the end, so 0.5 and 1 second with this default. A length of 0 would leave the overlay no
  // time to cover the change. A length already set is kept.
  if (e.clips.length("ChangePanel") == 0) e.clips.set("ChangePanel", 1.0f);
  musicRng_.reseed(
      0x6D75736963ull);  // a fixed stream: the window's track lengths never shift the game's draws

  pauseIndicatorRun.parent = pauseButton.parent = backButton.parent = creatLock.parent = &root;
  pauseButton.op = "MenuManager.PauseGameManual";
  speedButton.parent = &root;
  speedButton.op = "MenuManager.GameSpeed";
  UpdateSpeedButton();
  backButton.op = "MenuManager.BackPanels";
  studioButton.op = "MenuManager.ChangePlace";  // the flat/studio switch
  radioButton.op = "MenuManager.RadioSwitch";
  radioButton.parent = &root;
  musicSwitch.op = "MenuManager.RadioSwitch";
  creatLock.active = false;
  releaseButton.parent = releaseReady.parent = creatReady.parent = &root;
  releaseButton.op = "MenuManager.CreatPanel";
  releaseButton.active = releaseReady.active = creatReady.active = false;
  // Stays active, since SpawnTutors hangs each tutorial copy beneath it.
  ParentTutors.active = true;
  ParentTutors.parent = &root;

  flatScreen.parent = studioScreen.parent = changePanel.parent = &root;
  // The starting state is the flat view with the studio's buttons hidden; viewButtons and
  // switchPlace later set these from isStudio.
  flatScreen.active = true;
  for (auto& b : studioButtons) b.parent = &root, b.active = false;
  studioButtons[0].op = "MenuManager.StudioPanel";
  for (auto& b : knowledgeButtons) b.parent = &root;
  knowledgeButtons[0].op = "MenuManager.ZnaniePanel";
  // No panel is chosen here: refreshStudioPanel activates exactly one of the three, for no studio
  // yet, a studio seen from the flat, or the studio view.
  for (auto& p : paramPanels) p.parent = &root;
  studioLvlText.parent = &root;
  // The assignment replaces the whole list, so another text that should show the studio's name
  // must be added after this. refreshStudioPanel writes through these pointers, so the texts must
  // outlive their place in the list.
  studioNameTexts = {&studioNameText};
  for (auto& a : radioAnimators) a.bools["Disable"] = false;

  table_.widget("pauseIndicatorRun", pauseIndicatorRun)
      .widget("pauseButton", pauseButton)
      .widget("speedButton", speedButton)
      .widget("backButton", backButton)
      .widget("creatLock", creatLock)
      .widget("releaseButton", releaseButton)
      .widget("releaseReady", releaseReady)
      .widget("creatReady", creatReady)
      .widget("radioButton", radioButton)
      .widget("flatScreen", flatScreen)
      .widget("studioScreen", studioScreen)
      .widget("changePanel", changePanel)
      .widget("changePanelAnimator", changePanelAnimator)
      .widget("studioLvlText", studioLvlText)
      .widget("ParentTutors", ParentTutors)
      .field("pauseGameMenu", pauseGameMenu)
      .field("isStudio", isStudio)
      .widgets("studioButtons", studioButtons)
      .widgets("znanieButtons", knowledgeButtons)
      .widgets("paramPanels", paramPanels)
      .widgets("radioAnimators", radioAnimators);
  // Read from the audio whenever asked, so no copy here can go stale.
  table_.computed("track", [] { return std::to_string(Engine::instance().audio.track); });
  table_.computed("trackSet", [] { return std::to_string(Engine::instance().audio.trackSet); });

  // Yes to the studio offer runs openStudioView and not ChangePlace: the save has no studio until
  // the tutorial ends, so ChangePlace would check the money and post the offer again instead of
  // moving in.
  shellOpsToken_ = OpsScope(e.ops)
                       .add("MenuManager.BackPanels", [this] { BackPanels(); })
                       .add("MenuManager.PauseGameManual", [this] { PauseGameManual(); })
                       .add("MenuManager.GameSpeed", [this](int speed) { GameSpeed(speed); })
                       .add("MenuManager.ChangePlace", [this] { ChangePlace(); })
                       .add(PushSent::kStudioYes, [this] { openStudioView(); })
                       .add("MenuManager.RadioSwitch", [this] { RadioSwitch(); })
                       .add("MenuManager.MusicvTutors", [this] { MusicvTutors(); })
                       .add("MenuManager.NewsSound", [&e] { e.audio.play(sound::kNews); })
                       .add("MenuManager.VkGroup", [this] { VkGroup(); })
                       .add("MenuManager.OpenGooglePlay", [this] { OpenGooglePlay(); })
                       .done();
  musicToken_ = e.loop.onFrame(FrameSlot::Screen, [this](const Frame&) {
    musicFrame();
    refreshDevelopButton();
  });
}

// ---- the tutorial copy -----------------------------------------------------------------------

void MenuManager::SpawnTutors() {
  // The old copy must go first. Assigning over it would destroy it on the spot, perhaps inside its
  // own press, and the new copy would be built while the old one was still registered.
  retireTutors();
  tutorCopy_ = std::make_unique<Tutors>(&ParentTutors);
}

// Builds a new copy for each start, so the group and page counters begin at 0 even when the same
// tutorial runs again.
void MenuManager::StartTutorial(int id) {
  SpawnTutors();
  tutorCopy_->StartTutors(id);
}

// Does nothing when no copy is alive, so it may be called twice in a row.
void MenuManager::retireTutors() {
  if (!tutorCopy_) return;
  // The copy may be in the middle of its own press: it stops answering now and is freed once
  // the frame is over.
  tutorCopy_->detach();
  // The move leaves tutorCopy_ empty, ready for a new copy in the same frame. Retired copies go
  // into a list because several can pile up before the frame ends; the first cleanup frees them
  // all and later ones find it empty.
  retiredTutors_.push_back(std::move(tutorCopy_));
  Engine::instance().loop.after(
      0, [this] { retiredTutors_.clear(); }, this);
}

}  // namespace pf
