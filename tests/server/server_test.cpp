// The services server end to end: the real program on a loopback port, on SQLite and on a
// PostgreSQL started for the test, spoken to over HTTP as the game speaks to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "back_end_fixture.h"
#include "engine/json.h"
#include "server_process.h"

namespace {

namespace fs = std::filesystem;
using pftest::ServerProcess;

// Flattens one member of a JSON body to text, so a test can compare it with a plain literal: a
// string loses its quotes, an integer becomes its digits, a bool "true" or "false". A body that
// does not parse gives an empty string, which then fails the caller's comparison instead of
// stopping the test here.
std::string field(const std::string& json, const char* key) {
  auto doc = pf::parseJson(json);
  if (!doc.ok) return {};
  auto e = doc.root[key];
  std::string_view s;
  if (e.get_string().get(s) == simdjson::SUCCESS) return std::string(s);
  std::int64_t n;
  if (e.get_int64().get(n) == simdjson::SUCCESS) return std::to_string(n);
  bool b;
  if (e.get_bool().get(b) == simdjson::SUCCESS) return b ? "true" : "false";
  // Objects, arrays and null come back as compact JSON, so expected values have to be written
  // without spaces: "null" for a player without a rank, or a whole board as one string.
  return simdjson::minify(e);
}

// The id is what the boards show of a player; the secret goes only into the Authorization header.
// auth() builds new headers at each call, so a test can add If-Match to its copy.
struct Player {
  std::string id, secret;
  httplib::Headers auth() const { return {{"Authorization", "Bearer " + secret}}; }
};

// Holds one running server per test, on the folder and database that BackEndTest prepared. A test
// has to call start() first: newPlayer() and report() use server_ without checking it.
class ServerTest : public pftest::BackEndTest {
 protected:
  // The server is stopped and waited for before its folder goes, since its log and, on SQLite, its
  // database lie in there. This also runs for a skipped test, where server_ is still null.
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }

  // Starts the server with a configuration file holding `config`.
  ServerProcess& start(const std::string& config = "{}") {
    const std::string path = (dir_ / "config.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server is started to read it.
    std::ofstream(path) << config;
    // The old process has to end before the new one opens the same database; assigning alone would
    // start the new server first and stop the old one afterwards.
    server_.reset();
    server_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", db_, "--config", path}, (dir_ / "server.log").string());
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The log shown on failure is appended to by each start in the same test.
    EXPECT_TRUE(server_->running()) << server_->log();
    return *server_;
  }

  // Registers without credentials, as a new installation does. If no response arrives, the test is
  // marked failed and the player has an empty id and secret.
  Player newPlayer() {
    auto c = server_->client();
    auto r = c.Post("/v1/players", "", "application/json");
    EXPECT_TRUE(r && r->status == 201);
    if (!r) return {};
    return {field(r->body, "id"), field(r->body, "secret")};
  }

  // Reports for a fixed day, the first of month 3, of the given career year; the year decides
  // which scores are plausible. The result may hold no response, so check it before reading the
  // status if the server could be down.
  httplib::Result report(const Player& p, const std::string& board, std::int64_t score,
                         int year = 8) {
    auto c = server_->client();
    return c.Post(("/v1/leaderboards/" + board + "/scores").c_str(), p.auth(),
                  "{\"score\":" + std::to_string(score) + ",\"year\":" + std::to_string(year) +
                      ",\"month\":3,\"day\":1}",
                  "application/json");
  }

  std::unique_ptr<ServerProcess> server_;
};

TEST_P(ServerTest, PlayersAreKnownByTheirSecretAloneAndNoSecretIsKeptOrLogged) {
  start();
  const Player a = newPlayer();
  EXPECT_EQ(a.id.size(), 32u);
  EXPECT_TRUE(std::regex_match(a.secret, std::regex("[0-9a-f]{64}")));
  auto c = server_->client();
  auto mine = c.Get("/v1/achievements", a.auth());
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->status, 200);
  // The empty entry sends no header at all; the others are a scheme without a secret, a secret far
  // too short and another scheme.
  for (const char* wrong : {"", "Bearer ", "Bearer 00", "Basic abc"}) {
    httplib::Headers h;
    if (*wrong) h.emplace("Authorization", wrong);
    EXPECT_EQ(c.Get("/v1/achievements", h)->status, 401) << wrong;
  }
  // One digit is changed, to another hex digit that surely differs, so the forged secret keeps the
  // right length and alphabet and can be refused only because nobody has it.
  Player forged = a;
  forged.secret[0] = forged.secret[0] == 'a' ? 'b' : 'a';
  EXPECT_EQ(c.Get("/v1/slot", forged.auth())->status, 401);

