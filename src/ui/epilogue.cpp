#include "ui/epilogue.h"

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/number_format.h"
#include "player/player_stats.h"
#include "production/mini_game.h"
#include "services/local_platform.h"
#include "services/social_manager.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
Epilogue* g_epilogue = nullptr;

// The player's best on a local leaderboard, or nothing when the platform holds none.
std::optional<std::int64_t> best(LeaderBoardType board) {
  auto& social = SocialManager::instance();
  if (!social.platform().present()) return std::nullopt;
  auto s = social.platform().score(social.GetLeaderboardID(board));
  if (!s) return std::nullopt;
  return s->score;
}
}  // namespace

Epilogue::Epilogue() {
  g_epilogue = this;
  auto& e = Engine::instance();
  card.active = false;
  title.parent = intro.parent = goOnButton.parent = &card;
  for (auto& l : lines) l.parent = &card;
  goOnButton.op = "Epilogue.GoOn";
  table_.widget("card", card)
      .widget("title", title)
      .widget("intro", intro)
      .widget("goOnButton", goOnButton)
      .field("waiting", waiting)
      .field("shown", shown);
  for (int i = 0; i < kLines; ++i)
    table_.widget("lines[" + std::to_string(i) + "]", lines[static_cast<std::size_t>(i)]);
  catalogToken_ = e.catalog.add("Epilogue", &table_);
  opsToken_ = OpsScope(e.ops).add("Epilogue.GoOn", [this] { GoOn(); }).done();
  frameToken_ = e.loop.onFrame(FrameSlot::Screen, [this](const Frame&) { frame(); });
}

Epilogue::~Epilogue() {
  if (g_epilogue == this) g_epilogue = nullptr;
}

Epilogue* Epilogue::get() { return g_epilogue; }

void Epilogue::frame() {
  const Save& sv = SV();
  // The day is noticed as it comes: a career loaded on that day has had its card already. The
  // date's key is written only when the day turns, not every frame.
  const std::array<int, 3> date = {sv.day, sv.month, sv.year};
  if (date != lastDate_) {
    if (dateSeen_ && PushSent::dateKey(sv.day, sv.month, sv.year) == PushSent::NewsTime.back())
      waiting = true;
    lastDate_ = date;
    dateSeen_ = true;
  }
  if (!waiting || shown) return;
  // The article and whatever it brought are read first; a running mini-game ends first.
  if (const PushSent* p = PushSent::get(); p && (p->isNews || !p->_newpaper.empty())) return;
  if (const MiniGame* m = MiniGame::get(); m && m->gamemini) return;
  Show();
}

void Epilogue::Show() {
  const Save& sv = SV();
  const auto& t = L().ComfortTexts;
  waiting = false;
  shown = true;
  card.active = true;
  title.text = t.EpilogueTitle;
  intro.text = t.EpilogueIntro;
  goOnButton.label = t.EpilogueGoOn;
  auto line = [this](Line l) -> std::string& { return lines[static_cast<std::size_t>(l)].text; };
  line(Games) = fillIn(t.EpilogueGames, {{"n", std::to_string(sv.statsPlayer.gamesReleased)}});
  // The best of every game released: those still on sale and those the statistics filed (the
  // history's rows that were never used have no name).
  const RelizGame* top = nullptr;
  for (const auto* list : {&sv.releasedGames, &sv.statsPlayer.IndiList, &sv.statsPlayer.MediumList,
                           &sv.statsPlayer.AAAList})
    for (const RelizGame& g : *list)
      if (!g.nameGame.empty() && (!top || g.rate > top->rate)) top = &g;
  line(Best) = top ? fillIn(t.EpilogueBest, {{"name", top->nameGame},
                                             {"rating", market::formatOneDecimalLead(top->rate)}})
                   : t.EpilogueNoGame;
  // The live balances: the record holds them as of its last write.
  const PlayerStats* stats = PlayerStats::get();
  const std::int64_t money = stats ? stats->Data.Money.value() : sv.money;
  const std::int64_t fans = stats ? stats->Data.Fans.value() : sv.fans;
  line(Money) = fillIn(t.EpilogueMoney, {{"money", std::to_string(money)}});
  line(Fans) = fillIn(t.EpilogueFans, {{"fans", std::to_string(fans)}});
  int staff = 0;
  for (const WorkerParametr& w : sv.Studio.ListWorker) staff += w.inPlace ? 1 : 0;
  line(Studio) = sv.isStudio ? fillIn(t.EpilogueStudio, {{"studio", sv.Studio.Name},
                                                         {"lvl", std::to_string(sv.Studio.LVL)},
                                                         {"staff", std::to_string(staff)}})
                             : t.EpilogueNoStudio;
  const auto richest = best(LeaderBoardType::Money), famous = best(LeaderBoardType::Fans);
  line(Boards) = richest || famous ? fillIn(t.EpilogueBoards,
                                            {{"money", richest ? std::to_string(*richest) : "—"},
                                             {"fans", famous ? std::to_string(*famous) : "—"}})
                                   : t.EpilogueNoBoards;
  ToolBox::PauseAllGame(true);
}

void Epilogue::GoOn() {
  if (!shown) return;
  shown = false;
  card.active = false;
  ToolBox::PauseAllGame(false);
}

}  // namespace pf
