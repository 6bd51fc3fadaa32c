#include "autoplay_bot.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/reliz_game_script.h"
#include "production/concept_game.h"
#include "production/mini_game.h"
#include "production/mini_indi.h"
#include "production/znania.h"
#include "shop/shop_script.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/epilogue.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {

namespace {
Save& sv() { return PlayerSaves::instance().sv; }

// What a worker brings to the studio, as the card shows it.
int worth(const WorkerParametr& w) { return w.design + w.tech + w.Speed; }
}  // namespace

Bot::Bot(Engine& e, BotPolicy policy)
    : engine_(e), policy_(std::move(policy)), dice_(policy_.seed * 0x9E3779B97F4A7C15ULL + 17) {}

void Bot::bought(const char* what) { lastPurchase[what] = today(); }

// A contract ends paid (the freelance earnings grow) or fined; the bot counts which, and where.
void Bot::watchContract() {
  const Save& s = sv();
  if (s.isFreelance && !onContract_) {
    onContract_ = true;
    contractInStudio_ = s.isStudio;
    contractPaidBefore_ = s.statsPlayer.freelanceMoney;
  } else if (!s.isFreelance && onContract_) {
    onContract_ = false;
    const bool paid = s.statsPlayer.freelanceMoney > contractPaidBefore_;
    ++(paid ? n.contractsDone : n.contractsFailed);
    if (contractInStudio_) {
      ++n.studioContracts;
      if (!paid) ++n.studioContractsFailed;
    }
  }
}

bool Bot::press(const ui::Button& b) {
  if (engine_.ops.press(b) != ui::PressResult::Pressed) return false;
  // A press that asks first is confirmed, as the player who chose it would.
  if (engine_.ops.confirmation.card.visible() &&
      engine_.ops.press(engine_.ops.confirmation.yes) != ui::PressResult::Pressed)
    return false;
  ++n.presses;
  return true;
}

bool Bot::call(const std::string& op, const std::string& arg) {
  const bool ok =
      engine_.ops.call(op, arg.empty() ? std::vector<std::string>{} : std::vector<std::string>{arg})
          .ok;
  if (ok) ++n.presses;
  return ok;
}

int Bot::today() const { return sv().day + 100 * sv().month + 10000 * sv().year; }

void Bot::act() {
  watchContract();
  if (playMiniGame() || followTutorial() || openCards() || answerNews() || runStage() || release())
    return;
  // The career's epilogue (December 2017): read, and the career goes on.
  if (auto* e = Epilogue::get(); e && e->shown) {
    press(e->goOnButton);
    return;
  }
  // The creation tutorial ended over the concept it opened with, which keeps the game paused:
  // the bot closes it and draws its concept again tomorrow.
  if (auto* c = ConceptGame::get(); c && c->ParentGB.visible()) {
    press(c->closeButton);
    return;
  }
  if (ToolBox::pauseBool) return;  // something the bot does not know holds the game
  if (today() != lastDay_) {
    lastDay_ = today();
    daily();
  }
  if (startGame()) return;
  takeContract();
}

// The debugging console: the button holding the line's key word. The player-like bot lets one
// console in four run out, as a player who misses a word does.
bool Bot::playMiniGame() {
  auto* mg = MiniGame::get();
  if (!mg || !mg->gamemini) {
    inMiniGame_ = false;
    return false;
  }
  if (!inMiniGame_) {
    inMiniGame_ = true;
    losingMiniGame_ = policy_.playerLike && dice_() % 4 == 0;
    if (losingMiniGame_) ++n.miniGamesLost;
  }
  if (losingMiniGame_) return true;
  const auto i = static_cast<std::size_t>(std::clamp(mg->idBttn, 0, MiniGame::kButtons - 1));
  press(mg->PressButtons[i]);
  return true;
}

// A tutorial reads through: the studio's name where it asks for one, then next to the end.
bool Bot::followTutorial() {
  auto* t = Tutors::get();
  if (!t || t->running < Tutors::Creat || t->running > Tutors::Studio) return false;
  if (t->running == Tutors::Studio && t->NameStudio.empty() && t->studioNameField.visible())
    engine_.ops.call(t->studioNameField.op, {"Bot Works"});
  press(t->nextButtons[static_cast<std::size_t>(t->running)]);
  return true;
}

