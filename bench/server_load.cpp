// The services server under load, from this machine's loopback only: simulated players over
// 64 keep-alive connections, each connection from its own address of 127.0.0.0/8 (so that the
// per-address limit applies to each), for a bounded time. Each player signs in (a new player),
// unlocks an achievement, reports higher scores, reads a board and writes and reads its slot.
// Halfway through, the server is killed with SIGKILL and started again on the same port; at
// the end every write the server acknowledged is read back: none may be lost.
//
//   bench/server_load [--db FILE|postgresql://...|postgres] [--players 1000]
//                     [--connections 64] [--seconds 20] [--no-kill] [--server BINARY]
//                     [--config FILE]
//
// --server: another build of the API to drive (bench/server_beast: the same API on Boost.Beast),
// started with the same options; by default pixelforge-server. --config FILE: the server's
// configuration (limits raised, to compare the HTTP libraries rather than the limits).
//
// "--db postgres" starts a PostgreSQL 15 of its own in a temporary folder (as the tests do).
// Prints requests per second, p50/p99 latency, errors (answers the flow did not expect, and
// calls without an answer while the server was down, apart), and the acknowledged writes lost.
#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/json.h"
#include "tests/server/postgres_cluster.h"
#include "tests/server/spawn_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  std::string db, binary = PF_SERVER_BINARY, config;
  int players = 1000, connections = 64;
  double seconds = 20;
  bool kill = true;
};

// ---- the server, started and killed by us ----
struct Server {
  std::string binary, db, config;
  int port = 0;
  pid_t pid = -1;
  std::string log;

  bool start() {
    std::vector<std::string> args = {"--db", db, "--threads", "96", "--quiet"};
    if (!config.empty()) args.insert(args.begin() + 2, {"--config", config});
    const pftest::SpawnedServer s = pftest::spawnServer(binary, args, log, port);
    pid = s.pid;
    if (s.port <= 0) return false;
    port = s.port;
    return true;
  }
  void stop(int sig) {
    if (pid <= 0) return;
    kill(pid, sig);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

// ---- one connection's client ----
struct Reply {
  long status = 0;  // 0: no answer
  std::string body, etag;
};

std::size_t collect(char* d, std::size_t s, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(d, s * n);
  return s * n;
}
std::size_t header(char* d, std::size_t s, std::size_t n, void* out) {
  std::string l(d, s * n);
  if (l.size() > 5 && (l.compare(0, 5, "ETag:") == 0 || l.compare(0, 5, "etag:") == 0)) {
    l = l.substr(5);
    l.erase(0, l.find_first_not_of(' '));
    while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.pop_back();
    *static_cast<std::string*>(out) = l;
  }
  return s * n;
}

struct Stats {
  std::vector<double> latencies;  // seconds, of the calls answered
  long answered = 0, errors = 0, unanswered = 0, limited = 0;
};

class Connection {
 public:
  Connection(int index, int* port) : port_(port) {
    curl_ = curl_easy_init();
    // 127.0.1.1, 127.0.1.2, ...: one source address per connection.
    address_ =
        "host!127.0." + std::to_string(1 + index / 250) + "." + std::to_string(1 + index % 250);
  }
  ~Connection() { curl_easy_cleanup(curl_); }

  Reply call(const char* method, const std::string& path, const std::string& body,
             const std::string& secret, const std::string& ifMatch, Stats& st) {
    Reply r;
    curl_easy_reset(curl_);
    const std::string url = "http://127.0.0.1:" + std::to_string(*port_) + path;
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_INTERFACE, address_.c_str());
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, 1000L);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, 10000L);
    if (std::string(method) != "GET") {
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.data());
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_slist* h = curl_slist_append(nullptr, "Content-Type: application/json");
    std::string a = "Authorization: Bearer " + secret, m = "If-Match: " + ifMatch;
    if (!secret.empty()) h = curl_slist_append(h, a.c_str());
    if (!ifMatch.empty()) h = curl_slist_append(h, m.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, h);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, header);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &r.etag);
    const auto t0 = Clock::now();
    const CURLcode rc = curl_easy_perform(curl_);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    curl_slist_free_all(h);
    if (rc != CURLE_OK) {
      ++st.unanswered;
      r.status = 0;
      return r;
    }
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &r.status);
    if (r.status == 429) {
      // Refused by a limit: a client backs off, as the game does, and the refusal is counted
      // apart from the requests served.
      ++st.limited;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return r;
    }
    ++st.answered;
    st.latencies.push_back(s);
    return r;
  }

 private:
  CURL* curl_ = nullptr;
  std::string address_;
  int* port_;
};

