// Writes a play session as a runner script: the seed, the store as it was at the start, every
// frame and every bound operation called from outside the game. `pixelforge-sim` replays it to
// the same record, so a bug report is a script.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/session.h"

namespace pf {

class Recorder {
 public:
  // Writes the header (seed and the store's two keys) and starts listening to the registry.
  Recorder(Engine& engine, std::ostream& out, std::uint64_t seed);
  ~Recorder();

  void menu();                  // the start menu was opened
  void frame(float dt);         // one engine frame of dt seconds
  void lifecycle(Lifecycle e);  // an application event
  void flush();

 private:
  void call(const std::string& name, const std::vector<std::string>& args);
  void flushFrames();
  void platformState();  // the services the session runs with, as commands its replay runs

  Engine& engine_;
  std::ostream& out_;
  float pendingDt_ = 0;
  long pendingCount_ = 0;
  bool platformWritten_ = false;
};

// Shortest text that reads back to exactly `v`.
std::string exactFloat(float v);

}  // namespace pf
