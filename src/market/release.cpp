// The end-of-development panel and the release: rating, starting hype, messages, rewards.
#include <algorithm>
#include <cstdio>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/names.h"
#include "market/rating.h"
#include "market/reliz_game_script.h"
#include "player/player_stats.h"
#include "production/mini_indi.h"
#include "production/work_panel.h"
#include "services/social_manager.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

// Sets `count` on every path, so a caller can read it even when the size has no history. The
// returned list still belongs to `st`.
const std::vector<RelizGame>* historyOfSize(const StatsPlayer& st, int size, int& count) {
  switch (size) {
    case 1:
      count = st.indieCount;
      return &st.IndiList;
    case 2:
      count = st.mediumCount;
      return &st.MediumList;
    case 3:
      count = st.aaaCount;
      return &st.AAAList;
    default:
      count = 0;
      return nullptr;
  }
}

bool sameKind(const RelizGame& a, const RelizGame& b) {
  return a.themeId == b.themeId && a.genreId == b.genreId;
}

// The public dislikes a game of the same genre and theme as the one released just before it, or
// as the last game filed in the history of its size.
bool repeatsLastGame(const Save& sv) {
  // The game being judged must already be the last entry of releasedGames: back() needs a list
  // that is not empty, and the game before it is then at size - 2.
  const auto& list = sv.releasedGames;
  const RelizGame& g = list.back();
  if (list.size() >= 2 && sameKind(list[list.size() - 2], g)) return true;
  int count = 0;
  const auto* history = historyOfSize(sv.statsPlayer, g.idGamesize, count);
  // A list shorter than kChartRows has no last row to read, so it counts as no repeat.
  if (!history || count <= 0 || history->size() < kChartRows) return false;
  const RelizGame& last = (*history)[kChartRows - 1];
  return last.rate != 0 && sameKind(last, g);
}

void log(const std::string& s) { Engine::instance().log.line(s); }

// Up to six significant digits, used for the log lines only; the stored rating keeps its full
// value.
std::string num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

void RelizGameScript::OpenEndCreatGame() {
  const Save& sv = SV();
  GameName.text = sv.GameConcept.nameGame;
  themeAndGenreText.text = market::genreThemeText(sv.GameConcept.genreId, sv.GameConcept.themeId);
  techBalls.text = std::to_string(sv.CreatGame.techBalls);
  designBalls.text = std::to_string(sv.CreatGame.designBalls);
  bugBalls.text = std::to_string(sv.CreatGame.bugBalls);
  const auto& workers = sv.Studio.ListWorker;
  for (std::size_t k = 0; k < WorkerCreat.size(); ++k) {
    auto& icon = WorkerCreat[k];
    // The index is tested before workers[k] is read, so icons beyond the end of the worker list
    // are simply switched off.
    icon.active = sv.isStudio && k < workers.size() && workers[k].inPlace;
    if (!icon.active) continue;
    icon.set = workers[k].isMan ? "worker_m" : "worker_g";
    icon.sprite = workers[k].AvatarID;
  }
  infField.text = InfGame;
}

// The text is kept in InfGame as well as in the field, because MarkGame builds the released game
// from InfGame.
void RelizGameScript::PressInfGame(const std::string& S) {
  InfGame = S;
  infField.text = S;
}

void RelizGameScript::DelayClose() {
  // A reward pack's cards on view keep the game paused until they are closed.
  auto* push = PushSent::get();
  // The emptiness test has to come before front(). Only the news at the front counts; a card pack
  // further back does not hold the pause.
  const bool cardsOnView = push && push->isNews && !push->_newpaper.empty() &&
                           push->_newpaper.front().IdPanel == static_cast<int>(NewsKind::CardPack);
  if (!cardsOnView) ToolBox::PauseAllGame(false);
  Engine::instance().audio.typingMuted = false;
  WorkPanel::instance().closeEndPanel();  // shut: a panel that is not open stays closed
}

