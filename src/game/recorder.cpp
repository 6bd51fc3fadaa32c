#include "game/recorder.h"

#include <charconv>
#include <utility>

#include "services/social_manager.h"
#include "state/player_saves.h"
#include "state/player_settings.h"

namespace pf {

std::string exactFloat(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {
std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}
}  // namespace

Recorder::Recorder(Engine& engine, std::ostream& out, std::uint64_t seed)
    : engine_(engine), out_(out) {
  out_ << "# a session recorded by pixelforge; replay with pixelforge-sim\n";
  out_ << "seed " << seed << "\n";
  // Every key the game reads as it starts: the career, the language, the message log.
  // The settings too: the game speed they hold decides how many steps each frame makes.
  for (const char* key :
       {PlayerSaves::kKey, "Language", PlayerSaves::kLogKey, PlayerSettings::kKey}) {
    auto v = engine_.store.get(key);
    if (v)
      out_ << "store set " << key << " " << oneLine(*v) << "\n";
    else
      out_ << "store del " << key << "\n";
  }
  engine_.ops.setListener(
      [this](const std::string& n, const std::vector<std::string>& a) { call(n, a); });
}

Recorder::~Recorder() {
  engine_.ops.setListener(nullptr);
  flush();
}

void Recorder::menu() {
  flushFrames();
  if (!std::exchange(platformWritten_, true)) platformState();
  out_ << "menu\n";
}

// Written as the first menu opens, when the services are set up: a replay then plays against a
// platform in memory holding what this one held (or none, when the session had none), not
// against the services file that happens to lie beside the replay's store.
void Recorder::platformState() {
  auto& social = SocialManager::instance();
  auto& platform = social.platform();
  if (!platform.present()) {
    out_ << "platform use off\n";
    return;
  }
  out_ << "platform use memory\n";
  const auto unlocked = platform.achievements();
  for (std::size_t i = 0; i < social.ArrayAchievement.size(); ++i)
    for (const auto& a : unlocked)
      if (a.id == social.ArrayAchievement[i].id) out_ << "platform complete " << i << "\n";
}

void Recorder::frame(float dt) {
  if (pendingCount_ > 0 && dt != pendingDt_) flushFrames();
  pendingDt_ = dt;
  ++pendingCount_;
}

void Recorder::lifecycle(Lifecycle e) {
  flushFrames();
  out_ << "lifecycle "
       << (e == Lifecycle::Pause    ? "pause"
           : e == Lifecycle::Resume ? "resume"
                                    : "quit")
       << "\n";
}

void Recorder::call(const std::string& name, const std::vector<std::string>& args) {
  flushFrames();
  // A link code is a key to another device's player: a session never holds it.
  if (name == "StartMenu.ClaimLinkCode") {
    out_ << "# a link code was given here (not recorded)\n";
    return;
  }
  out_ << "call " << name;
  for (const auto& a : args) out_ << " " << oneLine(a);
  out_ << "\n";
}

void Recorder::flushFrames() {
  if (pendingCount_ == 0) return;
  out_ << "frame " << exactFloat(pendingDt_);
  if (pendingCount_ > 1) out_ << " " << pendingCount_;
  out_ << "\n";
  pendingCount_ = 0;
}

void Recorder::flush() {
  flushFrames();
  out_.flush();
}

}  // namespace pf
