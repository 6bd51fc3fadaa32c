#include "state/player_saves.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"

namespace pf {

namespace {
std::unique_ptr<PlayerSaves> g_saves;

std::string quoted(const std::string& s) {
  JsonOut o;
  o.string(s);
  return o.take();
}

// In a browser the other copy of the game is another tab, not another window.
#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

const char* faultName(StoreFault f) {
  switch (f) {
    case StoreFault::None:
      return "none";
    case StoreFault::ReadOnly:
      return "read-only";
    case StoreFault::Locked:
      return "locked by another program";
    case StoreFault::Full:
      return "disk full";
    case StoreFault::OpenElsewhere:
      return "open in another copy of the game";
    case StoreFault::Unusable:
      return "no store can be kept in its folder";
    case StoreFault::SideFiles:
      return "its files beside it belong to another user";
    case StoreFault::Other:
      return "write failed";
  }
  return "write failed";
}
}  // namespace

PlayerSaves& PlayerSaves::instance() {
  if (!g_saves) g_saves.reset(new PlayerSaves());
  return *g_saves;
}

void PlayerSaves::destroy() { g_saves.reset(); }

PlayerSaves::PlayerSaves() {
  auto& e = Engine::instance();
  // A store that refuses every write, or opened read-only, says so from the start.
  adopt(e.store.writeStatus());
  // The career found in a store file that had to be set aside is offered as a backup.
  if (const auto& aside = e.store.setAside(); aside && !aside->salvage.empty()) {
    if (keepAside(aside->salvage, salvageKey_)) {
      Save probe;
      salvageWhole_ = fields::fromJson(aside->salvage, probe);
      e.log.line(std::string("PlayerSaves: ") +
                 (salvageWhole_ ? "the career" : "part of the career") + " found in " +
                 aside->path + " is kept as " + salvageKey_);
    } else {
      salvageKey_.clear();
    }
  }
  // Of the careers the damaged file still held, the one furthest in the game goes on.
  if (e.store.setAside()) takeLatestCareer(false);
  ReloadSave();
  table_.computed("warning", [this] { return quoted(saveWarning()); })
      .computed("fault", [this] { return quoted(faultName(fault_)); })
      .computed("problem", [this] { return quoted(problem()); })
      .widget("savedMark", savedMark);
  savedMark.active = false;
  catalogToken_ = e.catalog.add("PlayerSaves", &table_);
}

PlayerSaves::~PlayerSaves() {
  if (Engine::exists()) Engine::instance().store.flush();  // its write reads our copies
}

bool PlayerSaves::keepAside(const std::string& text, std::string& key) {
  auto& st = Engine::instance().store;
  // The same text kept before (a career read in part and not yet written again) is not
  // copied once more at every start.
  for (auto& k : st.keys())
    if (k.rfind(kAsidePrefix, 0) == 0 && st.get(k) == text) {
      key = k;
      return true;
    }
  key = st.freeKey(std::string(kAsidePrefix) + Engine::instance().system.now().stamp());
  if (!st.set(key, text)) {
    adopt(st.writeStatus());
    return false;
  }
  // The oldest copies beyond the bound go; keys sort as their dates do.
  std::vector<std::string> kept;
  for (auto& k : st.keys())
    if (k.rfind(kAsidePrefix, 0) == 0) kept.push_back(k);
  for (std::size_t i = 0; i + kAsideKept < kept.size(); ++i)
    if (!st.del(kept[i]))  // one copy more than we keep: nothing is lost, but it is said
      Engine::instance().log.line("PlayerSaves: the old copy " + kept[i] +
                                  " could not be dropped (" + st.writeStatus().detail + ")");
  return true;
}

void PlayerSaves::ReloadSave() {
  auto& e = Engine::instance();
  notice_ = Notice::None;
  resetFields_.clear();
  holdWrites_ = false;
  bool failed = false;
  auto text = e.store.get(kKey, &failed);
  Save fresh;
  if (failed) {
    // Never take an unreadable store for an empty one: that would write a fresh record over
    // a career that may still be there.
    notice_ = Notice::ReadFailed;
    noticeWhy_ = e.store.writeStatus().detail;
    holdWrites_ = true;
    e.log.line("PlayerSaves: the store could not be read; nothing is written this session");
    sv = std::move(fresh);
    return;
  }
  if (text) {
    std::string err;
    std::vector<std::string> wrong;
    bool read = fields::fromJson(*text, fresh, &err, &wrong);
    if (!read) {
      // JSON whose numbers are too large for any reader is still the career: read it with
      // those numbers at their nearest values.
      std::vector<std::string> where;
      const std::string tamed = tameNumbers(*text, &where);
      Save again;
      if (!where.empty() && fields::fromJson(tamed, again, nullptr, &wrong)) {
        fresh = std::move(again);
        wrong.insert(wrong.end(), where.begin(), where.end());
        read = true;
      }
    }
    if (read) {
      if (fresh.tutors.size() > 0 && fresh.tutors[0]) {
        Save probe = fresh;  // the game start repairs the record; here we only learn what
        probe.repair(&wrong);
      }
      for (auto& w : wrong)
        if (std::find(resetFields_.begin(), resetFields_.end(), w) == resetFields_.end())
          resetFields_.push_back(w);
      if (!resetFields_.empty()) {
        std::string key;
        std::string list;
        for (auto& w : resetFields_) list += (list.empty() ? "" : ", ") + w;
        if (keepAside(*text, key)) {
          notice_ = Notice::Partial;
          noticeKey_ = key;
          e.log.line("PlayerSaves: values reset on loading (" + list + "); the original is " + key);
        } else {
          notice_ = Notice::AsideFailed;
          noticeWhy_ = "values that do not fit: " + list;
          holdWrites_ = true;
          e.log.line("PlayerSaves: values reset on loading (" + list +
                     ") and the original could not be kept; nothing is written");
        }
      }
      sv = std::move(fresh);
      return;
    }
    // Never overwrite what we could not read: keep it aside, tell the player, start afresh.
    std::string key;
    if (keepAside(*text, key)) {
      e.log.line("PlayerSaves: unreadable SavesGame kept as " + key + ": " + err);
      // A whole backup goes on rather than a fresh career.
      if (takeLatestCareer(true)) {
        ReloadSave();
        notice_ = Notice::Unreadable;
        noticeKey_ = key, noticeWhy_ = err;
        return;
      }
      notice_ = Notice::Unreadable;
      noticeKey_ = key, noticeWhy_ = err;
    } else {
      notice_ = Notice::AsideFailed;
      noticeWhy_ = err;
      holdWrites_ = true;
      e.log.line("PlayerSaves: unreadable SavesGame (" + err +
                 ") could not be kept aside; it is left as it is and nothing is written");
      sv = Save();
      return;
    }
    fresh = Save();
  }
  sv = std::move(fresh);
  store();
}

bool PlayerSaves::takeLatestCareer(bool unreadable) {
  auto& e = Engine::instance();
  auto& st = e.store;
  std::string bestKey, bestText;
  long bestDate = -1;
  const std::optional<std::string> current = st.get(kKey);
  for (const auto& key : st.keys()) {
    const bool own = key == kKey;
    if (!own && key.rfind(kMonthPrefix, 0) != 0 && key.rfind(kAsidePrefix, 0) != 0) continue;
    auto text = own ? current : st.get(key);
    Save s;
    if (!text || !fields::fromJson(*text, s) || s.tutors.size() == 0 || !s.tutors[0]) continue;
    const long date = (static_cast<long>(s.year) * 13 + s.month) * 32 + s.day;
    // The career itself wins a tie; among copies, the newest key.
    if (date > bestDate || (date == bestDate && own)) {
      bestDate = date, bestKey = key, bestText = std::move(*text);
    }
  }
  if (bestKey.empty() || bestKey == kKey) return false;
  // What was the career is kept first, unless it is a copy of the one going on.
  if (current && *current != bestText && !unreadable) {
    std::string kept;
    if (!keepAside(*current, kept)) return false;
  }
  if (!st.set(kKey, bestText)) {
    adopt(st.writeStatus());
    return false;
  }
  fromBackupKey_ = bestKey;
  e.log.line("PlayerSaves: the career continues from " + bestKey);
  return true;
}

void PlayerSaves::sortThemes() {
  auto& rng = Engine::instance().rng;
  auto& order = sv.themeOrder;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<std::size_t>(rng.Int(0, static_cast<int>(i) - 1))]);
}

