// What the end of each tutorial does: a new career, the first game, the studio.
#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "player/player_stats.h"
#include "player/times.h"
#include "production/concept_game.h"
#include "production/frilance.h"
#include "services/social_manager.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/menu_manager.h"
#include "ui/tutors.h"

namespace pf {

namespace {
std::string lowerAscii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void Tutors::StartPreset() {
  Save& sv = SV();
  // The record starts over; only what the player chose in the tutorial stays.
  Save fresh;
  fresh.namePlayer = sv.namePlayer;
  fresh.avatarId = sv.avatarId;
  fresh.Default();
  sv = std::move(fresh);
  PlayerSaves::instance().sortThemes();
  sv.tutors[0] = true;
  ToolBox::PauseAllGame(false);
  if (auto* t = Times::get()) t->StartRoutine();  // this time through to the active game
  if (auto* freelance = Frilance::get()) freelance->freelanceDay();  // the first offers
  if (auto* cg = ConceptGame::get()) cg->UpdateProcPlatform();       // the market shares
  auto& push = PushSent::instance();
  push.SetNews(NewsKind::Message, "",
               fillIn(L().Messages.Events.Welcome, {{"name", sv.namePlayer}}), 0, 1, 3.0f, 0);
  PlayerStats::instance().ChangeMoney(false, Securelong(kStartCapital));
  push.SetSMS(L().Messages.Bank.Name, L().Messages.Bank.Deposit,
              "<color=#30B454>+" + std::to_string(kStartCapital) + "</color>", 0, 5.0f);
  // The new career is stored at once, starting capital included: a kill in its first
  // seconds must not send the player back through the tutorial.
  PlayerStats::instance().copyToSave();
  PlayerSaves::instance().store();
}

// The creation tutorial runs over the first concept, which paused the game before it and keeps
// it paused until it closes: ending the tutorial must not start the days beneath the open panel.
void Tutors::CreatPreset() {
  SV().tutors[1] = true;
  const WidgetRef* open = Engine::instance().catalog.widget("ConceptGame.ConceptGamePanel");
  auto* const* panel = open ? std::get_if<ui::Panel*>(open) : nullptr;
  if (!(panel && (*panel)->visible())) ToolBox::PauseAllGame(false);
}

void Tutors::StudioPreset() {
  Save& sv = SV();
  sv.tutors[2] = true;
  sv.isStudio = true;
  // The price stands even if the money dropped since the offer; the balance may go negative.
  PlayerStats::instance().ChangeMoney(true, Securelong(kStudioPrice));
  sv.Studio.Name = NameStudio;
  sv.Studio.daysToBills = 30;
  if (lowerAscii(NameStudio) == kStudioAchievementName)
    SocialManager::instance().SetAchievment(20, 1, false);
  auto* m = MenuManager::get();
  if (m) m->refreshStudioPanel();
  ToolBox::PauseAllGame(false);
  if (auto* shop = ShopScript::get()) shop->PlusCard(true, 0, 1);  // one common pack
}

}  // namespace pf