  auto link = c.Post("/v1/link", a.auth(), "", "application/json");
  ASSERT_EQ(link->status, 201);
  const std::string code = field(link->body, "code");
  // The alphabet leaves out 0, 1, I, L and O, which are easily confused when a code is copied by
  // hand.
  EXPECT_TRUE(std::regex_match(code, std::regex("[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{6}"))) << code;

  // The process has ended before its log and database are read, so nothing more can be written to
  // them. TearDown's own stop then finds no process and does nothing.
  server_->stop(SIGTERM);
  const std::string log = server_->log();
  EXPECT_EQ(log.find(a.secret), std::string::npos);
  EXPECT_EQ(log.find(code), std::string::npos);
  if (GetParam() == "sqlite") {
    std::ifstream in(db_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(a.secret), std::string::npos) << "the secret is stored in clear";
    // Finding the id shows that the scan saw the player's stored row; without it, a missing secret
    // would prove nothing.
    EXPECT_NE(bytes.str().find(a.id), std::string::npos);
  }
}

TEST_P(ServerTest, AchievementsAreSetOnceAndReadBack) {
  start();
  // The second player earns nothing, so the empty list at the end shows that achievements are kept
  // per player.
  const Player a = newPlayer(), b = newPlayer();
  auto c = server_->client();
  auto first = c.Put("/v1/achievements/achievement_7", a.auth(), "", "application/json");
  auto again = c.Put("/v1/achievements/achievement_7", a.auth(), "", "application/json");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(field(first->body, "new"), "true");
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(field(again->body, "new"), "false");
  c.Put("/v1/achievements/achievement", a.auth(), "", "application/json");
  // The first achievement carries no number, so _1 is refused, as are a number past the last, a
  // leading zero, an unknown word and trailing letters.
  for (const char* bad :
       {"achievement_1", "achievement_22", "achievement_07", "x", "achievement_2x"})
    EXPECT_EQ(
        c.Put((std::string("/v1/achievements/") + bad).c_str(), a.auth(), "", "application/json")
            ->status,
        404)
        << bad;
  // The pattern is anchored at both ends: three successful writes leave exactly two entries, and
  // "achievement" is listed first although it was set last.
  auto list = c.Get("/v1/achievements", a.auth());
  EXPECT_TRUE(std::regex_search(list->body,
                                std::regex(R"(^\{"achievements":\[\{"id":"achievement","at":\d+\},)"
                                           R"(\{"id":"achievement_7","at":\d+\}\]\}$)")))
      << list->body;
  EXPECT_EQ(c.Get("/v1/achievements", b.auth())->body, "{\"achievements\":[]}");
}