bool PlayerSaves::store() {
  if (holdWrites_) return false;
  auto& st = Engine::instance().store;
  const bool ok = st.set(kKey, fields::toJson(sv));
  adopt(ok ? StoreStatus{} : st.writeStatus());
  return ok;
}

bool PlayerSaves::storeBeside(const std::string& key, const std::string& text) {
  if (holdWrites_) return false;  // the store is not ours to write this session
  auto& st = Engine::instance().store;
  const bool ok = st.set(key, text);
  adopt(ok ? StoreStatus{} : st.writeStatus());
  return ok;
}

void PlayerSaves::storeBesideLater(const std::string& key, std::string text,
                                   std::function<void(bool)> done) {
  if (holdWrites_) {  // the store is not ours to write this session
    if (done) done(false);
    return;
  }
  auto& st = Engine::instance().store;
  st.setLater(
      key, [text = std::move(text)] { return text; },
      [this, &st, done = std::move(done)](bool ok) {
        {
          std::lock_guard lock(laterMutex_);
          laterStatus_ = ok ? StoreStatus{} : st.writeStatus();
          ++laterSerial_;
        }
        if (done) done(ok);
      });
}

void PlayerSaves::storeLater() {
  if (holdWrites_) return;
  auto& st = Engine::instance().store;
  // The first day of a month also keeps a copy of its own (once a month: made here, on the
  // frame), and the oldest beyond the bound go.
  if (sv.tutors.size() > 0 && sv.tutors[0] && sv.day == 1 &&
      (sv.year != monthYear_ || sv.month != monthMouth_)) {
    monthYear_ = sv.year, monthMouth_ = sv.month;
    char month[32];
    std::snprintf(month, sizeof month, ".%04d-%02d", std::clamp(sv.year, 0, 9999),
                  std::clamp(sv.month, 0, 99));
    const std::string key =
        kMonthPrefix + Engine::instance().system.now().stamp() + std::string(month);
    st.setLater(key, [json = fields::toJson(sv)] { return json; });
    st.trimLater(kMonthPrefix, kMonthsKept);
  }
  {
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = sv;
    snapshotNew_ = true;
  }
  st.setLater(
      kKey,
      [this] {
        {
          // A write that started before the newest copy was made may already have taken it;
          // this one then stores the same record again rather than the older copy.
          std::lock_guard lock(snapshotMutex_);
          if (std::exchange(snapshotNew_, false)) std::swap(snapshot_, writing_);
        }
        return fields::toJson(writing_);
      },
      [this, &st](bool ok) {
        std::lock_guard lock(laterMutex_);
        laterStatus_ = ok ? StoreStatus{} : st.writeStatus();
        ++laterSerial_;
      });
}

