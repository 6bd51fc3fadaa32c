// Any bytes as a request to the services server: handling must never crash, every answer is a
// status the API gives, with a JSON body (or none), and whatever a request did, the player made
// at start still reads back. The input's lines: method, path with query, which bearer
// ("none", "player", or a raw header), If-Match, then the body.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "api.h"
#include "engine/json.h"

namespace {
[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "server request: %s\n", what.c_str());
  std::abort();
}

std::string_view line(std::string_view& rest) {
  const auto nl = rest.find('\n');
  std::string_view l = rest.substr(0, nl);
  rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
  return l;
}

struct World {
  std::unique_ptr<pfs::Db> db;
  std::unique_ptr<pfs::Api> api;
  std::string secret;
};

World& world() {
  static World w = [] {
    World x;
    std::string why;
    x.db = pfs::openSqlite(":memory:", why);
    if (!x.db) fail("no database: " + why);
    pfs::Config config;
    config.limits = {0, 0, 0, 0};  // no rate limit: every input reaches its handler
    x.api = std::make_unique<pfs::Api>(*x.db, config);
    pfs::Request made;
    made.method = "POST";
    made.path = "/v1/players";
    made.address = "127.0.0.1";
    auto r = x.api->handle(made);
    auto doc = pf::parseJson(r.body);
    std::string_view s;
    if (!doc.ok || doc.root["secret"].get_string().get(s) != simdjson::SUCCESS)
      fail("no player: " + r.body);
    x.secret = std::string(s);
    return x;
  }();
  return w;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 16)) return 0;
  World& w = world();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  pfs::Request r;
  r.method = std::string(line(rest));
  std::string target(line(rest));
  const auto q = target.find('?');
  r.path = target.substr(0, q);
  if (q != std::string::npos) {
    std::string_view query = std::string_view(target).substr(q + 1);
    while (!query.empty()) {
      const auto amp = query.find('&');
      const std::string_view kv = query.substr(0, amp);
      const auto eq = kv.find('=');
      r.query[std::string(kv.substr(0, eq))] =
          eq == std::string_view::npos ? "" : std::string(kv.substr(eq + 1));
      query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    }
  }
  const std::string_view who = line(rest);
  r.authorization = who == "player" ? "Bearer " + w.secret : who == "none" ? "" : std::string(who);
  r.ifMatch = std::string(line(rest));
  r.address = "127.0.0.1";
  r.body = std::string(rest);

  const pfs::Response x = w.api->handle(r);
  static const int known[] = {200, 201, 204, 400, 401, 403, 404, 409, 413, 422, 429};
  bool ok = false;
  for (int k : known) ok = ok || x.status == k;
  if (!ok) fail("status " + std::to_string(x.status) + " for " + r.method + " " + r.path);
  if (x.contentType == "application/json" && !x.body.empty() && !pf::parseJson(x.body).ok)
    fail("an answer that is not JSON: " + x.body.substr(0, 200));

  pfs::Request check;
  check.method = "GET";
  check.path = "/v1/achievements";
  check.authorization = "Bearer " + w.secret;
  check.address = "127.0.0.1";
  if (w.api->handle(check).status != 200) fail("the player no longer reads back");
  return 0;
}