TEST_P(ServerTest, BoardsKeepTheBestPlausibleScoreAndRankEveryone) {
  start();
  const Player a = newPlayer(), b = newPlayer(), d = newPlayer();
  // The rows run in order against one player and build on each other: 4000 is not kept because
  // 5000 came before it, and 9000 then becomes the best. Refused rows have no kept or best to
  // compare.
  struct Case {
    std::int64_t score;
    int year;
    int status;
    const char* kept;
    const char* best;
  } cases[] = {
      {5000, 8, 200, "true", "5000"},           // the first report
      {4000, 8, 200, "false", "5000"},          // lower: a success that changes nothing
      {9000, 9, 200, "true", "9000"},           // higher: kept
      {-1, 9, 422, "", ""},                     // no career has less than nothing
      {4'000'000'000'000'000, 6, 422, "", ""},  // not by the first days of a career
      {100, 5, 422, "", ""},                    // before any career begins
  };
  for (const auto& k : cases) {
    auto r = report(a, "money", k.score, k.year);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status) << k.score << " " << r->body;
    if (k.status == 200) {
      EXPECT_EQ(field(r->body, "kept"), k.kept) << k.score;
      EXPECT_EQ(field(r->body, "best"), k.best) << k.score;
    }
  }
  EXPECT_EQ(report(a, "gold", 10)->status, 404);
  report(b, "money", 20000);
  report(d, "money", 100);
  report(d, "fans", 77);

  auto c = server_->client();
  // The asking player is second of three, so one neighbour on each side gives ranks 1 to 3, the
  // same list as the top.
  auto board = c.Get("/v1/leaderboards/money?around=1", a.auth());
  ASSERT_EQ(board->status, 200);
  const std::string expectTop = "[{\"rank\":1,\"player\":\"" + b.id + "\",\"score\":20000}," +
                                "{\"rank\":2,\"player\":\"" + a.id + "\",\"score\":9000}," +
                                "{\"rank\":3,\"player\":\"" + d.id + "\",\"score\":100}]";
  EXPECT_EQ(field(board->body, "top"), expectTop);
  EXPECT_EQ(field(board->body, "around"), expectTop);  // one above and one below the player
  EXPECT_EQ(field(board->body, "me"), "{\"rank\":2,\"player\":\"" + a.id + "\",\"score\":9000}");
  auto fans = c.Get("/v1/leaderboards/fans", a.auth());
  EXPECT_EQ(field(fans->body, "me"), "null");
  EXPECT_EQ(field(fans->body, "top"), "[{\"rank\":1,\"player\":\"" + d.id + "\",\"score\":77}]");
  EXPECT_EQ(c.Get("/v1/leaderboards/money?around=x", a.auth())->status, 400);
}