// The card view: the best of the three cards onto a free desk, or in place of a weaker worker;
// otherwise the pack is skipped. A worker's own card (never opened by the bot) is closed.
bool Bot::openCards() {
  auto* s = ShopScript::get();
  if (!s || !s->CardParent.visible()) return false;
  if (s->StudioTools.visible()) {
    press(s->CloseCardButton);
    return true;
  }
  if (!s->SelectTools.visible()) return true;  // the pack is still tearing open
  int best = 0;
  for (int i = 1; i < 3; ++i)
    if (worth(s->WorkerCH[static_cast<std::size_t>(i)]) >
        worth(s->WorkerCH[static_cast<std::size_t>(best)]))
      best = i;
  // the front card is WorkerCH[2]; each left turn moves card 0 to the back
  for (int turn = 0; turn < 3 && best != 2; ++turn) {
    if (!press(s->RightCard)) break;
    best = (best + 1) % 3;
  }
  const auto& list = sv().Studio.ListWorker;
  const int places = std::min(s->places(), static_cast<int>(list.size()));
  int desk = -1;
  for (int k = 0; k < places && desk < 0; ++k)
    if (!list[static_cast<std::size_t>(k)].inPlace) desk = k;
  if (desk < 0) {  // every desk taken: only a clearly better worker replaces the weakest
    int weakest = -1;
    for (int k = 0; k < places; ++k)
      if (weakest < 0 ||
          worth(list[static_cast<std::size_t>(k)]) < worth(list[static_cast<std::size_t>(weakest)]))
        weakest = k;
    if (weakest >= 0 &&
        worth(s->WorkerCH[2]) > worth(list[static_cast<std::size_t>(weakest)]) * 5 / 4)
      desk = weakest;
  }
  if (desk < 0) {
    press(s->SkipButton);
    return true;
  }
  if (s->idSelect != desk) press(s->WorkerCardButton[static_cast<std::size_t>(desk)]);
  if (press(s->SureButton))
    ++n.hired;
  else
    press(s->SkipButton);  // the desk would not take the card: never leave the view stuck
  return true;
}

// A news panel whose buttons show: the bank's solution, the free way out of exhaustion, yes to
// the studio once the bank account can carry it and to a licence the bot asked for, close to
// everything read-only and to reviews.
bool Bot::answerNews() {
  auto* p = PushSent::get();
  if (!p || !p->isNews || p->_newpaper.empty()) return false;
  const News& head = p->_newpaper.front();
  if (head.IdPanel < 0 || head.IdPanel > 3) return true;  // a mini-game or a pack is starting
  const int set = head.IdPress;
  if (set < 0 || set > 5 || !p->PressNews[static_cast<std::size_t>(set)].visible()) return true;
  switch (set) {
    case 0:
      press(p->PolKapitDie) || press(p->ReklamaDie);
      break;
    case 1:
      press(p->closeButton);
      break;
    case 2:
      press(p->reviewClose);
      break;
    case 3: {
      bool yes = false;
      if (head.Idact == 0) {
        yes = wantLicence_;
        if (yes) ++n.licences, bought("licence");
        wantLicence_ = false;
      } else if (head.Idact == 1) {
        // the move and the first months of rent and salaries
        ++n.studioOffers;
        yes = policy_.uses("studio") && money() >= Tutors::kStudioPrice + 150000;
      }
      press(yes ? p->buyYes : p->buyNo);
      break;
    }
    case 4:
      press(p->yesNoNo);
      break;
    default:
      press(p->ReklamaCredit);
  }
  return true;
}

// A stage's setup screen: the slider that suits the genre and stage best leads, the others
// follow at a lower share; then next through its pages. The player-like bot knows the best
// slider only from the genre book's hints ("++", then "+"), and leads with the first otherwise.
bool Bot::runStage() {
  auto* m = MiniIndi::get();
  if (!m || !m->StageParent.visible()) return false;
  const Save& s = sv();
  const int genre = std::clamp(s.GameConcept.genreId, 0, 5);
  const int stage = std::clamp(s.CreatGame.Stage - 1, 0, 2);
  int lead = 0;
  if (policy_.playerLike) {
    int hinted = -1;
    for (const char* hint : {"++", "+"})
      for (int c = 0; c < 3 && hinted < 0; ++c)
        if (m->Pluss_TE[static_cast<std::size_t>(c)].text == hint) hinted = c;
    lead = std::max(hinted, 0);
  } else {
    for (int c = 1; c < 3; ++c)
      if (ToolBox::gameSliderRatio[genre][stage][c] > ToolBox::gameSliderRatio[genre][stage][lead])
        lead = c;
  }
  for (int i = 0; i < 3; ++i) {
    const auto& sl = m->sliders[static_cast<std::size_t>(i)];
    if (sl.visible()) call(sl.op, i == lead ? "100" : "40");
  }
  for (int guard = 0; guard < 4 && m->StageParent.visible(); ++guard) {
    // the functions page: every researched function the money easily pays for
    if (policy_.uses("functions") && m->StagePanel[1].visible() && m->stageFunctions()) {
      const auto& list = *m->stageFunctions();
      for (std::size_t i = 0; i < m->PoolFunction.size() && i < list.size(); ++i) {
        const bool chosen = i < m->FuncArray.size() && m->FuncArray[i];
        if (!chosen && 10LL * list[i].costMoney <= money() - m->moneyStage)
          press(m->PoolFunction[i].button);
      }
    }
    if (!press(m->nextButton)) break;
  }
  return true;
}

// Debugged: the release panel and its release button.
bool Bot::release() {
  Save& s = sv();
  if (!s.isGameInDevelopment || s.CreatGame.Stage != 4 || s.CreatGame.bugBalls > 0) return false;
  auto* m = MenuManager::get();
  auto* r = RelizGameScript::get();
  if (!m || !r) return false;
  if (!r->releaseButton.visible()) call("MenuManager.CreatPanel");
  if (!press(r->releaseButton)) return false;
  if (!s.releasedGames.empty()) {  // the rating the panel shows, remembered for the next concept
    const RelizGame& g = s.releasedGames.back();
    pairRating_[g.genreId * 100LL + g.themeId] = g.rate;
  }
  return true;
}

}  // namespace pf
