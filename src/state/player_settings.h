// The player's own settings, apart from the career: the music and sound volumes and the
// interface scale, stored under a key of their own ("PlayerSettings"). The language keeps its
// key "Language" (the start menu and the game start read it there).
//
// A stored text that cannot be read, or whose values do not fit, never stops the game: the
// settings take their defaults (the readable ones are kept), the start menu says so, and the
// next change stores them whole again.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/inspect.h"
#include "engine/kv_store.h"

namespace pf {

struct Settings {
  float musicVolume = 1.0f;  // 0..1, the gain of the music
  float soundVolume = 1.0f;  // 0..1, the gain of the one-shot sounds and the typing loop
  float uiScale = 1.0f;      // kMinScale..kMaxScale, the size of everything on screen
  int gameSpeed = 1;         // 1, 2 or 4: game steps a frame (1 is the game's own pace)
};

class PlayerSettings {
 public:
  static PlayerSettings& instance();  // created on first use: reads the stored settings
  static void destroy();              // with the session

  static constexpr const char* kKey = "PlayerSettings";
  static constexpr float kMinScale = 0.75f, kMaxScale = 2.0f;
  static constexpr float kScaleStep = 0.05f;  // the scale moves in steps, so it stores exactly

  const Settings& values() const { return values_; }

  // Each change is clamped to its range and applied at once (engine.audio, engine.uiScale). It
  // is stored on the store's writer once it has settled: on the first frame that brings no
  // further change, so a slider's drag writes once, as it ends. A write that fails is told to
  // the player on the frame after, and the value still applies for this run. False when the
  // value is no number at all (nothing changes).
  bool setMusicVolume(float v);
  bool setSoundVolume(float v);
  bool setUiScale(float v);
  // 1, 2 or 4 (anything else changes nothing and answers false).
  bool setGameSpeed(int speed);
  static bool validSpeed(int speed) { return speed == 1 || speed == 2 || speed == 4; }
  // Once per frame: a settled change goes to the store's writer, a failed write is told.
  void frame();
  // A change not stored yet goes to the store's writer now (the application is left or closed).
  void storePending();
  ~PlayerSettings();  // stores a pending change

  // Reads the stored settings again (a new session does this on first use).
  void load();
  // What the start menu tells once: the stored settings could not be read (in part or at all).
  // Empty when all went well.
  std::string problem() const;
  const std::vector<std::string>& resetFields() const { return resetFields_; }

 private:
  PlayerSettings();
  void apply() const;
  void changed();  // a value changed: applied now, stored once it settles

  // The outcome of the newest deferred write, handed over from the store's writer thread; shared,
  // so that a write that ends after the settings are gone has somewhere to put it.
  struct Outcome {
    std::mutex mutex;
    StoreStatus status;  // under mutex
    std::atomic<unsigned> serial{0};
  };
  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
  unsigned outcomeSeen_ = 0;
  bool unsaved_ = false;     // a change not yet handed to the store
  bool changedNow_ = false;  // ...made since the last frame (a drag still going on)

  Settings values_;
  bool unreadable_ = false;  // the stored text was not a settings record at all
  std::string why_;          // ...and why
  std::vector<std::string> resetFields_;
  Inspector
      table_;  // musicVolume, soundVolume, uiScale, gameSpeed and problem, for the runner and tests
  CatalogToken catalogToken_;
};

}  // namespace pf

// clang-format off
PF_RECORD(pf::Settings, PF_FIELD(pf::Settings, musicVolume), PF_FIELD(pf::Settings, soundVolume),
  PF_FIELD(pf::Settings, uiScale), PF_FIELD(pf::Settings, gameSpeed));
// clang-format on