TEST_P(ServerTest, TheSlotIsVersionedAndAStaleWriteGetsTheServersCopy) {
  start();
  const Player a = newPlayer();
  auto c = server_->client();
  // The save travels as a JSON text inside a JSON string, hence the doubled escapes: body(10, 100)
  // carries the data {"versionSave":1,"money":10}.
  auto body = [](int money, int playTime) {
    return "{\"description\":\"Saved at 12:00\",\"playTime\":" + std::to_string(playTime) +
           ",\"data\":\"{\\\"versionSave\\\":1,\\\"money\\\":" + std::to_string(money) + "}\"}";
  };
  EXPECT_EQ(c.Get("/v1/slot", a.auth())->status, 404);
  auto first = c.Put("/v1/slot", a.auth(), body(10, 100), "application/json");
  ASSERT_EQ(first->status, 200);
  EXPECT_EQ(first->get_header_value("ETag"), "\"1\"");
  // A second device that never read the slot, and one that read an older version, both lose.
  auto blind = c.Put("/v1/slot", a.auth(), body(20, 50), "application/json");
  EXPECT_EQ(blind->status, 409);
  // Used twice on purpose: the first write with it matches version 1 and makes version 2, so the
  // second one is stale.
  httplib::Headers v1 = a.auth();
  v1.emplace("If-Match", "\"1\"");
  auto second = c.Put("/v1/slot", v1, body(30, 200), "application/json");
  ASSERT_EQ(second->status, 200);
  EXPECT_EQ(second->get_header_value("ETag"), "\"2\"");
  auto stale = c.Put("/v1/slot", v1, body(40, 150), "application/json");
  ASSERT_EQ(stale->status, 409);
  EXPECT_EQ(stale->get_header_value("ETag"), "\"2\"");
  auto copy = pf::parseJson(stale->body);
  ASSERT_TRUE(copy.ok);
  // The refusal carries the stored slot, with play time 200 from the accepted write, not the 150
  // just sent.
  EXPECT_EQ(int64_t(copy.root["slot"]["version"]), 2);
  EXPECT_EQ(int64_t(copy.root["slot"]["playTime"]), 200);

  auto read = c.Get("/v1/slot", a.auth());
  ASSERT_EQ(read->status, 200);
  EXPECT_EQ(read->get_header_value("ETag"), "\"2\"");
  // What is stored is the game's own record, read and written back whole.
  const std::string data = field(read->body, "data");
  EXPECT_NE(data.find("\"money\":30"), std::string::npos);
  // The test never sent namePlayer; it is there because the server reads the data into a full
  // record and writes that back.
  EXPECT_NE(data.find("\"namePlayer\":\"\""), std::string::npos);

  // 400 is for a request that is not JSON or lacks a member, 422 for a well-formed request whose
  // save or play time is unacceptable, and 413 for size: one byte over 4 MiB of data, then one
  // byte over 8 MiB plus 64 KiB for the whole body.
  struct Bad {
    std::string body;
    int status;
  } bad[] = {
      {"not json", 400},
      {"{\"description\":\"x\",\"playTime\":1}", 400},
      {"{\"description\":\"x\",\"playTime\":1,\"data\":\"[1,2]\"}", 422},
      {"{\"description\":\"x\",\"playTime\":1,\"data\":\"{\\\"money\\\":\"}", 422},
      {"{\"description\":\"x\",\"playTime\":-5,\"data\":\"{}\"}", 422},
      {"{\"description\":\"x\",\"playTime\":1,\"data\":\"" + std::string((4u << 20) + 1, ' ') +
           "\"}",
       413},
      {std::string((8u << 20) + (64u << 10) + 1, ' '), 413},
  };
  // The current version is given, so each refusal comes from the body and not from a version
  // conflict.
  httplib::Headers v2 = a.auth();
  v2.emplace("If-Match", "\"2\"");
  for (const auto& b : bad) {
    auto r = c.Put("/v1/slot", v2, b.body, "application/json");
    ASSERT_TRUE(r) << b.body.substr(0, 60);
    EXPECT_EQ(r->status, b.status) << b.body.substr(0, 60);
  }
  // Still version 2: none of the refused writes touched the slot.
  EXPECT_EQ(c.Get("/v1/slot", a.auth())->get_header_value("ETag"), "\"2\"");
}

TEST_P(ServerTest, ALinkCodeIsSingleUseTakesFewTriesAndExpires) {
  start("{\"linkCodeSeconds\": 2}");
  const Player a = newPlayer();
  auto c = server_->client();
  // No Authorization header is sent: the code alone identifies the player to the claiming device.
  auto claim = [&](const std::string& code) {
    return c.Post("/v1/link/claim", "{\"code\":\"" + code + "\"}", "application/json");
  };
  auto code = [&] {
    return field(c.Post("/v1/link", a.auth(), "", "application/json")->body, "code");
  };
  const std::string first = code();
  auto claimed = claim(first);
  ASSERT_EQ(claimed->status, 200);
  const Player other{field(claimed->body, "id"), field(claimed->body, "secret")};
  EXPECT_EQ(other.id, a.id);
  EXPECT_NE(other.secret, a.secret);  // each device its own secret
  EXPECT_EQ(c.Get("/v1/achievements", other.auth())->status, 200);
  EXPECT_EQ(claim(first)->status, 404);  // used

  // Five wrong guesses at the secret part and the code is gone, right or not.
  const std::string guessed = code();
  std::string wrong = guessed;
  // Only the last character changes, and to one of the code alphabet, so the part before the dash
  // still names the real code and the guess counts against it.
  wrong.back() = wrong.back() == '2' ? '3' : '2';
  for (int i = 0; i < 5; ++i) EXPECT_EQ(claim(wrong)->status, 403) << i;
  EXPECT_EQ(claim(guessed)->status, 404);

  // Lower case and without the dash, as a player types it.
  std::string typed = code();
  // Index 4 is the dash: "ABCD-EFGHJK" becomes "ABCDEFGHJK".
  typed.erase(4, 1);
  for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(claim(typed)->status, 200);

  const std::string late = code();
  // Well past the two seconds configured above. The other codes in this test have to be claimed
  // within that time, so slow steps must not be put between making and claiming one.
  std::this_thread::sleep_for(std::chrono::milliseconds(3100));
  EXPECT_EQ(claim(late)->status, 404);
  EXPECT_EQ(c.Post("/v1/link/claim", "{}", "application/json")->status, 400);
}

