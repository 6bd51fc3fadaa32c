#include "market/reliz_game_script.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/json.h"
#include "state/player_saves.h"

namespace pf {

namespace {
RelizGameScript* g_release = nullptr;
}

RelizGameScript& RelizGameScript::instance() {
  assert(g_release);
  return *g_release;
}
RelizGameScript* RelizGameScript::get() { return g_release; }

SalesPanel::SalesPanel() {
  root.active = true;
  for (ui::Text* t : {&name, &genre, &downloads, &rating, &hype}) t->parent = &root;
  icon.parent = Lougle.parent = Discount.parent = &root;
  icon.set = "sales", icon.sprite = 0;
  Lougle.set = Discount.set = "store_badge";
  Lougle.sprite = 0, Discount.sprite = 1;
  Lougle.active = Discount.active = false;
  for (auto& b : bars) b.parent = &root, b.fill = 0;
  drawerButton.parent = ratingButton.parent = &root;
  drawer.parent = &root;
  drawer.active = false;
  for (std::size_t c = 0; c < 4; ++c) {
    campaign[c].parent = price[c].parent = fill[c].parent = lock[c].parent = &drawer;
    fill[c].set = lock[c].set = "campaign";
    fill[c].sprite = static_cast<int>(c);
    lock[c].sprite = 4;
    lock[c].active = c != 0;
  }
}

RelizGameScript::RelizGameScript(const ui::Panel* root, const ui::Panel* creat) {
  g_release = this;
  auto& e = Engine::instance();
  // The campaign kinds: a short one for every game, then three that the marketing books open,
  // each dearer, longer and stronger than the one before ({price, running seconds, cool-down
  // seconds, hype a second}).
  // chosen: every kind costs 29,000 for each point of hype it adds (2 x 10 = 20 points for
  // 580,000, 45 for 1,305,000, 100 for 2,900,000, 240 for 6,960,000). A point of hype held for a
  // whole sales time sells about 32,000 on a large game rated 5 in the richest market, so bought
  // on release a campaign returns about 0.98 of its price there, 1.4 at a rating of 7 and 1.75
  // at 9; on small and medium games, which sell 21 and 5 times less a point, it never pays.
  // Below a rating of 5 no mix earns its cost (campaign_worth_test); at 28,000 a point one would.
  // Over eleven years the career bot, which buys a campaign only when it expects half as much
  // again as it costs, ends with about 1.3 times the money it makes without campaigns (1.2 at
  // 30,000 a point, 1.05 at 32,000).
  // Running times and cool-downs keep a kind to one run in three or four of its cycle, so kept
  // up for a whole sales time the rising price and the hype's cap of 500 make every kind a loss.
  AdboostPtr = {{{580000, 10.0f, 30.0f, 2.0f},
                 {1305000, 15.0f, 45.0f, 3.0f},
                 {2900000, 20.0f, 60.0f, 5.0f},
                 {6960000, 30.0f, 90.0f, 8.0f}}};

  for (ui::Text* t : {&GameName, &themeAndGenreText, &techBalls, &designBalls, &bugBalls})
    t->parent = creat;
  for (auto& w : WorkerCreat) w.parent = creat;
  infField.parent = releaseButton.parent = creat;
  PanelInf.parent = root;
  ReviewCard.parent = root;
  ReviewCard.active = false;
  ReviewTitle.parent = ReviewClose.parent = &ReviewCard;
  for (auto& t : ReviewLines) t.parent = &ReviewCard, t.active = false;
  ReviewClose.op = "RelizGameScript.CloseReview";
  for (auto& w : WorkerCreat) w.active = false, w.set = "worker_m";
  PanelInf.active = true;
  infField.op = "RelizGameScript.PressInfGame";
  releaseButton.op = "RelizGameScript.MarkGame";

  opsToken_ =
      OpsScope(e.ops)
          .add("RelizGameScript.OpenEndCreatGame", [this] { OpenEndCreatGame(); })
          .add("RelizGameScript.PressInfGame", [this](std::string s) { PressInfGame(s); })
          .add("RelizGameScript.MarkGame", [this] { MarkGame(); })
          .add("RelizGameScript.DelayClose", [this] { DelayClose(); })
          .add("RelizGameScript.OpenPanelAdboost", [this](std::string id) { OpenPanelAdboost(id); })
          .add("RelizGameScript.PressIdAdBoost", [this](std::string id) { PressIdAdBoost(id); })
          .add("RelizGameScript.OpenReviewOnSale", [this](int i) { OpenReviewOnSale(i); })
          .add("RelizGameScript.OpenReviewFiled",
               [this](int size, int slot) { OpenReviewFiled(size, slot); })
          .add("RelizGameScript.CloseReview", [this] { CloseReview(); })
          .done();
  loadNotes();
  rebuildTable();
  catalogToken_ = e.catalog.add("RelizGameScript", &table_);
}

RelizGameScript::~RelizGameScript() {
  Engine::instance().loop.cancelOwner(this);
  if (g_release == this) g_release = nullptr;
}

void RelizGameScript::rebuildTable() {
  table_ = Inspector();
  table_.widget("GameName", GameName)
      .widget("TematikaShanr", themeAndGenreText)
      .widget("TexnolBall", techBalls)
      .widget("DisainBall", designBalls)
      .widget("BagBall", bugBalls)
      .widget("infField", infField)
      .widget("releaseButton", releaseButton)
      .widget("PanelInf", PanelInf)
      .field("InfGame", InfGame)
      .field("Panelgamesbools", Panelgamesbools)
      .widget("ReviewCard", ReviewCard)
      .widget("ReviewTitle", ReviewTitle)
      .widget("ReviewClose", ReviewClose)
      .field("review", review)
      .field("reviewKept", reviewKept)
      .field("notes", notes)
      .field("notesNotice", notesNotice);
  for (std::size_t i = 0; i < ReviewLines.size(); ++i)
    table_.widget("ReviewLines[" + std::to_string(i) + "]", ReviewLines[i]);
  for (std::size_t i = 0; i < WorkerCreat.size(); ++i)
    table_.widget("WorkerCreat[" + std::to_string(i) + "]", WorkerCreat[i]);
  table_.computed("AdboostPtr", [this] {
    JsonOut o;
    o.raw('[');
    for (std::size_t i = 0; i < AdboostPtr.size(); ++i) {
      const auto& k = AdboostPtr[i];
      if (i) o.raw(',');
      o.raw('{'), o.key("price"), o.int64(k.price), o.raw(','), o.key("Time"), o.real(k.Time),
          o.raw(',');
      o.key("Timedelay"), o.real(k.Timedelay), o.raw(','), o.key("Value"), o.real(k.Value),
          o.raw('}');
    }
    o.raw(']');
    return o.take();
  });
  table_.computed("panelCount", [this] { return std::to_string(Panelgames.size()); });
  for (std::size_t i = 0; i < Panelgames.size(); ++i) {
    SalesPanel& p = *Panelgames[i];
    const std::string n = "Panelgames[" + std::to_string(i) + "].";
    table_.widget(n + "root", p.root)
        .widget(n + "name", p.name)
        .widget(n + "shanr", p.genre)
        .widget(n + "downloads", p.downloads)
        .widget(n + "rating", p.rating)
        .widget(n + "ratingButton", p.ratingButton)
        .widget(n + "hype", p.hype)
        .widget(n + "icon", p.icon)
        .widget(n + "Lougle", p.Lougle)
        .widget(n + "Discount", p.Discount)
        .widget(n + "drawerButton", p.drawerButton)
        .widget(n + "animator", p.animator)
        .widget(n + "drawer", p.drawer);
    for (std::size_t b = 0; b < p.bars.size(); ++b)
      table_.widget(n + "bars[" + std::to_string(b) + "]", p.bars[b]);
    for (std::size_t c = 0; c < 4; ++c) {
      const std::string s = "[" + std::to_string(c) + "]";
      table_.widget(n + "campaign" + s, p.campaign[c])
          .widget(n + "price" + s, p.price[c])
          .widget(n + "fill" + s, p.fill[c])
          .widget(n + "lock" + s, p.lock[c]);
    }
  }
}

}  // namespace pf
