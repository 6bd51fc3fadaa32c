/*
 * Keeps the messages and news the player received, newest first, and shows them in a panel through
 * a filter. addSms and addNews turn what arrives into dated entries, and add puts them in front
 * and trims the list. The stored list is read in the constructor. Adding writes nothing: an entry
 * reaches the store only when store or storeLater is called. The first knows its result at once,
 * the second leaves it for checkStore to collect, and both results end in adopt, which holds the
 * fault that warning reports.
 */
#include "events/message_log.h"

#include <cassert>

#include "engine/engine.h"
#include "events/push_sent.h"
#include "state/calendar.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"

namespace pf {

namespace {
MessageLog* g_log = nullptr;

void log(const std::string& s) { Engine::instance().log.line(s); }

// An amount line is money when it is one signed sum in the bank's colours: green "+N" paid in,
// red "-N" paid out. Bugs, skill points, fans and level-up grants also ride on amount lines.
bool moneyAmount(const std::string& amount) {
  // For "<color=#30B454>+250</color>" the head takes 16 characters and the tail 8, so the digits
  // tested are those from 16 up to 19. A length of 24 or less leaves no room for a digit and is
  // refused, and one space or letter between head and tail makes the line something other than
  // money.
  for (const char* head : {"<color=#30B454>+", "<color=#C93131>-"}) {
    const std::string h = head, tail = "</color>";
    if (amount.size() <= h.size() + tail.size() || amount.compare(0, h.size(), h) != 0 ||
        amount.compare(amount.size() - tail.size(), tail.size(), tail) != 0)
      continue;
    const std::size_t from = h.size(), to = amount.size() - tail.size();
    bool digits = true;
    for (std::size_t i = from; i < to; ++i) digits = digits && amount[i] >= '0' && amount[i] <= '9';
    if (digits) return true;
  }
  return false;
}

// The date is the game's own, taken from the save, not the device's clock. The language code is
// stored with it so that noteLanguages can later compare it with the current one.
LogEntry dated(LogKind kind) {
  const Save& sv = SV();
  LogEntry e;
  e.kind = static_cast<int>(kind);
  e.day = sv.day, e.month = sv.month, e.year = sv.year;
  e.lang = LangManager::instance().code();
  return e;
}
}  // namespace

MessageLog& MessageLog::instance() {
  assert(g_log);
  return *g_log;
}
MessageLog* MessageLog::get() { return g_log; }

MessageLog::MessageLog() {
  g_log = this;
  auto& e = Engine::instance();
  const auto& t = L().LogTexts;
  LogPanel.active = false;
  openButton.op = closeButton.op = "MessageLog.Open";
  openButton.args = {"1"};
  closeButton.args = {"0"};
  closeButton.parent = &LogPanel;
  titleText.parent = emptyText.parent = noticeText.parent = &LogPanel;
  titleText.text = t.Title;
  emptyText.text = t.Empty;
  noticeText.active = false;
  languageNote.parent = &LogPanel;
  languageNote.text = L().PlayTexts.LogOtherLanguage;
  const std::string* captions[kFilters] = {&t.All, &t.Money, &t.Messages, &t.News};
  for (int i = 0; i < kFilters; ++i) {
    auto& b = filterButtons[static_cast<std::size_t>(i)];
    b.parent = &LogPanel;
    b.op = "MessageLog.SetFilter";
    b.args = {std::to_string(i)};
    b.label = *captions[i];
    filterLabels[static_cast<std::size_t>(i)].parent = &LogPanel;
    filterLabels[static_cast<std::size_t>(i)].text = *captions[i];
  }
  // Loading comes first because noteLanguages goes through the entries it brings in.
  load();
  noteLanguages();
  SetFilter(kAll);

  opsToken_ = OpsScope(e.ops)
                  .add("MessageLog.Open", [this](int s) { Open(s); })
                  .add("MessageLog.SetFilter", [this](int f) { SetFilter(f); })
                  .done();
  table_.widget("LogPanel", LogPanel)
      .widget("openButton", openButton)
      .widget("closeButton", closeButton)
      .widget("titleText", titleText)
      .widget("emptyText", emptyText)
      .widget("noticeText", noticeText)
      .widget("languageNote", languageNote)
      .field("filter", filter_)
      .computed("entries", [this] { return fields::refTo(entries_).json(); })
      .computed("shown",
                [this] {
                  std::vector<LogEntry> list;
                  for (const LogEntry* p : shown()) list.push_back(*p);
                  return fields::refTo(list).json();
                })
      .computed("count", [this] { return std::to_string(entries_.size()); })
      .computed("saving", [this] { return std::string(saving() ? "true" : "false"); });
  for (std::size_t i = 0; i < filterButtons.size(); ++i)
    table_.widget("filterButtons[" + std::to_string(i) + "]", filterButtons[i])
        .widget("filterLabels[" + std::to_string(i) + "]", filterLabels[i]);
  catalogToken_ = e.catalog.add("MessageLog", &table_);
}

MessageLog::~MessageLog() {
  // A deferred write's outcome lands in this object: wait for it before going.
  if (Engine::exists()) Engine::instance().store.flush();
  // The constructor points g_log at the latest object, so an older log that goes later must not
  // clear the pointer of its successor.
  if (g_log == this) g_log = nullptr;
}

// ---- the list -----------------------------------------------------------------------------

void MessageLog::addSms(const SMS& s) {
  if (s.id == 1) return;  // the bonus pop-up: a control, nothing to read
  if (s.Name.empty() && s.infText.empty() && s.MonText.empty()) return;
  // Both conditions are needed: a plain sum on an SMS with an id other than 0 is still filed as a
  // message.
  LogEntry e = dated(s.id == 0 && moneyAmount(s.MonText) ? LogKind::Money : LogKind::Message);
  e.sender = s.Name, e.text = s.infText, e.amount = s.MonText;
  add(std::move(e));
}

void MessageLog::addNews(const News& n) {
  // The mini-game offer and a card pack open screens of their own; there is nothing to read.
  if (n.IdPanel < 0 || n.IdPanel > 3 || (n.NewsTE.empty() && n.NewsZagol.empty())) return;
  LogEntry e = dated(LogKind::News);
  e.sender = n.NewsZagol, e.text = n.NewsTE;
  add(std::move(e));
}

void MessageLog::add(LogEntry e) {
  // With the newest entry in front, cutting the list to kKept drops the oldest ones.
  entries_.insert(entries_.begin(), std::move(e));
  if (entries_.size() > kKept) entries_.resize(kKept);
  noteLanguages();
}

// chosen: an entry keeps the words it came with (its parts were filled in when it was sent, and
// a news article is not kept by id), so the panel says that some are in another language rather
// than translating them; entries from logs kept before the language was noted count as unknown
// and raise no note.
void MessageLog::noteLanguages() {
  const std::string& now = LangManager::instance().code();
  bool other = false;
  for (const auto& e : entries_) other = other || (!e.lang.empty() && e.lang != now);
  languageNote.active = other;
}

// ---- the filter ---------------------------------------------------------------------------

bool MessageLog::passes(const LogEntry& e, int filter) {
  // Filters sit one above the kinds: filter 1, captioned with the Money text, passes entries of
  // kind 0. The captions in the constructor and the values of LogKind must therefore keep the same
  // order.
  return filter == kAll || e.kind == filter - 1;
}

void MessageLog::SetFilter(int filter) {
  if (filter < 0 || filter >= kFilters) {
    log("MessageLog.SetFilter: no filter " + std::to_string(filter) + " (0.." +
        std::to_string(kFilters - 1) + "), ignored");
    return;
  }
  filter_ = filter;
}

// The pointers lead into entries_ and hold only until the list changes; add moves every entry, so
// take a new list after it.
std::vector<const LogEntry*> MessageLog::shown() const {
  std::vector<const LogEntry*> out;
  for (const auto& e : entries_)
    if (passes(e, filter_)) out.push_back(&e);
  return out;
}

// ---- the panel ----------------------------------------------------------------------------

void MessageLog::Open(int state) {
  if (state != 0 && state != 1) {
    log("MessageLog.Open: takes 1 (open) or 0 (close), not " + std::to_string(state) + ", ignored");
    return;
  }
  const bool open = state == 1;
  // A repeated open must stop here. It would find the game already paused by the panel, take that
  // pause for the player's own and clear pausedByPanel_, and the close would then leave the game
  // paused.
  if (open == LogPanel.active) return;
  if (open) {
    // Reading back pauses the game, as the statistics do; a pause already on stays the
    // player's own and the close leaves it.
    pausedByPanel_ = !ToolBox::pauseBool;
    if (pausedByPanel_) ToolBox::PauseAllGame(true);
    SetFilter(kAll);
  } else if (pausedByPanel_) {
    pausedByPanel_ = false;
    ToolBox::PauseAllGame(false);
  }
  LogPanel.active = open;
}

std::string MessageLog::dateText(const LogEntry& e) { return pf::dateText(e.day, e.month, e.year); }

// ---- the store ----------------------------------------------------------------------------

std::string MessageLog::json() const {
  StoredLog s;
  s.entries = entries_;
  return fields::toJson(s);
}

bool MessageLog::parse(const std::string& text, std::vector<LogEntry>& out) {
  StoredLog s;
  std::vector<std::string> wrong;
  // One wrong field refuses the whole text, so a half-read log is never taken for the real one.
  // The caller still has the text and can put it aside.
  if (!fields::fromJson(text, s, nullptr, &wrong) || !wrong.empty()) {
    out.clear();
    return false;
  }
  if (s.entries.size() > kKept) s.entries.resize(kKept);
  out = std::move(s.entries);
  return true;
}

void MessageLog::load() {
  auto& e = Engine::instance();
  bool failed = false;
  auto text = e.store.get(PlayerSaves::kLogKey, &failed);
  if (failed) {
    log("MessageLog: the store could not be read; the log starts empty and the stored one is "
        "kept before anything is written over it");
    // This flag makes keepUnread try the read again before the first write.
    unread_ = true;
    return;
  }
  if (text && parse(*text, entries_)) {
    // Logs kept before bugs and skill points were told from money filed those under money.
    for (auto& entry : entries_)
      if (entry.kind == static_cast<int>(LogKind::Money) && !moneyAmount(entry.amount))
        entry.kind = static_cast<int>(LogKind::Message);
    return;
  }
  // No text and no failure means that nothing was stored yet, so the empty list is right.
  if (!text) return;
  // Never written over unread: the old text is kept under a dated key, and the player is told.
  const std::string key =
      e.store.freeKey(std::string(PlayerSaves::kLogKey) + ".aside." + e.system.now().stamp());
  if (e.store.set(key, *text)) {
    log("MessageLog: unreadable log kept as " + key);
    noticeText.text = fillIn(L().LogTexts.Unreadable, {{"key", key}});
    noticeText.active = true;
  } else {
    adopt(e.store.writeStatus().fault, e.store.writeStatus().detail);
  }
}

// Both ways of saving pass through here, and true means the stored log may be overwritten. The
// text is read again and copied under a new key, not merged into entries_. The flag falls only
// after the copy succeeds or the key proves absent, so after a failure the next save tries again
// and the old log stays in place.
bool MessageLog::keepUnread() {
  if (!unread_) return true;
  auto& e = Engine::instance();
  bool failed = false;
  auto text = e.store.get(PlayerSaves::kLogKey, &failed);
  if (failed) return false;
  if (text) {
    const std::string key =
        e.store.freeKey(std::string(PlayerSaves::kLogKey) + ".aside." + e.system.now().stamp());
    if (!e.store.set(key, *text)) return false;
    log("MessageLog: the log that could not be read at the start is kept as " + key);
    noticeText.text = fillIn(L().LogTexts.Unreadable, {{"key", key}});
    noticeText.active = true;
  }
  unread_ = false;
  return true;
}

bool MessageLog::store() {
  auto& st = Engine::instance().store;
  if (!keepUnread()) {
    const StoreStatus s = st.writeStatus();
    // The refusal may come from a failed read, which need not show in the write status. Other then
    // stands in for None, since adopting None would keep warning silent although nothing was
    // saved.
    adopt(s.fault == StoreFault::None ? StoreFault::Other : s.fault,
          "the stored log could not be read");
    return false;
  }
  const bool ok = st.set(PlayerSaves::kLogKey, json());
  const StoreStatus s = ok ? StoreStatus{} : st.writeStatus();
  adopt(ok ? StoreFault::None : (s.fault == StoreFault::None ? StoreFault::Other : s.fault),
        s.detail);
  return ok;
}

void MessageLog::storeLater() {
  auto& st = Engine::instance().store;
  if (!keepUnread()) {
    const StoreStatus s = st.writeStatus();
    adopt(s.fault == StoreFault::None ? StoreFault::Other : s.fault,
          "the stored log could not be read");
    return;
  }
  // The text is made now and moved into the callback, so entries added before the write happens
  // neither change it nor race with it. They need a save of their own.
  st.setLater(
      PlayerSaves::kLogKey, [text = json()] { return text; },
      [this, &st](bool ok) {
        const StoreStatus s = ok ? StoreStatus{} : st.writeStatus();
        // The callback only leaves the outcome under the lock; changing fault_ and writing the log
        // line are left to checkStore. The serial rises last, so whoever sees the new number finds
        // its outcome behind the lock.
        std::lock_guard lock(laterMutex_);
        laterFault_ =
            ok ? StoreFault::None : (s.fault == StoreFault::None ? StoreFault::Other : s.fault);
        laterDetail_ = s.detail;
        ++laterSerial_;
      });
}

void MessageLog::checkStore() {
  // The serial is read before the outcome. If outcome 3 lands after serial 2 was read, this call
  // may already adopt 3, and the next call sees the new number and adopts it again, which changes
  // nothing. Read the other way round, an outcome could be marked as seen and missed.
  const unsigned serial = laterSerial_.load();
  if (serial == laterSeen_) return;
  laterSeen_ = serial;
  StoreFault f;
  std::string detail;
  {
    std::lock_guard lock(laterMutex_);
    f = laterFault_, detail = laterDetail_;
  }
  adopt(f, detail);
}

void MessageLog::adopt(StoreFault fault, const std::string& detail) {
  // Only a change of fault is logged, so a store that fails at every save gives one line, not one
  // for each try. A new detail under the same fault is dropped.
  if (fault == fault_) return;
  log(fault == StoreFault::None ? "MessageLog: the log is being saved again"
                                : "MessageLog: the log is not being saved (" + detail + ")");
  fault_ = fault;
}

std::string MessageLog::warning() const {
  if (fault_ == StoreFault::None) return {};
  return L().LogTexts.NotSaving + "\n" + L().LogTexts.NotSavingWhy;
}

}  // namespace pf
