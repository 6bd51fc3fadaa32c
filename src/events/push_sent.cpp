/*
 * Queues news items for modal panels and keeps a column of SMS items that expire by timer. SetNews
 * appends to _newpaper and calls PushNews only when isNews is false. The head stays in the queue
 * while it is on screen, because the button handlers read their action from it; CloseNews then
 * erases it, and checkNews shows the next item or clears isNews. SMS items don't wait for each
 * other: each gets a key, and its timers and its prize button find it again by that key. Both
 * channels also write to the message log when there is one.
 */
#include "events/push_sent.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/media.h"
#include "events/message_log.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
// Set by the constructor and cleared by the destructor, so get() gives null while no PushSent
// exists, where instance() asserts.
PushSent* g_push = nullptr;

// A question's yes: its operation, called through the registry like a press. One that is not
// registered is a wiring fault, not a choice the player can make.
void runChoice(const char* op) {
  const CallResult r = Engine::instance().ops.call(op, {});
  if (!r.ok) throw std::logic_error(std::string("news choice ") + op + ": " + r.error);
}

void mute(bool state) { Engine::instance().audio.typingMuted = state; }
}  // namespace

PushSent& PushSent::instance() {
  assert(g_push);
  return *g_push;
}
PushSent* PushSent::get() { return g_push; }