// What a player was told the server kept.
struct Player {
  std::string id, secret;
  std::int64_t ackedScore = 0;    // the best score acknowledged
  std::int64_t ackedVersion = 0;  // the slot version acknowledged
  std::int64_t ackedPlay = -1;    // ...and the play time written with it
  bool ackedAchievement = false;
  std::string etag;
  int round = 0;
};

std::string field(const std::string& json, const char* key) {
  auto doc = pf::parseJson(json);
  std::string_view s;
  if (doc.ok && doc.root[key].get_string().get(s) == simdjson::SUCCESS) return std::string(s);
  return {};
}

std::int64_t number(const std::string& json, const char* a, const char* b = nullptr) {
  auto doc = pf::parseJson(json);
  if (!doc.ok) return -1;
  auto e = b ? doc.root[a][b] : doc.root[a];
  std::int64_t v;
  return e.get_int64().get(v) == simdjson::SUCCESS ? v : -1;
}

// One step of a player's life: sign up first, then report, read, write and read the slot.
void step(Connection& c, Player& p, Stats& st, const std::string& career) {
  auto expect = [&](const Reply& r, std::initializer_list<long> ok) {
    if (r.status == 0 || r.status == 429) return false;
    for (long k : ok)
      if (r.status == k) return true;
    ++st.errors;
    if (st.errors <= 3)
      std::fprintf(stderr, "server_load: unexpected %ld: %s\n", r.status,
                   r.body.substr(0, 120).c_str());
    return false;
  };
  if (p.secret.empty()) {
    Reply r = c.call("POST", "/v1/players", "", "", "", st);
    if (expect(r, {201})) p.id = field(r.body, "id"), p.secret = field(r.body, "secret");
    return;
  }
  ++p.round;
  if (!p.ackedAchievement) {
    Reply r = c.call("PUT", "/v1/achievements/achievement_5", "", p.secret, "", st);
    if (expect(r, {200})) p.ackedAchievement = true;
  }
  const std::int64_t score = 1000 + p.round * 137 + (std::hash<std::string>{}(p.id) % 1000);
  Reply s = c.call("POST", "/v1/leaderboards/money/scores",
                   "{\"score\":" + std::to_string(score) + ",\"year\":8,\"month\":1,\"day\":1}",
                   p.secret, "", st);
  if (expect(s, {200})) p.ackedScore = std::max(p.ackedScore, score);
  Reply b = c.call("GET", "/v1/leaderboards/money?around=3", "", p.secret, "", st);
  expect(b, {200});
  const std::string slot = "{\"description\":\"Saved\",\"playTime\":" + std::to_string(p.round) +
                           ",\"data\":" + career + "}";
  Reply w = c.call("PUT", "/v1/slot", slot, p.secret, p.etag, st);
  if (expect(w, {200, 409})) {
    p.etag = w.etag;
    if (w.status == 200) p.ackedVersion = number(w.body, "version"), p.ackedPlay = p.round;
  }
  Reply g = c.call("GET", "/v1/slot", "", p.secret, "", st);
  // Empty only while no write of it was acknowledged (the first may have met the outage).
  if (p.ackedVersion == 0 ? g.status != 404 : true) expect(g, {200});
}

