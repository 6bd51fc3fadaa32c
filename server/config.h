// The server's configuration: a JSON file (--config) and the command line over it.
//
//   {"remoteSettings": {"KEY": "text", ...},          served as GET /v1/settings
//    "limits": {"addressPerSecond": 50, "addressBurst": 200,
//               "playerPerSecond": 20, "playerBurst": 100},
//    "plausibility": {"moneyPerDay": N, "fansPerDay": N},
//    "trustForwardedFor": false,                       behind a proxy of your own only
//    "allowOrigin": "https://game.example",            CORS for a browser build elsewhere
//    "linkCodeSeconds": 600}                           how long a link code lives
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pfs {

struct Limits {
  double addressPerSecond = 50, addressBurst = 200;  // per client address
  double playerPerSecond = 20, playerBurst = 100;    // per signed-in player
};

struct Plausibility {
  // chosen: generous ceilings per in-game day of a career, far above what a player earns; a
  // score above them is a forged report, not a good player.
  std::int64_t moneyPerDay = 2'000'000'000;
  std::int64_t fansPerDay = 200'000'000;
};

struct Config {
  std::map<std::string, std::string> remoteSettings;
  Limits limits;
  Plausibility plausibility;
  bool trustForwardedFor = false;
  std::string allowOrigin;
  int linkCodeSeconds = 600;  // a link code lives ten minutes
  int linkCodeTries = 5;      // and takes five wrong guesses at most
};

// False, with the reason, when the file cannot be read or is not such an object.
bool loadConfig(const std::string& path, Config& out, std::string& problem);
bool parseConfig(const std::string& text, Config& out, std::string& problem);

}  // namespace pfs