PushSent::PushSent() {
  g_push = this;
  auto& e = Engine::instance();
  // The index is the NewsKind, 0 to 3; the mini-game and card packs have no panel here and leave
  // PushNews through hooks.
  for (auto& p : PanelNews) p.parent = &Fons;
  PressPanel.parent = &Fons;
  for (auto& p : PressNews) p.parent = &PressPanel;
  infoDie.parent = &PanelNews[0];
  ZagalovokNews.parent = InfoNews.parent = Izdat.parent = &PanelNews[1];
  InfoSob.parent = &PanelNews[2];
  InfoRate.parent = &PanelNews[3];
  Izdat.set = "news";
  ReklamaDie.parent = PolKapitDie.parent = &PressNews[0];
  for (auto* l : {&ReklamaDieLabel, &PolKapitDieLabel})
    (*l)[0].parent = (*l)[1].parent = &PressNews[0];
  closeButton.parent = &PressNews[1];
  reviewButton.parent = reviewClose.parent = &PressNews[2];
  buyYes.parent = buyNo.parent = &PressNews[3];
  yesNoYes.parent = yesNoNo.parent = &PressNews[4];
  ReklamaCredit.parent = creditDecline.parent = &PressNews[5];
  ReklamaCreditLabel[0].parent = ReklamaCreditLabel[1].parent = &PressNews[5];
  // Each choice has a caption for a video-paid variant and one for the plain variant; this build
  // has no video service behind these panels, so checkAdvertEnd/checkCreditAdvert show the second.
  const stringPlayerTexts& tx = L().Messages.Player;
  ReklamaDieLabel[0].text = tx.TreatVideo;
  ReklamaDieLabel[1].text = fillIn(tx.TreatPaid, {{"money", std::to_string(kTreatmentCost)}});
  PolKapitDieLabel[0].text = PolKapitDieLabel[1].text = tx.RestWeek;
  ReklamaCreditLabel[0].text = tx.CreditVideo;
  ReklamaCreditLabel[1].text = tx.CreditAccept;
  PanelInf.active = true;

  ReklamaDie.op = "PlayerStats.ReklamaDie";
  PolKapitDie.op = "PlayerStats.WaitTimeEnergi";
  ReklamaCredit.op = "PlayerStats.ReklamaCredit";
  creditDecline.active = false;  // the bank leaves no way out but its solution
  closeButton.op = reviewClose.op = "PushSent.CloseNews";
  reviewButton.op = "MenuManager.OpenGooglePlay";
  buyYes.op = buyNo.op = "PushSent.PressBuy";
  // Yes and no share one operation and differ by this argument, which reaches the handler
  // registered below as its bool.
  buyYes.args = {"true"}, buyNo.args = {"false"};
  yesNoYes.op = yesNoNo.op = "PushSent.PressYesNo";
  yesNoYes.args = {"true"}, yesNoNo.args = {"false"};

  opsToken_ =
      OpsScope(e.ops)
          .add("PushSent.CloseNews", [this] { CloseNews(); })
          .add("PushSent.PressBuy", [this](bool v) { PressBuy(v); })
          .add("PushSent.PressYesNo", [this](bool v) { PressYesNo(v); })
          .add("AttMoney.GetPrize", [this](int key) { GetPrize(static_cast<std::uint64_t>(key)); })
          .done();

  table_.widget("Fons", Fons)
      .widget("PressPanel", PressPanel)
      .widget("infoDie", infoDie)
      .widget("ZagalovokNews", ZagalovokNews)
      .widget("InfoNews", InfoNews)
      .widget("InfoSob", InfoSob)
      .widget("InfoRate", InfoRate)
      .widget("Izdat", Izdat)
      .widget("ReklamaDie", ReklamaDie)
      .widget("PolKapitDie", PolKapitDie)
      .widget("ReklamaCredit", ReklamaCredit)
      .widget("closeButton", closeButton)
      .widget("reviewButton", reviewButton)
      .widget("reviewClose", reviewClose)
      .widget("buyYes", buyYes)
      .widget("buyNo", buyNo)
      .widget("yesNoYes", yesNoYes)
      .widget("yesNoNo", yesNoNo)
      .widget("creditDecline", creditDecline)
      .widget("PanelInf", PanelInf)
      .widget("PanelInfAnim", PanelInfAnim)
      .widget("PikabuTE", jokeLine)
      .field("isNews", isNews)
      .field("StageOn", StageOn);
  for (int i = 0; i < 4; ++i)
    table_.widget("PanelNews[" + std::to_string(i) + "]", PanelNews[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 6; ++i)
    table_.widget("PressNews[" + std::to_string(i) + "]", PressNews[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 2; ++i) {
    table_.widget("ReklamaDieLabel[" + std::to_string(i) + "]",
                  ReklamaDieLabel[static_cast<std::size_t>(i)]);
    table_.widget("PolKapitDieLabel[" + std::to_string(i) + "]",
                  PolKapitDieLabel[static_cast<std::size_t>(i)]);
    table_.widget("ReklamaCreditLabel[" + std::to_string(i) + "]",
                  ReklamaCreditLabel[static_cast<std::size_t>(i)]);
  }
  table_.computed("_newpaper", [this] { return fields::refTo(_newpaper).json(); });
  // The keys of the SMS items on screen, top first: what AttMoney.GetPrize takes.
  table_.computed("smsKeys", [this] {
    std::vector<std::int64_t> keys;
    for (const auto& it : smsItems) keys.push_back(static_cast<std::int64_t>(it.key));
    return fields::refTo(keys).json();
  });
  catalogToken_ = e.catalog.add("PushSent", &table_);
}

// Pending timers capture this, so they are cancelled before the object goes. The pointer is
// cleared only if it still names this object, which leaves an instance built later in place.
PushSent::~PushSent() {
  Engine::instance().loop.cancelOwner(this);
  if (g_push == this) g_push = nullptr;
}

// ---- news ---------------------------------------------------------------------------------

void PushSent::SetNews(NewsKind kind, const std::string& Text1, const std::string& Text2, int idFon,
                       int idPress, float time, int idAct) {
  const int idPanel = static_cast<int>(kind);
  // News holds the body before the headline, so the texts swap here: Text1 becomes NewsZagol and
  // Text2 becomes NewsTE. The studio offer, for one, passes an empty Text1 and its whole message
  // as Text2.
  _newpaper.push_back(News{idPanel, Text2, Text1, idFon, idPress, time, idAct});
  // Logged when queued, not when shown, and before PushNews, which can close the item at once and
  // erase it from the queue.
  if (auto* log = MessageLog::get()) log->addNews(_newpaper.back());
  if (!isNews) {
    isNews = true;
    PushNews(idPanel);
  }
}

// The id picks the panel while the texts come from the head of the queue, so both must belong to
// the same item. Kinds 0 to 3 pause the game, mute typing and open a panel whose buttons follow
// after n.Time seconds. Kinds 4 and 5 only call a hook: the item stays at the head and isNews
// stays true until CloseNews is called, so later news waits for that flow to end.
void PushSent::PushNews(int id) {
  if (_newpaper.empty()) return;
  const News& n = _newpaper.front();
  auto& e = Engine::instance();
  if (id >= 0 && id <= 3) {
    Fons.active = true;
    ToolBox::PauseAllGame(true);
    mute(true);
    e.audio.play(sound::kNews);
    for (auto& p : PanelNews) p.active = false;
    PanelNews[static_cast<std::size_t>(id)].active = true;
    switch (id) {
      case 0:
        infoDie.text = n.NewsTE;
        checkAdvertEnd();
        break;
      case 1:
        Izdat.sprite = n.IdFon;
        InfoNews.text = n.NewsTE;
        ZagalovokNews.text = n.NewsZagol;
        break;
      case 2:
        InfoSob.text = n.NewsTE;
        if (n.IdPress == 5) checkCreditAdvert();
        break;
      default:
        InfoRate.text = n.NewsTE;
    }
    // A reveal still pending from an earlier call would otherwise show the buttons too early for
    // this item.
    if (pressTimer_) e.loop.cancel(pressTimer_);
    pressTimer_ = e.loop.after(
        n.Time,
        [this] {
          // The timer has fired, so its id is dropped and CloseNews has nothing to cancel.
          pressTimer_ = 0;
          PressActive();
        },
        this);
  } else if (id == 5) {
    hooks.openCard(n.IdPress);
  } else if (id == 4) {
    hooks.startMiniGame();
  } else {
    CloseNews();  // an unknown kind would block every later news
  }
}

// Runs when the timer from PushNews fires. All sets go off before the one named by IdPress goes
// on, so two are never shown together, and the range check keeps an IdPress outside 0 to 5 from
// indexing the array.
void PushSent::PressActive() {
  if (_newpaper.empty()) return;
  const int set = _newpaper.front().IdPress;
  PressPanel.active = true;
  for (auto& p : PressNews) p.active = false;
  if (set >= 0 && set < static_cast<int>(PressNews.size()))
    PressNews[static_cast<std::size_t>(set)].active = true;
}

void PushSent::hidePanels() {
  Fons.active = false;
  for (auto& p : PanelNews) p.active = false;
  for (auto& p : PressNews) p.active = false;
  PressPanel.active = false;
}

// The current item's timer, panels, pause and muting are undone before checkNews runs, because
// checkNews may open the next panel, which pauses and mutes again. With two items queued, the
// first is erased, the second is shown and isNews stays true; with one, isNews becomes false. On
// an empty queue nothing is erased.
void PushSent::CloseNews() {
  auto& e = Engine::instance();
  if (pressTimer_) e.loop.cancel(pressTimer_), pressTimer_ = 0;
  hidePanels();
  if (!StageOn) ToolBox::PauseAllGame(false);
  mute(false);
  if (!_newpaper.empty()) _newpaper.erase(_newpaper.begin());
  checkNews();
}

void PushSent::checkNews() {
  if (!_newpaper.empty())
    PushNews(_newpaper.front().IdPanel);
  else
    isNews = false;
}

// Answers button set 3, where the head's Idact tells the question: 0 is the licence, 1 the studio.
// The studio offer is queued with set 3 and action 1, so its yes runs kStudioYes and its no sets
// the delay and sends an SMS before closing.
void PushSent::PressBuy(bool value) {
  if (_newpaper.empty()) return;
  // Copied out of the head, which CloseNews erases.
  const int act = _newpaper.front().Idact;
  Save& sv = SV();
  if (value && act == 0) {
    runChoice(kLicenceYes);  // the purchase closes the news itself
  } else if (value && act == 1) {
    // A failed call throws, so CloseNews is not reached and the question stays at the head of the
    // queue.
    runChoice(kStudioYes);
    CloseNews();
  } else if (!value && act == 0) {
    CloseNews();
  } else if (!value && act == 1) {
    sv.delayStudioDelay = 7;
    SetSMS("Milo Brandt", L().Messages.Offers.StudioLater, "", 0, 5.0f);
    CloseNews();
  }
}

void PushSent::PressYesNo(bool value) {
  if (_newpaper.empty() || _newpaper.front().Idact != 0) return;
  if (value) runChoice(kEngineYes);
  CloseNews();
}

void PushSent::checkAdvertEnd() {
  for (auto* b : {&PolKapitDie, &ReklamaDie}) b->interactable = true;
  for (auto* l : {&ReklamaDieLabel, &PolKapitDieLabel})
    (*l)[0].active = false, (*l)[1].active = true;
}

void PushSent::checkCreditAdvert() {
  ReklamaCredit.interactable = true;
  ReklamaCreditLabel[0].active = false, ReklamaCreditLabel[1].active = true;
}

// ---- SMS ----------------------------------------------------------------------------------

void PushSent::SetSMS(const std::string& Name, const std::string& Inf, const std::string& Money,
                      int Id, float TimeDelay) {
  PushSMS(SMS{Name, Inf, Money, Id}, TimeDelay);
}

void PushSent::PushSMS(const SMS& s, float timeDelay) {
  auto& e = Engine::instance();
  Engine::instance().audio.play(sound::kChat);
  if (auto* log = MessageLog::get()) log->addSms(s);
  SmsItem item;
  item.key = nextKey_++;
  item.sms = s;
  // A bonus pop-up (id 1) gets no texts, only a button that carries the item's key as its
  // argument, so a press finds its own item.
  if (s.id != 1) {
    item.texts[0].text = s.MonText;
    item.texts[1].text = s.infText;
    item.texts[2].text = s.Name;
  } else {
    item.prize.op = "AttMoney.GetPrize";
    item.prize.args = {std::to_string(item.key)};
  }
  // Bonus pop-ups go to the top of the column; other items just below the released games'
  // sales panels, which sit under the pop-ups, so the newest SMS is on top of the older ones.
  // With no game released there is nothing between them and an SMS goes on top as well.
  std::size_t at = 0;
  // With a released game and a column of ids 1, 1, 0, a new ordinary SMS skips both pop-ups and
  // lands at index 2. A new pop-up lands at index 0.
  if (s.id != 1 && !SV().releasedGames.empty()) {
    while (at < smsItems.size() && smsItems[at].sms.id == 1) ++at;
  }
  // Taken before the item is moved away. The timers hold this key rather than a pointer, as
  // inserting or erasing shifts the vector's elements.
  const std::uint64_t key = item.key;
  smsItems.insert(smsItems.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  // Lifetime: open, wait, close, remove.
  const double life = static_cast<double>(timeDelay);
  auto id = e.loop.after(
      life, [this, key] { closeItem(key); }, this);
  // The timer's id is kept so that GetPrize can cancel the automatic close.
  for (auto& it : smsItems)
    if (it.key == key) it.routine = id;
}

// Closing takes two steps: the flag goes up now and the item leaves the column kCloseClip later,
// so an SMS sent with 5 s is gone after about 5.35 s. The removal timer replaces the expired one
// in routine. A key no longer in the column does nothing.
void PushSent::closeItem(std::uint64_t key) {
  for (auto& it : smsItems)
    if (it.key == key) {
      it.closing = true;
      it.routine = Engine::instance().loop.after(
          kCloseClip, [this, key] { removeItem(key); }, this);
    }
}

void PushSent::removeItem(std::uint64_t key) {
  std::erase_if(smsItems, [key](const SmsItem& it) { return it.key == key; });
}

// A key that is gone or a prize already taken is ignored, so a second press pays nothing. While
// the closing clip plays, the prize can still be taken: routine is then the removal timer, which
// is cancelled and started afresh by closeItem.
void PushSent::GetPrize(std::uint64_t key) {
  auto it = std::find_if(smsItems.begin(), smsItems.end(),
                         [key](const SmsItem& i) { return i.key == key; });
  if (it == smsItems.end() || it->isPrize) return;
  // Marked before the hook runs, so a repeated call from inside it would find the prize taken.
  // After the hook only the key is used, since an SMS pushed there would invalidate the iterator.
  it->isPrize = true;
  Engine::instance().loop.cancel(it->routine);
  hooks.prize();
  closeItem(key);
}

}  // namespace pf