double percentile(std::vector<double>& v, double q) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc || (i < argc && std::string(argv[i]) == "--no-kill"); ++i) {
    const std::string a = argv[i];
    if (a == "--no-kill")
      o.kill = false;
    else if (a == "--db")
      o.db = argv[++i];
    else if (a == "--server")
      o.binary = argv[++i];
    else if (a == "--config")
      o.config = argv[++i];
    else if (a == "--players")
      o.players = std::max(1, std::atoi(argv[++i]));
    else if (a == "--connections")
      o.connections = std::clamp(std::atoi(argv[++i]), 1, 1000);
    else if (a == "--seconds")
      o.seconds = std::clamp(std::atof(argv[++i]), 1.0, 600.0);
  }
  const fs::path dir = fs::temp_directory_path() / ("pf-load-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string why;
  if (o.db == "postgres") {
    auto* cluster = pftest::PostgresCluster::shared(why);
    if (!cluster) {
      std::fprintf(stderr, "server_load: PostgreSQL cannot run here: %s\n", why.c_str());
      return 1;
    }
    o.db = cluster->freshDatabase();
  } else if (o.db.empty()) {
    o.db = (dir / "load.sqlite").string();
  }
  curl_global_init(CURL_GLOBAL_DEFAULT);
  Server server{o.binary, o.db, o.config, 0, -1, (dir / "server.log").string()};
  if (!server.start()) {
    std::fprintf(stderr, "server_load: the server did not start (see %s)\n", server.log.c_str());
    return 1;
  }
  int port = server.port;

  // A career of the game's own shape, as the slot holds it.
  const std::string career = [] {
    pf::JsonOut j;
    j.string(
        "{\"versionSave\":1,\"namePlayer\":\"Load\",\"money\":5000,\"tutors\":[true,true,true]}");
    return j.take();
  }();

  std::vector<Player> players(static_cast<std::size_t>(o.players));
  std::vector<Stats> stats(static_cast<std::size_t>(o.connections));
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(o.seconds);
  std::atomic<bool> down{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < o.connections; ++t) {
    threads.emplace_back([&, t] {
      Connection c(t, &port);
      Stats& st = stats[static_cast<std::size_t>(t)];
      while (Clock::now() < end) {
        for (std::size_t i = static_cast<std::size_t>(t); i < players.size();
             i += static_cast<std::size_t>(o.connections)) {
          if (Clock::now() >= end) break;
          step(c, players[i], st, career);
          if (down) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      }
    });
  }
  double outage = 0;
  if (o.kill) {
    std::this_thread::sleep_until(start + std::chrono::duration<double>(o.seconds / 2));
    down = true;
    const auto k = Clock::now();
    server.stop(SIGKILL);
    if (!server.start()) {
      std::fprintf(stderr, "server_load: the server did not start again\n");
      down = false;
      for (auto& th : threads) th.join();
      return 1;
    }
    outage = std::chrono::duration<double>(Clock::now() - k).count();
    down = false;
  }
  for (auto& th : threads) th.join();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  Stats all;
  for (auto& s : stats) {
    all.latencies.insert(all.latencies.end(), s.latencies.begin(), s.latencies.end());
    all.answered += s.answered, all.errors += s.errors, all.unanswered += s.unanswered;
    all.limited += s.limited;
  }
  // Every acknowledged write, read back from the server as it is now.
  long lost = 0, checked = 0;
  {
    // From addresses of their own, so that the check stays inside the per-address limit.
    std::vector<std::unique_ptr<Connection>> readers;
    for (int i = 0; i < 64; ++i) readers.push_back(std::make_unique<Connection>(500 + i, &port));
    Stats ignore;
    std::size_t n = 0;
    for (auto& p : players) {
      if (p.secret.empty()) continue;
      Connection& c = *readers[n++ % readers.size()];
      Reply b, s, a;
      for (int tries = 0; tries < 50; ++tries) {
        b = c.call("GET", "/v1/leaderboards/money?around=0", "", p.secret, "", ignore);
        s = c.call("GET", "/v1/slot", "", p.secret, "", ignore);
        a = c.call("GET", "/v1/achievements", "", p.secret, "", ignore);
        if (b.status != 429 && s.status != 429 && a.status != 429) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      ++checked;
      const bool scoreKept = p.ackedScore == 0 || number(b.body, "me", "score") >= p.ackedScore;
      const bool slotKept = p.ackedVersion == 0 || number(s.body, "version") >= p.ackedVersion;
      const bool achievementKept =
          !p.ackedAchievement || a.body.find("achievement_5") != std::string::npos;
      if (!scoreKept || !slotKept || !achievementKept) ++lost;
    }
  }
  server.stop(SIGTERM);
  std::printf("server_load: %s on %s, %d players over %d connections from %d addresses, %.1f s%s\n",
              fs::path(o.binary).filename().c_str(),
              o.db.rfind("postgres", 0) == 0 ? "PostgreSQL" : "SQLite", o.players, o.connections,
              o.connections, elapsed, o.kill ? ", killed once" : "");
  std::printf("  requests served %ld (%.0f/s), p50 %.2f ms, p99 %.2f ms\n", all.answered,
              static_cast<double>(all.answered) / elapsed, percentile(all.latencies, 0.5) * 1e3,
              percentile(all.latencies, 0.99) * 1e3);
  std::printf(
      "  errors %ld, refused by a rate limit %ld, unanswered while down %ld (outage %.2f s)\n",
      all.errors, all.limited, all.unanswered, outage);
  std::printf("  acknowledged writes lost: %ld of %ld players checked\n", lost, checked);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return lost == 0 ? 0 : 3;
}
