// The headless runner: the whole game without a window, driven by a script of commands.
// Its command language is a contract other tools rely on; see the README.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "game/session.h"

namespace pf {

class Runner {
 public:
  // The longest script line: a recorded eleven-year career writes about 31 KB on one line, so
  // this leaves it thirty times the room and still bounds a line without end.
  static constexpr std::size_t kMaxLine = 1u << 20;
  // The longest file `store set-file` reads.
  static constexpr std::size_t kMaxSetFile = 64u << 20;
  struct Options {
    std::uint64_t seed = 1;
    std::string dataDir = "data";
    std::string store = ":memory:";
    std::string services = "";  // empty: beside the store (see services_setup.h)
    std::string cloudDir = "";
    // The most frames one run or frame command may ask for; more is an error in the script.
    std::uint64_t maxFrames = 10'000'000;
    // --echo: run() joins every line a command prints to that command, "get save.money => 1070",
    // so that an expected output says what each value is.
    bool echo = false;
  };

  Runner(const Options& opt, std::ostream& out);
  ~Runner();

  // Runs every line; on the first bad line reports "error: <line>: <reason>" to `err` and
  // returns 2. Returns 0 when the whole script ran. With Options::echo each printed line is
  // "<command> => <line>".
  int run(std::istream& script, std::ostream& err);
  // One line; an empty result means it ran, otherwise it is the reason it could not.
  std::string line(const std::string& text);
  // From a SIGINT or SIGTERM handler (async-signal-safe): the script stops after the frame in
  // progress, the record is written back as on quit, and run() returns 128 + signal.
  static void requestStop(int signal);
  static bool stopRequested();

  Engine& engine() { return *engine_; }
  Session& session() { return *session_; }
  // One engine frame as the window runs it: the game's frame, then its sound requests taken
  // (nothing plays them here; left alone they would pile up for the whole run), then autoclose.
  void frame(float dt);

 private:
  std::string doStore(const std::string& rest);
  std::string doGet(const std::string& rest);
  std::string doSet(const std::string& rest);
  std::string doCall(const std::string& rest);
  std::string doPress(const std::string& target);
  std::string doKey(const std::string& name);
  std::string doFrames(float dt, std::uint64_t count);
  std::string doPlay();
  std::string doNewgame(const std::string& rest);
  // platform / video / cloud: the online services' stand-ins (services_commands.cpp)
  std::string doServices(const std::string& cmd, const std::string& rest);
  // ...and the same against a services server: platform wait, link-code, link, get board, and
  // the cloud slot on the server
  std::string doServer(const std::string& sub, const std::string& args);
  std::string doServerCloud(const std::string& sub, const std::string& args);
  static constexpr double kServerWait = 15;  // seconds the runner waits for the server at most
  void afterFrame();
  // line(), its printed lines joined to its command (Options::echo)
  std::string echoed(const std::string& raw);

  std::ostream& out_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Session> session_;
  bool echo_;
  bool autoclose_ = false;
  std::uint64_t maxFrames_;
  std::string cloudDir_;  // --cloud-dir, kept when `platform use` swaps the platform
  bool cloudDirChosen_ = false;
};

}  // namespace pf
