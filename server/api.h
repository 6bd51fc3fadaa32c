// The services API under /v1/, apart from any HTTP library: the server's glue (main.cpp) turns
// each HTTP request into a Request and writes back the Response; the fuzz target and the tests
// call handle() directly.
//
//   POST /v1/players                       a new anonymous player: {"id", "secret"}
//   POST /v1/link                          a code for another device: {"code", "expiresIn"}
//   POST /v1/link/claim {"code"}           this device becomes the code's player: {"id", "secret"}
//   GET  /v1/achievements                  {"achievements": [{"id", "at"}]}
//   PUT  /v1/achievements/ID               unlocked once; again is a success that changes nothing
//   POST /v1/leaderboards/BOARD/scores     {"score", "year", "month", "day"}: kept when higher
//   GET  /v1/leaderboards/BOARD?around=N   {"top", "me", "around"}; BOARD: money or fans
//   GET  /v1/slot   PUT /v1/slot   DELETE /v1/slot     the cloud slot, versioned by ETag
//   GET  /v1/settings                      the remote settings of the configuration
//   GET  /healthz   GET /metrics
// Every call but POST /v1/players, POST /v1/link/claim, /v1/settings and the two probes carries
// "Authorization: Bearer SECRET".
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "config.h"
#include "db.h"
#include "metrics.h"
#include "rate_limit.h"

namespace pfs {

struct Request {
  std::string method;  // GET, POST, PUT, DELETE, OPTIONS
  std::string path;    // without the query
  std::map<std::string, std::string> query;
  std::string authorization, ifMatch, forwardedFor, origin;
  std::string address;  // the peer's address
  std::string body;
};

struct Response {
  int status = 200;
  std::string body;  // JSON unless contentType says otherwise
  std::string contentType = "application/json";
  std::map<std::string, std::string> headers;
};

class Api {
 public:
  // The largest body of any request: a whole slot.
  static std::size_t maxBody();
  static constexpr std::size_t kMaxSmallBody = 4096;  // every other request

  Api(Db& db, Config config);
  Response handle(const Request& r);
  // The route a request was matched to, for the access log and the metrics: never the raw
  // path, which could hold anything a client sent.
  static std::string routeOf(const Request& r);

 private:
  Response route(const Request& r);
  Response createPlayer();
  Response createLinkCode(const std::string& player);
  Response claimLinkCode(const Request& r);
  Response listAchievements(const std::string& player);
  Response unlockAchievement(const std::string& player, const std::string& id);
  Response reportScore(const std::string& player, const std::string& board, const Request& r);
  Response readBoard(const std::string& player, const std::string& board, const Request& r);
  Response readSlot(const std::string& player);
  Response writeSlot(const std::string& player, const Request& r);
  Response eraseSlot(const std::string& player, const Request& r);
  Response settings() const;
  Response health();
  std::string playerOf(const Request& r);              // empty when the bearer secret is unknown
  std::string issueSecret(const std::string& player);  // empty when it cannot be stored
  std::string slotJson(const Row& row) const;          // version, play_time, description, data

  Db& db_;
  Config config_;
  RateLimit perAddress_, perPlayer_;
  Metrics metrics_;
};

}  // namespace pfs
