/*
 * Keeps the player's four settings in range, puts them into effect and writes them to the store. A
 * setter checks its value, changes values_, applies it and marks it unsaved; frame() hands the
 * change to the store's writer once a frame has passed without another one. The writer's callback
 * leaves its result in the shared outcome_, and a later frame() notices the new serial and tells
 * the player of a failure. The engine must exist before the first use and still exist at
 * destroy(), because both ends work with its store.
 */
#include "state/player_settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/engine.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"

namespace pf {

namespace {

std::unique_ptr<PlayerSettings> g_settings;

// std::clamp would let a NaN through, since every comparison with it is false, so a value that is
// not finite becomes full volume.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// The scale moves in steps of kScaleStep, so 1.0 stays 1.0 however the slider was dragged.
float clampScale(float v) {
  if (!std::isfinite(v)) return 1.0f;
  v = std::clamp(v, PlayerSettings::kMinScale, PlayerSettings::kMaxScale);
  // Rounds to the nearest step: 1.37 / 0.05 is 27.4, which rounds to 27 and gives 1.35.
  return std::round(v / PlayerSettings::kScaleStep) * PlayerSettings::kScaleStep;
}

const std::string& faultText(StoreFault f) {
  const auto& t = L().StoreTexts;
  switch (f) {
    case StoreFault::ReadOnly:
      return t.ReadOnly;
    case StoreFault::Locked:
      return t.Locked;
    case StoreFault::Full:
      return t.Full;
    case StoreFault::OpenElsewhere:
      return t.OpenElsewhere;
    case StoreFault::Unusable:
      return t.Unusable;
    default:
      return t.Other;
  }
}

}  // namespace

PlayerSettings& PlayerSettings::instance() {
  if (!g_settings) g_settings.reset(new PlayerSettings());
  return *g_settings;
}

// The destructor hands a pending change to the store, so this has to run while the engine's store
// is alive. A later instance() would build the settings anew from the store.
void PlayerSettings::destroy() { g_settings.reset(); }

PlayerSettings::PlayerSettings() {
  load();
  table_.field("musicVolume", values_.musicVolume)
      .field("soundVolume", values_.soundVolume)
      .field("uiScale", values_.uiScale)
      .field("gameSpeed", values_.gameSpeed)
      .computed("problem", [this] {
        JsonOut o;
        o.string(problem());
        return o.take();
      });
  // The catalog is given the address of table_. catalogToken_ is declared after table_ and so is
  // destroyed before it.
  catalogToken_ = Engine::instance().catalog.add("PlayerSettings", &table_);
}

void PlayerSettings::load() {
  auto& e = Engine::instance();
  values_ = Settings{};
  unsaved_ = changedNow_ = false;  // what is read takes the place of a change not stored yet
  unreadable_ = false;
  why_.clear();
  resetFields_.clear();
  if (auto text = e.store.get(kKey)) {
    // Parsed into a separate record, so a text that fails halfway leaves the defaults in values_.
    Settings read;
    std::string err;
    std::vector<std::string> wrong;
    if (!fields::fromJson(*text, read, &err, &wrong)) {
      unreadable_ = true;
      why_ = err.empty() ? "not a settings record" : err;
      e.log.line("PlayerSettings: the stored settings could not be read (" + why_ +
                 "); the defaults are used");
    } else {
      // A value of the right kind but out of its range is as unusable as one of the wrong kind.
      const Settings fresh;
      // A field the parser already listed takes its default and is not listed twice. Otherwise the
      // nearest allowed value is used and the name is added: a stored musicVolume of 1.5 becomes
      // 1. The tolerance keeps float rounding of a scale step from being reported as a reset.
      auto fit = [&](const char* name, float& v, float fitted, float fallback) {
        const bool listed = std::find(wrong.begin(), wrong.end(), name) != wrong.end();
        if (listed) {
          v = fallback;
        } else if (std::fabs(fitted - v) > 1e-4f) {
          v = fitted;
          wrong.push_back(name);
        }
      };
      fit("musicVolume", read.musicVolume, clampVolume(read.musicVolume), fresh.musicVolume);
      fit("soundVolume", read.soundVolume, clampVolume(read.soundVolume), fresh.soundVolume);
      fit("uiScale", read.uiScale, clampScale(read.uiScale), fresh.uiScale);
      if (std::find(wrong.begin(), wrong.end(), "gameSpeed") != wrong.end()) {
        read.gameSpeed = fresh.gameSpeed;
      } else if (!validSpeed(read.gameSpeed)) {
        // A speed has no nearest value to take: a stored 3 goes back to 1.
        read.gameSpeed = fresh.gameSpeed;
        wrong.push_back("gameSpeed");
      }
      values_ = read;
      resetFields_ = wrong;
      if (!wrong.empty()) {
        std::string list;
        for (const auto& w : wrong) list += (list.empty() ? "" : ", ") + w;
        e.log.line("PlayerSettings: values reset on loading (" + list + ")");
      }
    }
  }
  // Runs on every path, so the defaults reach the engine too when nothing was stored or the text
  // was unreadable.
  apply();
}

std::string PlayerSettings::problem() const {
  const auto& t = L().OptionsTexts;
  if (unreadable_) return fillIn(t.Unreadable, {{"why", why_}});
  if (resetFields_.empty()) return {};
  std::string list;
  for (const auto& w : resetFields_) list += (list.empty() ? "" : ", ") + w;
  return fillIn(t.Partial, {{"fields", list}});
}

// gameSpeed is not pushed to the engine here; it is read through values().
void PlayerSettings::apply() const {
  auto& e = Engine::instance();
  e.audio.musicVolume = values_.musicVolume;
  e.audio.soundVolume = values_.soundVolume;
  e.uiScale = values_.uiScale;
}

PlayerSettings::~PlayerSettings() { storePending(); }

void PlayerSettings::changed() {
  apply();
  unsaved_ = changedNow_ = true;
}

void PlayerSettings::frame() {
  // A change made before one frame() is held back by that call, which clears changedNow_, and is
  // stored by the next call if no setter ran in between.
  if (unsaved_ && !changedNow_) storePending();
  changedNow_ = false;
  // The serial is raised after the status is written, so a new serial means the status is there to
  // read. When two writes end between frames, only the newer outcome is seen.
  if (const unsigned serial = outcome_->serial.load(); serial != outcomeSeen_) {
    outcomeSeen_ = serial;
    StoreStatus st;
    {
      std::lock_guard lock(outcome_->mutex);
      st = outcome_->status;
    }
    if (st.fault != StoreFault::None) {
      Engine::instance().log.line("PlayerSettings: the settings could not be stored (" + st.detail +
                                  ")");
      explainRefusal(fillIn(L().OptionsTexts.NotStored, {{"why", faultText(st.fault)}}));
    }
  }
}

void PlayerSettings::storePending() {
  if (!unsaved_) return;
  unsaved_ = false;
  auto& st = Engine::instance().store;
  // The JSON is made here, on the caller's thread, and the lambda owns it, so later setters cannot
  // alter what the writer stores. The callback holds outcome_ by shared pointer instead of this,
  // because it may run after the settings are destroyed.
  st.setLater(
      kKey, [text = fields::toJson(values_)] { return text; },
      [outcome = outcome_, &st](bool ok) {
        StoreStatus s = ok ? StoreStatus{} : st.writeStatus();
        // frame() recognises a failure by its fault alone, so a failed write must not carry None.
        if (!ok && s.fault == StoreFault::None) s.fault = StoreFault::Other;
        std::lock_guard lock(outcome->mutex);
        outcome->status = std::move(s);
        ++outcome->serial;
      });
}

// A value that is no number at all changes nothing (a range is clamped; this has none).
static bool finiteOrLogged(float v, const char* what) {
  if (std::isfinite(v)) return true;
  Engine::instance().log.line(std::string("PlayerSettings: ") + what + " ignored: not a number");
  return false;
}

bool PlayerSettings::setMusicVolume(float v) {
  if (!finiteOrLogged(v, "music volume")) return false;
  values_.musicVolume = clampVolume(v);
  changed();
  return true;
}

bool PlayerSettings::setSoundVolume(float v) {
  if (!finiteOrLogged(v, "sound volume")) return false;
  values_.soundVolume = clampVolume(v);
  changed();
  return true;
}

bool PlayerSettings::setUiScale(float v) {
  if (!finiteOrLogged(v, "interface scale")) return false;
  values_.uiScale = clampScale(v);
  changed();
  return true;
}

bool PlayerSettings::setGameSpeed(int speed) {
  if (!validSpeed(speed)) {
    Engine::instance().log.line("PlayerSettings: game speed " + std::to_string(speed) +
                                " ignored: only 1, 2 or 4");
    return false;
  }
  // Choosing the current speed again succeeds without causing a write.
  if (speed == values_.gameSpeed) return true;
  values_.gameSpeed = speed;
  changed();
  return true;
}

}  // namespace pf
