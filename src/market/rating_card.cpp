// The rating's review card: how a released game's score came about, step by step, from the
// numbers the release kept for it; and the keeping of those numbers in the store.
#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "market/number_format.h"
#include "market/release_tables.h"
#include "market/reliz_game_script.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {

void log(const std::string& s) { Engine::instance().log.line(s); }

// A step's value as the card shows it: up to three decimals, no trailing zeros.
std::string shown(float v, bool sign = false) {
  char buf[32];
  std::snprintf(buf, sizeof buf, sign ? "%+.3f" : "%.3f", static_cast<double>(v));
  std::string s = buf;
  // "0.950" becomes "0.95", and "1.000" becomes "1." and then "1". Text without a point, such as
  // "inf", is left whole.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A tiny negative such as -0.0001 prints as "-0.000" and is stripped to "-0".
  if (s == "-0" || s == "+0") s = "0";
  return s;
}

// The result points into the save itself and is null for a size outside 1 to 3, so callers test it
// before use.
const std::vector<RelizGame>* historyList(const StatsPlayer& st, int size) {
  return size == 1 ? &st.IndiList : size == 2 ? &st.MediumList : size == 3 ? &st.AAAList : nullptr;
}

}  // namespace

void RelizGameScript::loadNotes() {
  auto& st = Engine::instance().store;
  const auto text = st.get(RatingNotes::kKey);
  notes = RatingNotes();
  if (!text) return;
  std::string err;
  RatingNotes read;
  std::vector<std::string> wrong;
  if (fields::fromJson(*text, read, &err, &wrong)) {
    notes = std::move(read);
    if (wrong.empty()) return;
    // Read, but a value of the wrong kind took its fresh one: the text as it was is kept.
    err = "values that do not fit:";
    for (const auto& w : wrong) err += " " + w;
  }
  // What cannot be read whole is kept under a dated key of its own, never written over (the
  // same text kept before is not copied again); the games lose only their reviews.
  const std::string prefix = std::string(RatingNotes::kKey) + ".aside";
  std::string aside;
  for (const auto& k : st.keys())
    if (k.rfind(prefix, 0) == 0 && st.get(k) == text) aside = k;
  if (aside.empty()) {
    aside = st.freeKey(prefix + "." + Engine::instance().system.now().stamp());
    if (!PlayerSaves::instance().storeBeside(aside, *text)) aside.clear();
  }
  log(std::string("RelizGameScript: unreadable ") + RatingNotes::kKey + " kept as " +
      (aside.empty() ? "nothing (the copy could not be written)" : aside) + ": " + err);
  if (aside.empty()) return;
  notesNotice = fillIn(L().SafetyTexts.ReviewsAside, {{"key", aside}});
  // Told as the other keys' damage is: a message in the information column (and the log).
  // After the screen is built: the information column may not be there yet.
  Engine::instance().loop.after(
      0.0,
      [this] {
        if (auto* push = PushSent::get())
          push->SetSMS(L().ReviewTexts.Title, notesNotice, "", 0, 2.0f);
      },
      this);
}

// The JSON is built before the write is queued, so later changes to the notes need a store of
// their own.
void RelizGameScript::storeNotes() {
  // On the store's writer: a stage that closes or a release does not wait for the disk. The
  // flag outlives this screen, should the write end after it.
  PlayerSaves::instance().storeBesideLater(RatingNotes::kKey, fields::toJson(notes),
                                           [failed = notesFailed_](bool ok) { *failed = !ok; });
}

void RelizGameScript::retryNotes() {
  // The exchange clears the flag before the new write starts, so a failure of that write can set
  // it again. What goes out is the notes as they are now, not the text that failed.
  if (notesFailed_->exchange(false)) storeNotes();
}

void RelizGameScript::noteStage(int stage, float fit) {
  const Save& sv = SV();
  notes.noteStage(stage, fit, sv.GameConcept.nameGame, sv.GameConcept.genreId);
  storeNotes();
}

void RelizGameScript::keepReview(const RelizGame& g, const market::RatingResult& res,
                                 std::int64_t fans) {
  const Save& sv = SV();
  RatingReview r = makeReview(g, res, notes);
  r.number = sv.statsPlayer.gamesReleased + 1;
  r.day = sv.day, r.month = sv.month, r.year = sv.year;
  r.fans = fans;
  for (int trend : sv.TrendId) r.trendHits += trend == g.themeId ? 1 : 0;
  r.trendHype = 40.0f * static_cast<float>(r.trendHits);
  notes.games.push_back(std::move(r));
  notes.devStages.clear(), notes.devName.clear(), notes.devGenre = -1;
  notes.prune(sv);
  storeNotes();
}

void RelizGameScript::OpenReviewOnSale(int i) {
  const auto& list = SV().releasedGames;
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
    log("RelizGameScript.OpenReviewOnSale: no game on sale at " + std::to_string(i));
    return;
  }
  showReview(list[static_cast<std::size_t>(i)]);
}

