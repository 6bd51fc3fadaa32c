// Animation clip lengths and the sound requests the window plays. The game only names clips and
// sounds; the window decides how they look and sound.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pf {

class AnimationClips {
 public:
  void set(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
  float length(const std::string& clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? 0.0f : it->second;
  }

 private:
  std::map<std::string, float> lengths_;
};

class Audio {
 public:
  void play(const std::string& sound) { pending_.push_back(sound), last_ = sound, ++count_; }
  std::vector<std::string> takePending() { return std::exchange(pending_, {}); }
  const std::string& last() const { return last_; }
  int count() const { return count_; }

  // The player's volumes, 0..1: the window multiplies the music and the sounds by them.
  float musicVolume = 1, soundVolume = 1;
  // Background music: which set, and whether it plays.
  int musicSet = 0;
  bool musicOn = true;
  // The track the game started: its set and its index in that set, -1 while none plays. The
  // game starts the next one when none plays; the window plays it and calls trackEnded() when it
  // has played out. `trackStarts` counts starts, so a track drawn twice in a row still restarts.
  int trackSet = 0;
  int track = -1;
  int trackStarts = 0;
  bool trackPlaying() const { return track >= 0; }
  void startTrack(int set, int index) { trackSet = set, track = index, ++trackStarts; }
  void stopTrack() { track = -1; }
  void trackEnded() { track = -1; }
  bool paused = false;       // the game is paused: the typing loop holds, the music plays on
  bool typing = false;       // the keyboard-typing loop plays (while the player works)
  bool typingMuted = false;  // ...but is held while a panel covers the screen

 private:
  std::vector<std::string> pending_;
  std::string last_;
  int count_ = 0;
};

}  // namespace pf

// Names of the one-shot sounds and music the game asks for; the window synthesizes and plays them.
// Every area plays its own through Engine::audio.
namespace pf::sound {

inline constexpr const char* kAttention = "attention";  // a refused action
inline constexpr const char* kBell = "bell";            // a development ends
inline constexpr const char* kSend = "send";            // a purchase
inline constexpr const char* kLevelUp = "levelup";
inline constexpr const char* kChat = "chat";  // every SMS
inline constexpr const char* kBall = "ball";  // a work ball added or removed
inline constexpr const char* kSkillUp = "skillup";
inline constexpr const char* kParameterUp = "parameterup";  // research, a book studied
inline constexpr const char* kCard = "card";                // a hiring card opened
inline constexpr const char* kNews = "news";                // a message panel
inline constexpr const char* kPanel = "panel";              // a bar panel opens or closes
inline constexpr const char* kClose = "close";              // the shop closes

// Tracks in the basic set (0) and the second set (1); the window's music has as many.
inline constexpr int kMusicTracks[2] = {3, 3};

inline constexpr const char* kAll[] = {kAttention, kBell,        kSend, kLevelUp, kChat,  kBall,
                                       kSkillUp,   kParameterUp, kCard, kNews,    kPanel, kClose};

}  // namespace pf::sound