void RelizGameScript::MarkGame() {
  Save& sv = SV();
  // Only a game in its debugging phase can be released; anything else would release the last
  // concept a second time.
  if (!sv.isGameInDevelopment || sv.CreatGame.Stage != 4) return;
  auto& push = PushSent::instance();
  auto& rng = Engine::instance().rng;

  // Added before anything is judged, since repeatsLastGame compares the last entry with the one
  // before it.
  sv.releasedGames.emplace_back(sv.GameConcept, sv.CreatGame, InfGame);  // 1

  const bool repeated = repeatsLastGame(sv);  // 4
  if (repeated)
    push.SetNews(NewsKind::Message, "",
                 fillIn(L().Messages.Market.Repeat, {{"name", sv.namePlayer}}), 0, 1, 2.0f, 0);

  // Taken after the append, which may move the list's elements. Nothing may be added to or removed
  // from releasedGames while `g` is in use.
  RelizGame& g = sv.releasedGames.back();
  market::RatingInput in;
  in.design = g.design, in.tech = g.tech, in.bugs = g.bugs;
  in.size = g.idGamesize, in.genre = g.genreId, in.theme = g.themeId, in.platform = g.idPlatform;
  in.sliderRatio = g.sliderRatio;
  in.repetition = repeated ? -0.05f : 0.0f;
  // These are the bests from before this release; they change only further down, so the game is
  // never measured against its own score.
  in.bestScore = sv.bestScore, in.bestScore2 = sv.bestScore2;
  in.studio = sv.isStudio;
  const market::RatingResult res = market::rate(in);  // 2, 3, 5..8
  log("Bug factor: " + num(res.bugFactor));
  log("GameScore: " + num(res.rawScore));
  log("Rating: " + num(res.rating));
  const float R = res.rating;

  const auto fans = static_cast<float>(PlayerStats::instance().Data.Fans.value());  // 9
  // One point of hype per 100,000 fans: 2,500,000 fans give 25, fewer than 100,000 still give 1,
  // and 10,000,000 or more give 100.
  g.hype = std::clamp(fans * 0.00001f, 1.0f, 100.0f);

  // Each matching trend entry adds 40, but the message is sent once: two matches give 80 hype and
  // one message.
  bool trendNews = false;  // 10
  for (int trend : sv.TrendId) {
    if (trend != g.themeId) continue;
    g.hype += 40;
    if (!trendNews) push.SetNews(NewsKind::Message, "", L().Messages.Market.Trend, 0, 1, 0.0f, 0);
    trendNews = true;
  }

  if (R > 9) {  // 11
    if (sv.isStudio) {
      int kind = 0;
      // The second draw is made only when the first is below 50; otherwise plusCard is still
      // called, with kind 0.
      if (rng.Int(0, 99) < 50) kind = rng.Int(0, 99) < 85 ? 1 : 2;
      hooks.plusCard(true, kind, 1);
    }
    g.hype += 70;
    push.SetNews(NewsKind::Message, "", L().Messages.Market.HighRating, 0, 1, 0.0f, 0);
    // The old best moves down before it is overwritten: bests of 40 and 30 with a new score of 52
    // become 52 and 40.
    sv.bestScore2 = sv.bestScore;
    sv.bestScore = res.rawScore;
  }
  // Must be set before keepReview: its pruning matches reviews to games by rating too, and would
  // drop the new review while the game's rating differed.
  g.rate = R;  // 12
  // Called before gamesReleased goes up, because the review numbers itself gamesReleased + 1.
  keepReview(g, res, PlayerStats::instance().Data.Fans.value());

  auto& social = SocialManager::instance();  // 13
  if (R == 10) social.SetAchievment(9, 1, false);
  if (R > 9) social.SetAchievment(9, 1, true);
  social.SetAchievment(6, 1, false);
  social.SetAchievment(7, 1, true);

  // A running sum of ratings, raised together with the release count.
  sv.statsPlayer.avergRate += R;  // 14
  sv.statsPlayer.gamesReleased += 1;

  // Comes after the news above, because DelayClose looks at the news queue to decide whether the
  // game stays paused.
  DelayClose();  // 15
  sv.isGameInDevelopment = false;
  sv.isGameReleased = true;
  CreatPanel();
  if (auto* indi = MiniIndi::get()) indi->CloseSharPanel(false);  // the work panel hides
}

}  // namespace pf
