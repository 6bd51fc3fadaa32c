// pixelforge-sim [--seed N] [--data-dir DIR] [--store FILE|:memory:] [--services FILE|:memory:|off]
// [--cloud-dir DIR] [--echo] [--autoplay YEARS [--autoplay-dt SECONDS] [--autoplay-detail]
// [--autoplay-player] [--autoplay-without PART,...]] [SCRIPT]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "autoplay.h"
#include "runner.h"

namespace {
// The flag alone can be missed: a signal that lands after the loop looked at it but before it
// blocks reading standard input would leave the runner waiting for ever. Closing standard input
// (safe in a handler) makes that read return at once; a read already waiting wakes up because
// the handler is installed without SA_RESTART.
extern "C" void onStopSignal(int sig) {
  // A second signal before the first was acted on: whatever holds the runner up, it ends now.
  if (pf::Runner::stopRequested()) {
    signal(sig, SIG_DFL);
    raise(sig);
  }
  pf::Runner::requestStop(sig);
  close(STDIN_FILENO);
}

// SIGINT and SIGTERM stop the script and write the record back, as closing the window does.
void installSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  pf::Runner::Options opt;
  opt.dataDir = pf::findDataDir();
  std::string script;
  int autoplayYears = 0;  // 0: run a script
  pf::AutoplayOptions ap;
  bool autoplayFlags = false;  // a flag of the bot's given
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "pixelforge-sim: " << name << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") {
      char* end = nullptr;
      auto s = value("--seed");
      opt.seed = std::strtoull(s.c_str(), &end, 10);
      if (s.empty() || *end) {
        std::cerr << "pixelforge-sim: --seed takes a whole number\n";
        return 2;
      }
    } else if (a == "--data-dir") {
      opt.dataDir = value("--data-dir");
    } else if (a == "--store") {
      opt.store = value("--store");
    } else if (a == "--services") {
      opt.services = value("--services");
    } else if (a == "--cloud-dir") {
      opt.cloudDir = value("--cloud-dir");
    } else if (a == "--echo") {
      opt.echo = true;
    } else if (a == "--autoplay") {
      char* end = nullptr;
      auto s = value("--autoplay");
      const long n = std::strtol(s.c_str(), &end, 10);
      if (s.empty() || *end || n < 1 || n > 100000) {
        std::cerr << "pixelforge-sim: --autoplay takes a number of years >= 1\n";
        return 2;
      }
      autoplayYears = static_cast<int>(n);
    } else if (a == "--autoplay-dt") {
      char* end = nullptr;
      auto s = value("--autoplay-dt");
      const double dt = std::strtod(s.c_str(), &end);
      if (s.empty() || *end || !(dt >= 0.001 && dt <= 1.0)) {
        std::cerr << "pixelforge-sim: --autoplay-dt takes seconds from 0.001 to 1\n";
        return 2;
      }
      ap.dt = static_cast<float>(dt);
      autoplayFlags = true;
    } else if (a == "--autoplay-detail") {
      ap.detail = autoplayFlags = true;
    } else if (a == "--autoplay-player") {
      ap.playerLike = autoplayFlags = true;
    } else if (a == "--autoplay-without") {
      std::stringstream list(value("--autoplay-without"));
      for (std::string part; std::getline(list, part, ',');) {
        bool known = false;
        for (const char* p : pf::kAutoplayParts) known = known || part == p;
        if (!known) {
          std::cerr << "pixelforge-sim: --autoplay-without knows";
          for (const char* p : pf::kAutoplayParts) std::cerr << " " << p;
          std::cerr << ", not '" << part << "'\n";
          return 2;
        }
        ap.without.insert(part);
      }
      autoplayFlags = true;
    } else if (a == "--version") {
      std::cout << "pixelforge-sim " << pf::SystemInfo::version() << "\n";
      return 0;
    } else if (a == "--help" || a == "-h") {
      std::cout
          << "usage: pixelforge-sim [--seed N] [--data-dir DIR] [--store FILE|:memory:] "
             "[--services FILE|:memory:|off|URL] [--cloud-dir DIR] [--echo] [--autoplay YEARS] "
             "[SCRIPT]\n"
          << "       --autoplay YEARS [--autoplay-dt SECONDS] [--autoplay-detail] "
             "[--autoplay-player] [--autoplay-without PART,...]\n"
          << "       pixelforge-sim --version\n";
      return 0;
    } else if (script.empty()) {
      script = a;
    } else {
      std::cerr << "pixelforge-sim: unexpected argument '" << a << "'\n";
      return 2;
    }
  }
  if (autoplayFlags && autoplayYears == 0) {
    std::cerr << "pixelforge-sim: the --autoplay-... flags need --autoplay YEARS\n";
    return 2;
  }
  installSignals();
  pf::Runner runner(opt, std::cout);
  if (!runner.engine().store.ok()) {
    std::cerr << "pixelforge-sim: cannot open the store: " << runner.engine().store.error() << "\n";
    return 2;
  }
  if (autoplayYears > 0) {
    if (!script.empty()) {
      std::cerr << "pixelforge-sim: --autoplay plays without a script\n";
      return 2;
    }
    if (opt.echo) {
      std::cerr << "pixelforge-sim: --echo joins a script's output to its commands; --autoplay "
                   "runs none\n";
      return 2;
    }
    ap.years = autoplayYears;
    ap.seed = opt.seed;
    return pf::autoplay(runner, ap, std::cout, std::cerr);
  }
  if (script.empty()) return runner.run(std::cin, std::cerr);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "pixelforge-sim: cannot read '" << script << "'\n";
    return 2;
  }
  return runner.run(in, std::cerr);
}