TEST_P(ServerTest, LimitsSettingsAndProbes) {
  // At 0.5 a second an allowance regains one request only every two seconds, so the counts below
  // hold as long as the test runs quickly. A pause added here would change them.
  start(R"({"remoteSettings": {"update_version": "0.2.0", "update_url": "https://example.org/get"},
            "limits": {"addressPerSecond": 0.5, "addressBurst": 12, "playerPerSecond": 0.5,
                       "playerBurst": 3}})");
  auto c = server_->client();
  EXPECT_EQ(c.Get("/v1/settings")->body,
            R"({"update_url":"https://example.org/get","update_version":"0.2.0"})");
  auto health = c.Get("/healthz");
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(field(health->body, "db"), GetParam());
  // A body larger than any small call needs is refused before it is read as JSON.
  EXPECT_EQ(
      c.Put("/v1/achievements/achievement_2", std::string(5000, '{'), "application/json")->status,
      413);

  // The settings, the health probe and the oversized body took one each: 12 - 3 - 5 = 4.
  const Player a = newPlayer();  // costs five of the address's twelve: four are left
  int ok = 0, limited = 0;
  // Six calls against a player's burst of three: three pass and three are limited. They also use
  // up the four the address had left, which the last loop relies on.
  for (int i = 0; i < 6; ++i) {
    auto r = c.Get("/v1/achievements", a.auth());
    (r->status == 200 ? ok : limited)++;
    if (r->status == 429) {
      EXPECT_FALSE(r->get_header_value("Retry-After").empty());
    }
  }
  EXPECT_EQ(ok, 3);  // the player's burst
  EXPECT_EQ(limited, 3);
  auto metrics = c.Get("/metrics");
  ASSERT_TRUE(metrics);
  EXPECT_NE(
      metrics->body.find("pixelforge_requests_total{route=\"/v1/achievements\",status=\"429\"} 3"),
      std::string::npos)
      << metrics->body;
  EXPECT_NE(metrics->body.find("pixelforge_rows{table=\"players\"} 1"), std::string::npos);
  EXPECT_NE(metrics->body.find("pixelforge_request_seconds_count"), std::string::npos);
  int refused = 0;
  for (int i = 0; i < 3; ++i) refused += c.Get("/v1/settings")->status == 429;
  EXPECT_EQ(refused, 3);  // the address's own allowance is spent as well
}

TEST_P(ServerTest, WhatWasAcknowledgedOutlivesTheProcess) {
  start();
  const Player a = newPlayer();
  report(a, "fans", 1234);
  auto c = server_->client();
  c.Put("/v1/achievements/achievement_4", a.auth(), "", "application/json");
  // SIGKILL gives the server no chance to save anything on its way out, so what is read back must
  // have been stored by the time it answered.
  server_->stop(SIGKILL);
  // The same database is opened again but a new free port is picked, so the old client is of no
  // use and a new one is made.
  start();
  auto again = server_->client();
  auto board = again.Get("/v1/leaderboards/fans", a.auth());
  ASSERT_TRUE(board);
  EXPECT_EQ(field(board->body, "me"), "{\"rank\":1,\"player\":\"" + a.id + "\",\"score\":1234}");
  EXPECT_NE(again.Get("/v1/achievements", a.auth())->body.find("achievement_4"), std::string::npos);
}

// The value is both the back end that GetParam() returns and the last part of the test's name, as
// in Db/ServerTest.LimitsSettingsAndProbes/sqlite. GoogleTest accepts only letters, digits and
// underscores in it.
INSTANTIATE_TEST_SUITE_P(Db, ServerTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
