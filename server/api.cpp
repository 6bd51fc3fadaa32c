/*
 * Turns a parsed request into a response for players, link codes, achievements, leaderboards and
 * the cloud slot, with the lasting state kept in the database. handle() charges the client's
 * address, calls route(), then adds the cross-origin headers and records the metrics. route()
 * checks the body's size first, then serves the calls that need no player, then resolves the
 * bearer secret and charges that player before a handler runs. Where two devices could race, a
 * single SQL statement with RETURNING decides, and the handler reads the outcome from whether a
 * row came back.
 */
#include "api.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/fields.h"
#include "engine/json.h"
#include "secrets.h"
#include "services/cloud_slot.h"
#include "state/save.h"

namespace pfs {

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds, because these times are stored in the database and compared by later
// requests. The steady Clock above has no fixed epoch and serves to measure how long a request
// took.
std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Response json(int status, std::string body) {
  Response r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

// The reason goes through o.string, which quotes it as JSON, so a hint that itself contains
// quotes, such as the one in claimLinkCode, still gives a valid body.
Response problem(int status, const std::string& why) {
  pf::JsonOut o(64 + why.size());
  o.raw('{');
  o.key("error");
  o.string(why);
  o.raw('}');
  return json(status, o.take());
}

// The database's own message goes to the server's log, while the client gets a fixed text that
// tells nothing about tables or queries.
Response databaseDown(const Result& r) {
  std::fprintf(stderr, "pixelforge-server: database: %s\n", r.error.c_str());
  return problem(503, "the database does not answer");
}

bool isBoard(const std::string& b) { return b == "money" || b == "fans"; }

// The game's 21 platform achievements: "achievement", then "achievement_2" to "achievement_21".
bool isAchievement(const std::string& id) {
  if (id == "achievement") return true;
  // The prefix is 12 characters, so a limit of 14 leaves at most two digits and std::stoi below
  // cannot overflow. The leading zero is refused so that each achievement has one spelling:
  // "achievement_07" would otherwise be stored beside "achievement_7".
  if (id.rfind("achievement_", 0) != 0 || id.size() > 14) return false;
  const std::string n = id.substr(12);
  if (n.empty() || n[0] == '0' || !std::all_of(n.begin(), n.end(), ::isdigit)) return false;
  const int v = std::stoi(n);
  return v >= 2 && v <= 21;
}

// Days since the first day of a career (the 20th of month 12, year 6), counted with 31-day
// months so that no real date is ever counted short.
std::int64_t careerDays(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Year 7, month 1, day 1 gives 372 - 341 - 19 = 12 days. A date before the first day gives 0,
  // not a negative count.
  return std::max<std::int64_t>(0, (year - 6) * 12 * 31 + (month - 12) * 31 + (day - 20));
}

// Empty when the scheme is missing, is spelled in another case or has nothing after it; playerOf
// then finds no player.
std::string bearer(const std::string& header) {
  static const std::string kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

// Checks the shape before any query is made, so a malformed header costs no database work. Upper
// case is refused because the hash is taken over the exact characters.
bool isHexSecret(const std::string& s) {
  return s.size() == 64 && std::all_of(s.begin(), s.end(),
                                       [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// An object body, or why not.
bool objectBody(const std::string& body, pf::JsonDoc& doc, simdjson::dom::object& o) {
  doc = pf::parseJson(body);
  return doc.ok && doc.root.get_object().get(o) == simdjson::SUCCESS;
}

// A strong ETag of a slot version: "7".
std::string etag(std::int64_t version) { return "\"" + std::to_string(version) + "\""; }
// The version an If-Match names; -1 when it names none we could have given.
std::int64_t versionOf(const std::string& ifMatch) {
  // The shortest tag is a quoted single digit, three characters. A weak tag or a bare * has no
  // quote in front and gives -1.
  if (ifMatch.size() < 3 || ifMatch.front() != '"' || ifMatch.back() != '"') return -1;
  const std::string digits = ifMatch.substr(1, ifMatch.size() - 2);
  // Eighteen digits always fit a 64-bit integer, so std::stoll below cannot throw on what a client
  // sent.
  if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
    return -1;
  return std::stoll(digits);
}

// Empty segments are dropped, so "/v1//slot/" gives the same two parts, "v1" and "slot", as
// "/v1/slot".
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t next = path.find('/', at);
    if (next == std::string::npos) next = path.size();
    if (next > at) parts.push_back(path.substr(at, next - at));
    at = next + 1;
  }
  return parts;
}

}  // namespace

std::size_t Api::maxBody() { return pf::CloudSlot::kMaxFile; }

// The limiters read their rates from config_, not from the moved-from parameter. That works
// because the class declares config_ before them, and members are initialised in declaration
// order. The database is held by reference and must outlive this object.
Api::Api(Db& db, Config config)
    : db_(db),
      config_(std::move(config)),
      perAddress_(config_.limits.addressPerSecond, config_.limits.addressBurst),
      perPlayer_(config_.limits.playerPerSecond, config_.limits.playerBurst) {}

// Looks at the path alone, not the method, and returns one of a fixed set of names, with ids and
// boards replaced by placeholders. The paths mirror those in route(): a new one must be added here
// too, or it is counted as "other" and charged the default cost in handle().
std::string Api::routeOf(const Request& r) {
  const auto p = split(r.path);
  if (p.size() == 1 && (p[0] == "healthz" || p[0] == "metrics")) return "/" + p[0];
  if (p.empty() || p[0] != "v1") return "other";
  if (p.size() == 2 && (p[1] == "players" || p[1] == "link" || p[1] == "achievements" ||
                        p[1] == "slot" || p[1] == "settings"))
    return "/v1/" + p[1];
  if (p.size() == 3 && p[1] == "link" && p[2] == "claim") return "/v1/link/claim";
  if (p.size() == 3 && p[1] == "achievements") return "/v1/achievements/:id";
  if (p.size() == 3 && p[1] == "leaderboards") return "/v1/leaderboards/:board";
  if (p.size() == 4 && p[1] == "leaderboards" && p[3] == "scores")
    return "/v1/leaderboards/:board/scores";
  return "other";
}

Response Api::handle(const Request& r) {
  const auto start = Clock::now();
  std::string address = r.address;
  // The header is used only when the configuration says a proxy sets it, since a client can send
  // any value itself. For "a, b" the text after the last comma is " b", and the leading space is
  // removed so that one client keeps one key in the limiter.
  if (config_.trustForwardedFor && !r.forwardedFor.empty()) {
    // The proxy appends the address it saw last: that one it vouches for.
    const auto comma = r.forwardedFor.rfind(',');
    address = r.forwardedFor.substr(comma == std::string::npos ? 0 : comma + 1);
    address.erase(0, address.find_first_not_of(' '));
  }
  Response out;
  // Creating players and guessing link codes cost more of an address's allowance.
  const std::string routeName = routeOf(r);
  const double cost = routeName == "/v1/players" ? 5 : routeName == "/v1/link/claim" ? 10 : 1;
  // The probes are the load balancer's and the operator's: never refused for a client's flood.
  const bool probe = routeName == "/healthz" || routeName == "/metrics";
  // The probe test comes first, so a probe does not draw on the address's allowance either.
  if (!probe && !perAddress_.take(address, cost)) {
    out = problem(429, "too many requests from this address");
    out.headers["Retry-After"] = std::to_string(perAddress_.retryAfter(cost));
  } else {
    out = route(r);
  }
  // Added after routing so that refusals carry these headers too; without them a browser hides the
  // answer from the page's script. ETag must be exposed by name, or a web client could not read
  // the version it has to send back in If-Match.
  if (!config_.allowOrigin.empty()) {
    out.headers["Access-Control-Allow-Origin"] = config_.allowOrigin;
    out.headers["Access-Control-Expose-Headers"] = "ETag";
    out.headers["Vary"] = "Origin";
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Refused requests are recorded as well. The route name, not the raw path, is the label, which
  // keeps the number of series bounded.
  metrics_.record(routeName, out.status, seconds);
  return out;
}

Response Api::route(const Request& r) {
  const auto p = split(r.path);
  const std::string& m = r.method;
  // Answered before the bearer check because a browser sends its preflight without the
  // Authorization header.
  if (m == "OPTIONS") {
    Response pre = json(204, "");
    pre.headers["Access-Control-Allow-Methods"] = "GET, POST, PUT, DELETE";
    pre.headers["Access-Control-Allow-Headers"] = "Authorization, Content-Type, If-Match";
    pre.headers["Access-Control-Max-Age"] = "600";
    return pre;
  }
  if (p.size() == 1 && p[0] == "healthz" && m == "GET") return health();
  if (p.size() == 1 && p[0] == "metrics" && m == "GET") {
    Response x = json(200, metrics_.render(db_));
    x.contentType = "text/plain; version=0.0.4";
    return x;
  }
  if (p.empty() || p[0] != "v1") return problem(404, "no such resource");
  // Only the slot's own path may carry a large body; everything else is held to kMaxSmallBody
  // before any JSON is parsed.
  const bool small = !(p.size() == 2 && p[1] == "slot");
  if (small && r.body.size() > kMaxSmallBody) return problem(413, "the request is too large");
  if (r.body.size() > maxBody()) return problem(413, "the request is too large");

  if (p.size() == 2 && p[1] == "players" && m == "POST") return createPlayer();
  if (p.size() == 3 && p[1] == "link" && p[2] == "claim" && m == "POST") return claimLinkCode(r);
  if (p.size() == 2 && p[1] == "settings" && m == "GET") return settings();

  // Everything below needs a player, so a call meant to work without a secret has to be matched
  // above this line.
  const std::string player = playerOf(r);
  if (player.empty()) {
    Response x = problem(401, "unknown or missing bearer secret");
    x.headers["WWW-Authenticate"] = "Bearer";
    return x;
  }
  // Keyed by player id rather than by secret, so all devices linked to one player share one
  // allowance.
  if (!perPlayer_.take(player)) {
    Response x = problem(429, "too many requests from this player");
    x.headers["Retry-After"] = std::to_string(perPlayer_.retryAfter());
    return x;
  }
  if (p.size() == 2 && p[1] == "link" && m == "POST") return createLinkCode(player);
  if (p.size() == 2 && p[1] == "achievements" && m == "GET") return listAchievements(player);
  if (p.size() == 3 && p[1] == "achievements" && m == "PUT") return unlockAchievement(player, p[2]);
  if (p.size() >= 3 && p[1] == "leaderboards") {
    // Checked here once for both leaderboard calls; reportScore and readBoard rely on the board
    // being "money" or "fans".
    if (!isBoard(p[2])) return problem(404, "no such leaderboard");
    if (p.size() == 3 && m == "GET") return readBoard(player, p[2], r);
    if (p.size() == 4 && p[3] == "scores" && m == "POST") return reportScore(player, p[2], r);
  }
  if (p.size() == 2 && p[1] == "slot") {
    if (m == "GET") return readSlot(player);
    if (m == "PUT") return writeSlot(player, r);
    if (m == "DELETE") return eraseSlot(player, r);
  }
  return problem(404, "no such resource");
}

// The table holds hashes, so the secret is hashed and looked up by that value; the secret itself
// never enters a query.
std::string Api::playerOf(const Request& r) {
  const std::string secret = bearer(r.authorization);
  if (!isHexSecret(secret)) return {};
  Result found =
      db_.run("SELECT player_id FROM credentials WHERE secret_hash = ?", {sha256Hex(secret)});
  if (!found.ok || found.rows.empty()) return {};
  return found.rows[0].text(0);
}

// Only the hash is stored, so the secret returned here cannot be read back later and must reach
// the client in this response. Each call adds a row and leaves the others, so a newly linked
// device does not sign out the earlier ones.
std::string Api::issueSecret(const std::string& player) {
  const std::string secret = randomHex(32);
  Result r = db_.run("INSERT INTO credentials(secret_hash, player_id, created) VALUES(?, ?, ?)",
                     {sha256Hex(secret), player, nowSeconds()});
  return r.ok ? secret : std::string{};
}

namespace {
Response identity(int status, const std::string& id, const std::string& secret) {
  pf::JsonOut o(160);
  o.raw('{');
  o.key("id");
  o.string(id);
  o.raw(',');
  o.key("secret");
  o.string(secret);
  o.raw('}');
  return json(status, o.take());
}
}  // namespace

Response Api::createPlayer() {
  const std::string id = randomHex(16);
  Result made = db_.run("INSERT INTO players(id, created) VALUES(?, ?)", {id, nowSeconds()});
  if (!made.ok) return databaseDown(made);
  const std::string secret = issueSecret(id);
  // The id is sent only once its credential is stored, so a client never receives a secret the
  // server would not recognise.
  if (secret.empty()) return problem(503, "the database does not answer");
  return identity(201, id, secret);
}

Response Api::createLinkCode(const std::string& player) {
  // The code is a public handle (to find it) and a secret part (checked against its hash):
  // a wrong guess at the secret part counts against that code alone.
  const std::string handle = randomCode(4), rest = randomCode(6);
  const std::int64_t now = nowSeconds();
  // Sweeps out expired codes. Its result can be ignored because claimLinkCode tests the expiry
  // itself, so a row left behind cannot be claimed.
  db_.run("DELETE FROM link_codes WHERE expires < ?", {now});
  Result r = db_.run(
      "INSERT INTO link_codes(handle, code_hash, player_id, expires, tries) VALUES(?, ?, ?, ?, 0)",
      {handle, sha256Hex(handle + rest), player, now + config_.linkCodeSeconds});
  if (!r.ok) return databaseDown(r);
  pf::JsonOut o(96);
  o.raw('{');
  o.key("code");
  o.string(handle + "-" + rest);
  o.raw(',');
  o.key("expiresIn");
  o.int64(config_.linkCodeSeconds);
  o.raw('}');
  return json(201, o.take());
}

Response Api::claimLinkCode(const Request& r) {
  pf::JsonDoc doc;
  simdjson::dom::object o;
  std::string_view given;
  if (!objectBody(r.body, doc, o) || o["code"].get_string().get(given) != simdjson::SUCCESS)
    return problem(400, "expected {\"code\": \"...\"}");
  std::string code;
  // Dashes, spaces and case do not matter: "abcd-efg hjk" becomes "ABCDEFGHJK". The first four
  // characters find the row and all ten are hashed for the check.
  for (char c : given)
    if (c != '-' && c != ' ')
      code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.size() != 10) return problem(404, "no such link code");
  const std::string handle = code.substr(0, 4);
  const std::int64_t now = nowSeconds();
  // Every try is counted before it is judged, in one statement, so that parallel guesses
  // cannot share a count.
  Result tried = db_.run(
      "UPDATE link_codes SET tries = tries + 1 WHERE handle = ? AND tries < ? AND expires >= ?"
      " RETURNING code_hash, tries",
      {handle, static_cast<std::int64_t>(config_.linkCodeTries), now});
  if (!tried.ok) return databaseDown(tried);
  // An unknown handle, an expired code and one with no tries left all get the same answer.
  if (tried.rows.empty()) return problem(404, "no such link code");
  // RETURNING gives the count after this try. With a limit of 3, wrong guesses see 1, 2 and 3, and
  // the third deletes the row; a right guess on the third try still succeeds.
  if (!sameSecret(tried.rows[0].text(0), sha256Hex(code))) {
    if (tried.rows[0].integer(1) >= config_.linkCodeTries)
      db_.run("DELETE FROM link_codes WHERE handle = ?", {handle});
    return problem(403, "wrong link code");
  }
  // Single use: of two devices claiming at once, only the one whose delete took the row wins.
  Result taken = db_.run("DELETE FROM link_codes WHERE handle = ? RETURNING player_id", {handle});
  if (!taken.ok) return databaseDown(taken);
  if (taken.rows.empty()) return problem(404, "no such link code");
  const std::string player = taken.rows[0].text(0);
  const std::string secret = issueSecret(player);
  if (secret.empty()) return problem(503, "the database does not answer");
  return identity(200, player, secret);
}

// The order is that of the text, so "achievement_10" comes before "achievement_2". A player with
// none gets an empty array, not an error.
Response Api::listAchievements(const std::string& player) {
  Result r =
      db_.run("SELECT achievement, at FROM achievements WHERE player_id = ? ORDER BY achievement",
              {player});
  if (!r.ok) return databaseDown(r);
  pf::JsonOut o(64 + r.rows.size() * 48);
  o.raw("{\"achievements\":[");
  for (std::size_t i = 0; i < r.rows.size(); ++i) {
    if (i) o.raw(',');
    o.raw('{');
    o.key("id");
    o.string(r.rows[i].text(0));
    o.raw(',');
    o.key("at");
    o.int64(r.rows[i].integer(1));
    o.raw('}');
  }
  o.raw("]}");
  return json(200, o.take());
}

// A repeated unlock hits the conflict clause, which keeps the first time and returns no row. "new"
// is therefore true just for the call that inserted it.
Response Api::unlockAchievement(const std::string& player, const std::string& id) {
  if (!isAchievement(id)) return problem(404, "no such achievement");
  Result r = db_.run(
      "INSERT INTO achievements(player_id, achievement, at) VALUES(?, ?, ?)"
      " ON CONFLICT(player_id, achievement) DO NOTHING RETURNING at",
      {player, id, nowSeconds()});
  if (!r.ok) return databaseDown(r);
  pf::JsonOut o(64);
  o.raw('{');
  o.key("id");
  o.string(id);
  o.raw(',');
  o.key("new");
  o.boolean(!r.rows.empty());
  o.raw('}');
  return json(200, o.take());
}

Response Api::reportScore(const std::string& player, const std::string& board, const Request& r) {
  pf::JsonDoc doc;
  simdjson::dom::object o;
  std::int64_t score, year, month, day;
  if (!objectBody(r.body, doc, o) || o["score"].get_int64().get(score) != simdjson::SUCCESS ||
      o["year"].get_int64().get(year) != simdjson::SUCCESS ||
      o["month"].get_int64().get(month) != simdjson::SUCCESS ||
      o["day"].get_int64().get(day) != simdjson::SUCCESS)
    return problem(400, "expected {\"score\", \"year\", \"month\", \"day\"} as integers");
  // The upper limit on the year also keeps the day arithmetic in careerDays far from overflow.
  if (year < 6 || year > 100000 || month < 1 || month > 12 || day < 1 || day > 31)
    return problem(422, "not a date of a career");
  const std::int64_t perDay =
      board == "money" ? config_.plausibility.moneyPerDay : config_.plausibility.fansPerDay;
  // The first day counts as one, so the divisor below is at least 1.
  const std::int64_t days = careerDays(year, month, day) + 1;
  // Dividing the score avoids the overflow that multiplying the daily limit by the days could
  // cause. With 13 days and a limit of 100, 1312 / 13 is 100 and passes, while 1313 / 13 is 101
  // and is refused.
  if (score < 0 || (days > 0 && score / days > perDay))
    return problem(422, "no career reaches that score by that date");
  // A lower score changes nothing and is still a success: the board keeps the best.
  Result kept = db_.run(
      "INSERT INTO scores(board, player_id, score, at) VALUES(?, ?, ?, ?)"
      " ON CONFLICT(board, player_id) DO UPDATE SET score = excluded.score, at = excluded.at"
      " WHERE excluded.score > scores.score RETURNING score",
      {board, player, score, nowSeconds()});
  if (!kept.ok) return databaseDown(kept);
  // Kept: this score is the best. Else the board holds a better one, read back.
  std::int64_t best = score;
  // An equal score is not kept either, so the time at which it was first reached stays. If the
  // read-back fails, "best" remains the score just sent.
  if (kept.rows.empty()) {
    Result held =
        db_.run("SELECT score FROM scores WHERE board = ? AND player_id = ?", {board, player});
    if (held.ok && !held.rows.empty()) best = held.rows[0].integer(0);
  }
  pf::JsonOut out(64);
  out.raw('{');
  out.key("kept");
  out.boolean(!kept.rows.empty());
  out.raw(',');
  out.key("best");
  out.int64(best);
  out.raw('}');
  return json(200, out.take());
}

namespace {
void entry(pf::JsonOut& o, std::int64_t rank, const std::string& player, std::int64_t score) {
  o.raw('{');
  o.key("rank");
  o.int64(rank);
  o.raw(',');
  o.key("player");
  o.string(player);
  o.raw(',');
  o.key("score");
  o.int64(score);
  o.raw('}');
}

// Expects rows of player id and score, already in board order. Row i gets firstRank + step * i, so
// a first rank of 4 and a step of 1 number three rows 4, 5 and 6.
void entries(pf::JsonOut& o, const std::vector<Row>& rows, std::int64_t firstRank, int step) {
  o.raw('[');
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) o.raw(',');
    entry(o, firstRank + step * static_cast<std::int64_t>(i), rows[i].text(0), rows[i].integer(1));
  }
  o.raw(']');
}
}  // namespace

Response Api::readBoard(const std::string& player, const std::string& board, const Request& r) {
  std::int64_t around = 5;
  if (auto it = r.query.find("around"); it != r.query.end()) {
    const std::string& a = it->second;
    // Two digits at most, so std::stoll cannot overflow; 26 to 99 are accepted and lowered to 25.
    // With 0 the neighbours' queries return nothing and the list holds the player alone.
    if (a.empty() || a.size() > 2 || !std::all_of(a.begin(), a.end(), ::isdigit))
      return problem(400, "around: a number from 0 to 25");
    around = std::min<std::int64_t>(25, std::stoll(a));
  }
  // Ties go by player id: every reader sees one order.
  Result top = db_.run(
      "SELECT player_id, score FROM scores WHERE board = ? ORDER BY score DESC, player_id ASC"
      " LIMIT 100",
      {board});
  if (!top.ok) return databaseDown(top);
  Result mine =
      db_.run("SELECT score FROM scores WHERE board = ? AND player_id = ?", {board, player});
  if (!mine.ok) return databaseDown(mine);
  pf::JsonOut o(4096);
  o.raw('{');
  o.key("board");
  o.string(board);
  o.raw(',');
  o.key("top");
  entries(o, top.rows, 1, 1);
  o.raw(',');
  o.key("me");
  if (mine.rows.empty()) {
    // A player without a score has no rank or neighbours; this closes the object early.
    o.raw("null,\"around\":[]}");
    return json(200, o.take());
  }
  const std::int64_t score = mine.rows[0].integer(0);
  // Counts the rows before the player in the same order as the top list: higher scores, then equal
  // scores with a smaller id. The three conditions here and in the next two queries must change
  // together with that order, or ranks and lists would disagree.
  Result ahead = db_.run(
      "SELECT COUNT(*) FROM scores WHERE board = ? AND (score > ? OR (score = ? AND player_id < "
      "?))",
      {board, score, score, player});
  // Sorted upwards from the player's score so that LIMIT keeps the nearest rivals rather than the
  // leaders. The rows come nearest first and are reversed below.
  Result above = db_.run(
      "SELECT player_id, score FROM scores WHERE board = ? AND (score > ? OR (score = ? AND"
      " player_id < ?)) ORDER BY score ASC, player_id DESC LIMIT ?",
      {board, score, score, player, around});
  Result below = db_.run(
      "SELECT player_id, score FROM scores WHERE board = ? AND (score < ? OR (score = ? AND"
      " player_id > ?)) ORDER BY score DESC, player_id ASC LIMIT ?",
      {board, score, score, player, around});
  if (!ahead.ok || !above.ok || !below.ok)
    return databaseDown(!ahead.ok ? ahead : !above.ok ? above : below);
  const std::int64_t rank = ahead.rows.empty() ? 1 : ahead.rows[0].integer(0) + 1;
  entry(o, rank, player, score);
  o.raw(',');
  o.key("around");
  std::vector<Row> list(above.rows.rbegin(), above.rows.rend());
  list.push_back(Row{{player, std::to_string(score)}});
  list.insert(list.end(), below.rows.begin(), below.rows.end());
  // With rank 10 and five rows above, the list starts at rank 5. With rank 3 only two rows can be
  // above, so it starts at 1.
  entries(o, list, rank - static_cast<std::int64_t>(above.rows.size()), 1);
  o.raw('}');
  return json(200, o.take());
}

// Reads columns by position, so the queries in readSlot and writeSlot must select them in the same
// order. The career goes out as a JSON string holding JSON text, the form in which writeSlot takes
// it.
std::string Api::slotJson(const Row& row) const {
  pf::JsonOut o(row.text(3).size() + row.text(2).size() + 128);
  o.raw('{');
  o.key("version");
  o.int64(row.integer(0));
  o.raw(',');
  o.key("playTime");
  o.int64(row.integer(1));
  o.raw(',');
  o.key("description");
  o.string(row.text(2));
  o.raw(',');
  o.key("data");
  o.string(row.text(3));
  o.raw('}');
  return o.take();
}

// The ETag carries the version that the client must name in If-Match for its next write.
Response Api::readSlot(const std::string& player) {
  Result r = db_.run("SELECT version, play_time, description, data FROM slots WHERE player_id = ?",
                     {player});
  if (!r.ok) return databaseDown(r);
  if (r.rows.empty()) return problem(404, "the slot is empty");
  Response x = json(200, slotJson(r.rows[0]));
  x.headers["ETag"] = etag(r.rows[0].integer(0));
  return x;
}

Response Api::writeSlot(const std::string& player, const Request& r) {
  pf::JsonDoc doc;
  simdjson::dom::object o;
  std::string_view description, data;
  std::int64_t playTime;
  if (!objectBody(r.body, doc, o) ||
      o["description"].get_string().get(description) != simdjson::SUCCESS ||
      o["playTime"].get_int64().get(playTime) != simdjson::SUCCESS ||
      o["data"].get_string().get(data) != simdjson::SUCCESS)
    return problem(400, "expected {\"description\", \"playTime\", \"data\"}");
  // This limit is on the unescaped career text; route() has already limited the raw body.
  if (data.size() > pf::CloudSlot::kMaxText) return problem(413, "the slot is too large");
  if (description.size() > 256 || playTime < 0) return problem(422, "not a slot's description");
  // The career goes through the game's own reader and repair: what is stored is a record the
  // game reads, never text that merely looks like one.
  pf::Save career;
  std::string why;
  // The text is tried as sent, then once more with its numbers tamed. The career is reset in
  // between so that nothing read by the failed first attempt remains in the second, whose reason
  // is the one reported.
  if (!pf::fields::fromJson(data, career, &why)) {
    const std::string tamed = pf::tameNumbers(data);
    career = pf::Save{};
    if (!pf::fields::fromJson(tamed, career, &why)) return problem(422, "not a career: " + why);
  }
  if (!career.tutors.empty() && career.tutors[0]) career.repair();
  const std::string stored = pf::fields::toJson(career);
  const std::int64_t now = nowSeconds();
  Result w;
  if (r.ifMatch.empty()) {
    // No version named: the write is a first one, and loses to any slot already there.
    w = db_.run(
        "INSERT INTO slots(player_id, version, play_time, description, data, updated)"
        " VALUES(?, 1, ?, ?, ?, ?) ON CONFLICT(player_id) DO NOTHING RETURNING version",
        {player, playTime, std::string(description), stored, now});
  } else {
    const std::int64_t v = versionOf(r.ifMatch);
    if (v < 0) return problem(400, "If-Match: a version this server gave");
    // The version is compared and raised in one statement. If two devices both hold version 7, the
    // first write makes it 8 and the second matches no row, so it gets the conflict below instead
    // of overwriting.
    w = db_.run(
        "UPDATE slots SET version = version + 1, play_time = ?, description = ?, data = ?,"
        " updated = ? WHERE player_id = ? AND version = ? RETURNING version",
        {playTime, std::string(description), stored, now, player, v});
  }
  if (!w.ok) return databaseDown(w);
  if (w.rows.empty()) {
    Result current = db_.run(
        "SELECT version, play_time, description, data FROM slots WHERE player_id = ?", {player});
    if (!current.ok) return databaseDown(current);
    // A conflict answers with the slot as it is now, or null when there is none, so the client can
    // choose between the two without another request.
    Response x = json(409, current.rows.empty() ? std::string("{\"slot\":null}")
                                                : "{\"slot\":" + slotJson(current.rows[0]) + "}");
    if (!current.rows.empty()) x.headers["ETag"] = etag(current.rows[0].integer(0));
    return x;
  }
  const std::int64_t version = w.rows[0].integer(0);
  Response x = json(200, "{\"version\":" + std::to_string(version) + "}");
  x.headers["ETag"] = etag(version);
  return x;
}

Response Api::eraseSlot(const std::string& player, const Request& r) {
  Result d;
  // Without If-Match, whatever version is there is deleted, and an already empty slot is a success
  // too.
  if (r.ifMatch.empty()) {
    d = db_.run("DELETE FROM slots WHERE player_id = ? RETURNING version", {player});
  } else {
    const std::int64_t v = versionOf(r.ifMatch);
    if (v < 0) return problem(400, "If-Match: a version this server gave");
    d = db_.run("DELETE FROM slots WHERE player_id = ? AND version = ? RETURNING version",
                {player, v});
    // No row deleted means that the slot is already gone, which counts as success, or that it
    // holds another version, which must not be lost.
    if (d.ok && d.rows.empty())
      return readSlot(player).status == 404 ? json(204, "") : problem(409, "the slot changed");
  }
  if (!d.ok) return databaseDown(d);
  return json(204, "");
}

// Served without a player, so every value in remoteSettings is public.
Response Api::settings() const {
  pf::JsonOut o(256);
  o.raw('{');
  bool first = true;
  for (const auto& [k, v] : config_.remoteSettings) {
    if (!first) o.raw(',');
    first = false;
    o.string(k);
    o.raw(':');
    o.string(v);
  }
  o.raw('}');
  return json(200, o.take());
}

// Runs a real query, so the probe reports failure when the server is up but its database is not.
Response Api::health() {
  Result r = db_.run("SELECT 1");
  if (!r.ok) return problem(503, "the database does not answer");
  return json(200, std::string("{\"ok\":true,\"db\":\"") + db_.engine() + "\"}");
}

}  // namespace pfs