void RelizGameScript::OpenReviewFiled(int size, int slot) {
  const auto* list = historyList(SV().statsPlayer, size);
  // History lists are padded to ten slots, so a slot can exist and still be empty; a rating of 0
  // marks that.
  if (!list || slot < 0 || static_cast<std::size_t>(slot) >= list->size() ||
      (*list)[static_cast<std::size_t>(slot)].rate == 0) {
    log("RelizGameScript.OpenReviewFiled: no filed game of size " + std::to_string(size) +
        " in slot " + std::to_string(slot));
    return;
  }
  showReview((*list)[static_cast<std::size_t>(slot)]);
}

void RelizGameScript::CloseReview() {
  if (!ReviewCard.active) return;
  ReviewCard.active = false;
  // Only a pause that this card started is lifted; one that was already there when it opened
  // stays.
  if (std::exchange(pausedByReview_, false)) ToolBox::PauseAllGame(false);
}

void RelizGameScript::showReview(const RelizGame& g) {
  const auto& tx = L().ReviewTexts;
  const RatingReview* kept = notes.find(g);
  reviewKept = kept != nullptr;
  review = kept ? *kept : RatingReview();
  ReviewTitle.text = tx.Title + "\n" + g.nameGame;
  std::vector<std::string> lines;
  if (kept) {
    const RatingReview& r = *kept;
    const std::string genre = textAt(L().genreNames, r.genreId);
    auto line = [&](const std::string& text, std::string v,
                    std::initializer_list<std::pair<const char*, std::string>> more = {}) {
      std::string s = fillIn(text, more);
      lines.push_back(fillIn(s, {{"v", v}, {"genre", genre}}));
    };
    if (r.scored) {
      line(tx.Points, std::to_string(r.halfPoints),
           {{"design", std::to_string(r.design)}, {"tech", std::to_string(r.tech)}});
      line(tx.Size, shown(r.sizeDivisor));
      line(r.balance >= 1.1f   ? tx.BalanceGreat
           : r.balance >= 1.0f ? tx.BalanceFine
                               : tx.BalancePoor,
           shown(r.balance), {{"ratio", shown(r.genreRatio)}});
      line(r.bugFactor >= 1 ? tx.BugsNone : tx.Bugs, shown(r.bugFactor),
           {{"bugs", std::to_string(r.bugs)}});
      if (r.stageSliders.empty()) {
        line(tx.StagesNotKept, shown(r.sliders, true));
      } else {
        for (std::size_t s = 0; s < r.stageSliders.size(); ++s) {
          const float f = r.stageSliders[s];
          line(f >= 0.15f ? tx.StageGreat
               : f > 0    ? tx.StageFine
                          : tx.StagePoor,
               shown(f, true), {{"stage", std::to_string(s + 1)}});
        }
      }
      const std::string platform = textAt(L().NamePlatforms, r.idPlatform);
      line(r.platformFit > 1    ? tx.PlatformGood
           : r.platformFit == 1 ? tx.PlatformEven
                                : tx.PlatformPoor,
           shown(r.platformFit), {{"platform", platform}});
      const std::string theme = textAt(L().themeNames, r.themeId);
      line(r.themeFit >= 1      ? tx.ThemeGood
           : r.themeFit >= 0.8f ? tx.ThemeFine
                                : tx.ThemePoor,
           shown(r.themeFit), {{"theme", theme}});
      line(r.repetition < 0 ? tx.Repeated : tx.NotRepeated, shown(r.repetition, true));
      line(tx.Quality, shown(r.balance + r.sliders + r.repetition),
           {{"balance", shown(r.balance)},
            {"sliders", shown(r.sliders, true)},
            {"repetition", shown(r.repetition, true)}});
      line(tx.RawScore, shown(r.rawScore));
    } else {
      line(tx.NoPoints, shown(r.rate));
    }
    line(r.trendHits > 0 ? tx.Trend : tx.NoTrend, shown(r.trendHype));
    const float bar = r.bestScore + r.margin;
    line(tx.Bar, shown(bar), {{"best", shown(r.bestScore)}, {"margin", shown(r.margin)}});
    const float unclamped = r.rawScore / bar * 10.0f;
    const bool clamped = !(unclamped == r.rate);
    line(tx.Result, shown(unclamped), {{"score", shown(r.rawScore)}, {"bar", shown(bar)}});
    if (clamped) line(tx.Clamped, market::formatOneDecimalLead(r.rate));
    if (market::isPhonePlatform(r.idPlatform))
      line(tx.Phone, market::formatOneDecimal(r.rate * 0.5f));
  } else {
    lines.push_back(tx.NotKept);
  }
  for (std::size_t i = 0; i < ReviewLines.size(); ++i) {
    ReviewLines[i].active = i < lines.size();
    ReviewLines[i].text = i < lines.size() ? lines[i] : std::string();
  }
  ReviewClose.label = tx.Close;
  if (!ReviewCard.active && !ToolBox::pauseBool) {
    ToolBox::PauseAllGame(true);
    pausedByReview_ = true;
  }
  ReviewCard.active = true;
}

}  // namespace pf