std::vector<PlayerSaves::Backup> PlayerSaves::backups() const {
  auto& st = Engine::instance().store;
  std::vector<Backup> out;
  for (const auto& key : st.keys()) {
    Backup b;
    b.key = key;
    std::string stamp;
    if (key.rfind(kMonthPrefix, 0) == 0) {
      b.monthStart = true;
      stamp = key.substr(std::string_view(kMonthPrefix).size());
    } else if (key.rfind(kAsidePrefix, 0) == 0) {
      stamp = key.substr(std::string_view(kAsidePrefix).size());
    } else {
      continue;
    }
    LocalTime& t = b.saved;
    std::sscanf(stamp.c_str(), "%4d%2d%2d-%2d%2d%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                &t.second);
    Save s;
    if (auto text = st.get(key); text && fields::fromJson(*text, s)) {
      b.readable = true;
      b.player = s.namePlayer, b.money = s.money;
      b.day = s.day, b.month = s.month, b.year = s.year;
    }
    out.push_back(std::move(b));
  }
  std::sort(out.begin(), out.end(), [](const Backup& a, const Backup& b) {
    const std::string sa = a.saved.stamp(), sb = b.saved.stamp();
    return sa != sb ? sa > sb : a.key > b.key;
  });
  return out;
}

bool PlayerSaves::restore(const std::string& key) {
  auto& e = Engine::instance();
  auto text = e.store.get(key);
  Save probe;
  if (!text || !fields::fromJson(*text, probe)) return false;
  // The career being replaced is kept like any other, so that a restore can be undone.
  if (!keepCareerAside()) return false;
  if (!e.store.set(kKey, *text)) {
    adopt(e.store.writeStatus());
    return false;
  }
  e.log.line("PlayerSaves: the career was restored from " + key);
  ReloadSave();
  return true;
}

bool PlayerSaves::keepCareerAside() {
  bool failed = false;
  auto current = Engine::instance().store.get(kKey, &failed);
  if (failed) return false;
  std::string kept;
  return !current || keepAside(*current, kept);
}

void PlayerSaves::checkStore() {
  if (const unsigned serial = laterSerial_.load(); serial != laterSeen_) {
    laterSeen_ = serial;
    StoreStatus s;
    {
      std::lock_guard lock(laterMutex_);
      s = laterStatus_;
    }
    if (s.fault == StoreFault::None) savedAt_ = Engine::instance().loop.now();
    adopt(std::move(s));
  }
  // A store that began refusing after the start (its file could not be made): what was
  // written stays in memory, and the player is told as for a failed write of the career.
  const auto& st = Engine::instance().store;
  if (const unsigned serial = st.writeSerial(); serial != storeSeen_) {
    storeSeen_ = serial;
    if (StoreStatus r = st.refusal(); r.fault != StoreFault::None) adopt(std::move(r));
  }
  const bool shown = fault_ == StoreFault::None && savedAt_ >= 0 &&
                     Engine::instance().loop.now() - savedAt_ < kSavedMarkSeconds;
  if (shown && !savedMark.active) savedMark.text = L().ComfortTexts.Saved;
  savedMark.active = shown;
}

void PlayerSaves::adopt(StoreStatus status) {
  if (status.fault == fault_) return;
  auto& log = Engine::instance().log;
  if (status.fault == StoreFault::None)
    log.line("PlayerSaves: the career is being saved again");
  else
    log.line(std::string("PlayerSaves: the career is not being saved: ") + faultName(status.fault) +
             " (" + status.detail + ")");
  fault_ = status.fault;
  faultDetail_ = std::move(status.detail);
}

std::string PlayerSaves::saveWarning() const {
  if (fault_ == StoreFault::None) return {};
  const auto& t = L().StoreTexts;
  const std::string* why = &t.Other;
  switch (fault_) {
    case StoreFault::ReadOnly:
      why = &t.ReadOnly;
      break;
    case StoreFault::Locked:
      why = &t.Locked;
      break;
    case StoreFault::Full:
      why = &t.Full;
      break;
    case StoreFault::OpenElsewhere:
      why = kBrowser ? &L().WebTexts.OpenElsewhere : &t.OpenElsewhere;
      break;
    case StoreFault::Unusable:
      why = &t.Unusable;
      break;
    default:
      break;
  }
  std::string side;
  if (fault_ == StoreFault::SideFiles) {
    side = fillIn(L().SafetyTexts.SideFiles, {{"why", faultDetail_}});
    why = &side;
  }
  // A store that refuses every write does not get better by trying again.
  const bool retries =
      fault_ != StoreFault::OpenElsewhere && fault_ != StoreFault::Unusable && !holdWrites_;
  return t.NotSaving + "\n" + *why + (retries ? "\n" + t.Retry : "");
}

std::string PlayerSaves::storeNotice() const {
  const auto& st = Engine::instance().store;
  const auto& t = L().StoreTexts;
  std::string text;
  if (const auto& aside = st.setAside()) {
    text = fillIn(t.Damaged, {{"path", aside->path}});
    if (!salvageKey_.empty())
      text += " " + fillIn(salvageWhole_ ? t.Salvaged : L().StoreChecks.SalvagedPart,
                           {{"key", salvageKey_}});
  }
  const auto& safety = L().SafetyTexts;
  if (const auto& log = st.logAside())
    text += (text.empty() ? "" : "\n\n") + fillIn(safety.ForeignLog, {{"path", log->path}});
  if (!fromBackupKey_.empty())
    text += (text.empty() ? "" : "\n\n") + fillIn(safety.FromBackup, {{"key", fromBackupKey_}});
  const StoreStatus s = st.writeStatus();
  if (st.detached())
    text += (text.empty() ? "" : "\n\n") + fillIn(safety.FromCopy, {{"why", s.detail}});
  if (fault_ == StoreFault::OpenElsewhere)
    text += (text.empty() ? "" : "\n\n") + (kBrowser ? L().WebTexts.Elsewhere : t.Elsewhere);
  else if (fault_ == StoreFault::Unusable)
    text += (text.empty() ? "" : "\n\n") +
            fillIn(t.UnusableMenu,
                   {{"path", st.path()}, {"why", st.error().empty() ? s.detail : st.error()}});
  return text;
}

std::string PlayerSaves::problem() const {
  const auto& t = L().StoreTexts;
  std::string text = storeNotice();
  std::string own;
  switch (notice_) {
    case Notice::None:
      break;
    case Notice::Partial: {
      std::string list;
      for (auto& w : resetFields_) list += (list.empty() ? "" : ", ") + w;
      own = fillIn(t.Partial, {{"fields", list}, {"key", noticeKey_}});
      break;
    }
    case Notice::Unreadable:
      own = fillIn(t.Unreadable, {{"why", noticeWhy_}, {"key", noticeKey_}});
      break;
    case Notice::AsideFailed:
      own = fillIn(t.AsideFailed, {{"why", noticeWhy_}});
      break;
    case Notice::ReadFailed:
      own = fillIn(t.ReadFailed, {{"why", noticeWhy_}});
      break;
  }
  if (!own.empty()) text += (text.empty() ? "" : "\n\n") + own;
  return text;
}

}  // namespace pf
