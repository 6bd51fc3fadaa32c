/*
 * Keeps a player's achievements, scores and cloud save on an HTTP server, and lets reports wait in
 * the local store while the server cannot take them. Calls go through send, which hands them to a
 * worker thread or to a transport that runs them itself; finished ones gather in done_, and a poll
 * on the engine's loop passes them to the callers. Flags and cached answers are therefore handled
 * on the loop's side, while the job queues are guarded by mutex_. Most player requests need a
 * sign-in first, which reuses the saved account or makes a new player. Waiting reports are sent
 * one at a time, oldest first, after a sign-in, after an answer from the server, or when a retry
 * falls due.
 */
#include "services/remote_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/json.h"
#include "state/player_saves.h"

namespace pf {

namespace {

// Writes to the engine's log, so it needs a living Engine; the destructor checks for one before
// touching its loop.
void log(const std::string& line) { Engine::instance().log.line("RemotePlatform: " + line); }

// The game's board ids, as the server names its boards.
std::string boardName(const std::string& id) {
  // An id that contains neither word passes unchanged, so a name already translated, such as
  // "money", can be given again. board() and the outbox rely on server names while scores_ is
  // keyed by the game's own ids.
  if (id.find("rich") != std::string::npos) return "money";
  if (id.find("famous") != std::string::npos) return "fans";
  return id;
}

// Takes seconds since the epoch and gives the time in the device's zone, to the minute: 0 reads
// "1970-01-01 00:00" in UTC. Sixteen characters and the ending zero fit well within the buffer for
// four-digit years.
std::string localTime(std::int64_t epoch) {
  const std::time_t t = static_cast<std::time_t>(epoch);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  return buf;
}

// A call the server did not take for want of capacity or reach, worth sending again later.
bool worthRetrying(const HttpAnswer& a) {
  // Status 0 stands for no answer at all. So 0, 429 and 503 are tried again, while 400 or 404 is a
  // final refusal.
  return a.status == 0 || a.status == 429 || a.status >= 500;
}

// The integer at a key of an answer, or `otherwise` when it holds none.
std::int64_t intAt(simdjson::simdjson_result<simdjson::dom::element> e, std::int64_t otherwise) {
  std::int64_t v;
  return e.get_int64().get(v) == simdjson::SUCCESS ? v : otherwise;
}

std::string jsonString(const std::string& s) {
  JsonOut o(s.size() + 8);
  o.string(s);
  return o.take();
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

RemotePlatform::RemotePlatform(std::string url, std::string accountFile,
                               std::unique_ptr<HttpTransport> transport)
    : url_(std::move(url)), accountFile_(std::move(accountFile)), transport_(std::move(transport)) {
  while (!url_.empty() && url_.back() == '/') url_.pop_back();
  // Without a transport the object still works as a platform: send answers each call with this
  // reason on a later frame.
  if (!transport_) problem_ = "this build has no HTTP client";
  // Runs after the slashes are stripped, because the account file's server is compared with url_
  // exactly. With one form for the address, adding a trailing slash to the setting does not lose
  // the player.
  loadAccount();
  // Started last, when the members the worker uses are ready. A transport that starts calls by
  // itself needs no thread.
  if (transport_ && !transport_->startsAsync()) worker_ = std::thread([this] { work(); });
}

RemotePlatform::~RemotePlatform() {
  {
    // Set under the mutex so that the worker cannot check the flag, miss the notification and then
    // sleep forever, which would hang the join.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (Engine::exists()) Engine::instance().loop.cancelOwner(this);
}

std::string RemotePlatform::host() const {
  std::string h = url_;
  const auto scheme = h.find("://");
  if (scheme != std::string::npos) h = h.substr(scheme + 3);
  return h.substr(0, h.find('/'));
}

// ---- the worker and the answers ----

void RemotePlatform::work() {
  for (;;) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !todo_.empty(); });
      if (stopping_) return;
      job = std::move(todo_.front());
      todo_.pop_front();
    }
    // Performed without the lock, so a slow call does not hold up send or deliver on the main
    // thread. One worker takes the jobs in order, so these calls reach the server one after
    // another.
    job->answer = transport_->perform(job->call);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_.push_back(std::move(job));
    }
    answered_.notify_all();
  }
}

void RemotePlatform::send(HttpCall call, Answer done) {
  if (!transport_) {
    HttpAnswer none;
    none.error = problem_;
    // Answered through the loop and not at once, so that the caller sees the same order of events
    // as with a real call. This path skips heard and leaves underWay_ alone.
    Engine::instance().loop.after(
        0, [done = std::move(done), none] { done(none); }, this);
    return;
  }
  // Callers give a path that begins with a slash. The secret is filled in here, when the call is
  // sent, so a change of account applies to later calls; during createPlayer it is normally still
  // empty.
  call.url = url_ + call.url;
  if (call.secret.empty()) call.secret = secret_;
  auto job = std::make_unique<Job>();
  job->call = std::move(call);
  job->done = std::move(done);
  if (transport_->startsAsync()) {
    // Counted before the start, so that an answer arriving at once finds its call already counted
    // when deliver takes it off.
    ++underWay_;
    // Shared and not unique, because a callback kept in a std::function must be copyable. The job
    // also has to live until the answer is put in it.
    std::shared_ptr<Job> started(std::move(job));
    transport_->start(started->call, [this, started](HttpAnswer a) {
      started->answer = std::move(a);
      std::lock_guard<std::mutex> lock(mutex_);
      done_.push_back(std::make_unique<Job>(std::move(*started)));
      schedulePoll();
    });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    todo_.push_back(std::move(job));
  }
  // The worker may already have finished the job here, but the count is still right: only deliver
  // lowers it, and that runs from the loop or from waitIdle, not on the worker.
  ++underWay_;
  wake_.notify_one();
  schedulePoll();
}

// Plans one look at done_ for the next frame, and goes on frame by frame while calls are under
// way. pollPlanned_ keeps several sends in one frame from planning several polls.
void RemotePlatform::schedulePoll() {
  if (pollPlanned_) return;
  pollPlanned_ = true;
  Engine::instance().loop.after(
      0,
      [this] {
        // Cleared before delivering, so that a callback which sends another call can plan the next
        // poll; the check below then finds it planned and adds no second one.
        pollPlanned_ = false;
        deliver();
        if (underWay_ > 0) schedulePoll();
      },
      this);
}

void RemotePlatform::deliver() {
  std::deque<std::unique_ptr<Job>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The answers are taken out under the lock and handled after it is released. A callback often
    // calls send, which locks the same non-recursive mutex and would deadlock.
    ready.swap(done_);
  }
  for (auto& job : ready) {
    --underWay_;
    // Comes before the callback, because callbacks read connected_ and problem_ as this answer
    // left them; signIn, for one, flushes the outbox only when connected.
    heard(job->answer);
    job->done(job->answer);
  }
}

// Blocks until no call is under way, delivering answers as they arrive, and returns false when the
// time runs out. The deadline is fixed once, so follow-up calls share the same seconds. Calls that
// miss it are not cancelled: their answers come through the poll.
bool RemotePlatform::waitIdle(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The browser cannot block: what came in is delivered, the rest comes on later frames.
  if (transport_ && transport_->startsAsync()) {
    deliver();
    return underWay_ == 0;
  }
  while (underWay_ > 0) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!answered_.wait_until(lock, until, [&] { return !done_.empty(); })) return false;
    }
    deliver();  // an answer may send the next call: the loop waits for that one too
  }
  return true;
}

void RemotePlatform::heard(const HttpAnswer& a) {
  const bool was = connected_;
  // Any status counts as connected, even a refusal such as 404, since it shows that the server was
  // reached.
  connected_ = a.status != 0;
  if (!connected_) problem_ = "no answer from " + host() + ": " + a.error;
  if (connected_ && !was) log("connected to " + host());
  if (!connected_ && was) log(problem_);
  // A successful contact is the chance to send waiting reports without sitting out the retry
  // delay. The flushing_ check matters: a second flush would send the same first report again.
  // outboxSize parses the stored list, so the cheaper flags are tested before it.
  if (connected_ && !flushing_ && outboxSize() > 0 && signedIn_) flushOutbox();
}

// ---- the player's account ----

bool RemotePlatform::loadAccount() {
  if (accountFile_.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::exists(accountFile_, ec)) return false;
  const std::string text = readAll(accountFile_);
  auto doc = parseJson(text);
  std::string_view server, id, secret;
  // All three values must be there before any is used, so a damaged file leaves no half-filled
  // account behind.
  if (!doc.ok || doc.root["server"].get_string().get(server) != simdjson::SUCCESS ||
      doc.root["id"].get_string().get(id) != simdjson::SUCCESS ||
      doc.root["secret"].get_string().get(secret) != simdjson::SUCCESS) {
    log("the account file cannot be read; a new player is made at sign-in");
    return false;
  }
  // An account of another server is no account here.
  if (server != url_) return false;
  // The views point into the parsed document, which ends with this function, so the strings are
  // copied into the members.
  id_ = id, secret_ = secret;
  return true;
}

bool RemotePlatform::saveAccount() {
  if (accountFile_.empty()) return true;  // an in-memory store keeps the account in memory too
  const std::string text = "{\"server\":" + jsonString(url_) + ",\"id\":" + jsonString(id_) +
                           ",\"secret\":" + jsonString(secret_) + "}\n";
  // Written to a neighbouring file, synced, then renamed over the real one. If the program stops
  // midway, the earlier account file is still whole.
  const std::string tmp = accountFile_ + ".tmp";
  // Readable by its owner alone: the secret is the player's key to the server.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The sync comes first in the expression so that it runs even after a short write; `ok` stays
  // false in that case.
  ok = ::fsync(fd) == 0 && ok;
  ::close(fd);
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, accountFile_, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    log("the account could not be kept: the next start makes a new player");
    return false;
  }
  return true;
}

// Asks the server for a new player and keeps the id and secret it returns. The callback reports
// true even if saving the file failed: the account in memory still serves this session.
void RemotePlatform::createPlayer(std::function<void(bool)> done) {
  send({"POST", "/v1/players", "", "", ""}, [this, done](const HttpAnswer& a) {
    auto doc = parseJson(a.body);
    std::string_view id, secret;
    if (a.status != 201 || !doc.ok || doc.root["id"].get_string().get(id) != simdjson::SUCCESS ||
        doc.root["secret"].get_string().get(secret) != simdjson::SUCCESS) {
      // With status 0, heard has already stored a better reason, which should not be overwritten.
      if (a.status != 0) problem_ = "the server made no player (" + std::to_string(a.status) + ")";
      done(false);
      return;
    }
    id_ = id, secret_ = secret;
    saveAccount();
    done(true);
  });
}

// Without an account it makes one; with an account it reads the achievements only to learn whether
// the server still knows the player. Of the answers to that check only 401 starts over with a new
// player, so a 503 or no answer still signs in with the saved account.
void RemotePlatform::signIn(std::function<void(bool ok)> done) {
  if (!answerOk_ || !transport_) {
    Engine::instance().loop.after(
        0,
        [this, done] {
          signedIn_ = false;
          if (!answerOk_) problem_ = "sign-in declined";
          done(false);
        },
        this);
    return;
  }
  auto finish = [this, done](bool ok) {
    // Set before the callback, so that the game can send requests which need a sign-in from inside
    // it. The outbox and the settings follow, but only after an answer that reached the server.
    signedIn_ = ok;
    done(ok);
    if (ok && connected_ && outboxSize() > 0) flushOutbox();
    if (ok && connected_) loadSettings();
  };
  if (secret_.empty()) {
    createPlayer(finish);
    return;
  }
  send({"GET", "/v1/achievements", "", "", ""}, [this, finish](const HttpAnswer& a) {
    if (a.status == 401) {
      // The server does not know this player (a fresh database): a new one is made.
      log("the server does not know this player: a new one is made");
      // Must be emptied before createPlayer, or send would attach the rejected secret to the new
      // request.
      id_.clear(), secret_.clear();
      createPlayer(finish);
      return;
    }
    // Known, or offline with an account: signed in, and the reports wait for the server.
    finish(true);
  });
}

void RemotePlatform::loadSettings() {
  send({"GET", "/v1/settings", "", "", ""}, [](const HttpAnswer& a) {
    auto doc = parseJson(a.body);
    simdjson::dom::object values;
    if (a.status != 200 || !doc.ok || doc.root.get_object().get(values) != simdjson::SUCCESS)
      return;
    // The server's remote settings (the update notice) over whatever was read locally.
    auto& remote = Engine::instance().remote;
    for (auto kv : values) {
      std::string v;
      // Values that readString does not accept are skipped, and a value equal to the present one
      // is not set again. Keys the server leaves out stay as they are.
      if (readString(kv.value, v) &&
          (!remote.has(std::string(kv.key)) || remote.get(std::string(kv.key)) != v))
        remote.set(std::string(kv.key), v);
    }
  });
}

// ---- achievements and boards ----

void RemotePlatform::loadAchievements(
    std::function<void(bool ok, std::vector<PlatformAchievement>)> done) {
  // Refused on a later frame, like any other answer, so a caller need not handle a callback that
  // runs inside its own request.
  if (!signedIn_) {
    Engine::instance().loop.after(
        0, [done] { done(false, {}); }, this);
    return;
  }
  send({"GET", "/v1/achievements", "", "", ""}, [this, done](const HttpAnswer& a) {
    auto doc = parseJson(a.body);
    simdjson::dom::array list;
    if (a.status != 200 || !doc.ok ||
        doc.root["achievements"].get_array().get(list) != simdjson::SUCCESS) {
      // Offline: what was read last time is what the platform holds.
      done(a.status == 0 && !achievements_.empty(), achievements_);
      return;
    }
    // The server's list replaces the cached one whole. Entries without an id are passed over, and
    // each one that has an id counts as unlocked.
    achievements_.clear();
    for (auto e : list) {
      std::string_view id;
      std::int64_t at = 0;
      if (e["id"].get_string().get(id) != simdjson::SUCCESS) continue;
      at = intAt(e["at"], at);
      achievements_.push_back({std::string(id), true, localTime(at)});
    }
    done(true, achievements_);
  });
}

void RemotePlatform::unlock(const std::string& id, std::function<void(bool ok)> done) {
  if (!signedIn_) {
    Engine::instance().loop.after(
        0,
        [done] {
          if (done) done(false);
        },
        this);
    return;
  }
  // A lasting refusal such as 404 changes nothing and answers false. With 503 the report is
  // queued, the achievement is shown as unlocked from now, and the caller hears true, because the
  // outbox will send it.
  send({"PUT", "/v1/achievements/" + id, "", "", ""}, [this, id, done](const HttpAnswer& a) {
    const bool taken = a.status == 200;
    if (!taken && worthRetrying(a))
      queueReport("{\"kind\":\"achievement\",\"id\":" + jsonString(id) + "}");
    if (taken || worthRetrying(a)) {
      bool known = false;
      // The cached entry keeps its first unlock time when the same id is reported again.
      for (const auto& x : achievements_) known = known || x.id == id;
      if (!known) achievements_.push_back({id, true, localTime(std::time(nullptr))});
    }
    if (done) done(taken || worthRetrying(a));
  });
}

void RemotePlatform::loadScore(
    const std::string& boardId,
    std::function<void(bool ok, std::optional<std::int64_t> score)> done) {
  if (!signedIn_) {
    Engine::instance().loop.after(
        0, [done] { done(false, std::nullopt); }, this);
    return;
  }
  const std::string name = boardName(boardId);
  send({"GET", "/v1/leaderboards/" + name + "?around=5", "", "", ""},
       [this, boardId, name, done](const HttpAnswer& a) {
         auto doc = parseJson(a.body);
         if (a.status != 200 || !doc.ok) {
           // Offline: the best known here, so that a higher score is still reported (queued).
           auto known = score(boardId);
           // Only a missing answer counts as ok here. After a 500 or a 404 the known score is
           // still passed along, but with false.
           done(a.status == 0, known ? std::optional<std::int64_t>(known->score) : std::nullopt);
           return;
         }
         // Built on the side and moved into boards_ when complete, so a failed request leaves the
         // earlier view in place.
         BoardView view;
         auto read = [&](const char* key, std::vector<BoardEntry>& into) {
           simdjson::dom::array list;
           if (doc.root[key].get_array().get(list) != simdjson::SUCCESS) return;
           for (auto e : list) {
             BoardEntry b;
             std::string_view who;
             b.rank = intAt(e["rank"], b.rank);
             b.score = intAt(e["score"], b.score);
             // The player's own entry is recognised by id; an entry without a player name is
             // simply not marked.
             b.me = e["player"].get_string().get(who) == simdjson::SUCCESS && who == id_;
             into.push_back(b);
           }
         };
         read("top", view.top);
         read("around", view.around);
         std::optional<std::int64_t> mine;
         std::int64_t s = 0;
         // A player without a score on the board has no such value: `mine` stays empty and the
         // request still succeeds.
         if (doc.root["me"]["score"].get_int64().get(s) == simdjson::SUCCESS) {
           mine = s;
           view.rank = intAt(doc.root["me"]["rank"], view.rank);
           auto& kept = scores_[boardId];
           // The server's score wins, but the kept time changes only with the score: 500 read
           // again keeps its old time, 700 gets the present one. An empty time marks an entry just
           // created by the lookup.
           if (kept.score != s || kept.at.empty()) kept = {s, localTime(std::time(nullptr))};
         }
         boards_[name] = std::move(view);
         done(true, mine);
       });
}

void RemotePlatform::reportScore(const std::string& boardId, std::int64_t value,
                                 std::function<void(bool)> done) {
  // The date is the one in the career's save, read now. It stays inside the body, so a report sent
  // hours later from the outbox still carries the date on which the score was reached.
  const Save& sv = SV();
  const std::string body =
      "{\"score\":" + std::to_string(value) + ",\"year\":" + std::to_string(sv.year) +
      ",\"month\":" + std::to_string(sv.month) + ",\"day\":" + std::to_string(sv.day) + "}";
  const std::string name = boardName(boardId);
  send({"POST", "/v1/leaderboards/" + name + "/scores", body, "", ""},
       [this, boardId, name, body, value, done](const HttpAnswer& a) {
         if (a.status == 200 || worthRetrying(a)) {
           auto& kept = scores_[boardId];
           // The kept score only rises: with 500 kept, a report of 300 leaves it. The empty time
           // lets the first report in, even one of 0 or less.
           if (value > kept.score || kept.at.empty()) kept = {value, localTime(std::time(nullptr))};
         }
         if (a.status != 200 && worthRetrying(a))
           queueReport("{\"kind\":\"score\",\"board\":" + jsonString(name) +
                       ",\"body\":" + jsonString(body) + "}");
         if (a.status != 200 && !worthRetrying(a))
           log("the server refused a score of " + std::to_string(value) + " (" +
               std::to_string(a.status) + ")");
         if (done) done(a.status == 200 || worthRetrying(a));
       });
}

std::optional<PlatformScore> RemotePlatform::score(const std::string& boardId) {
  // Answers from memory alone, so it is empty until loadScore or reportScore has had an answer in
  // this run.
  auto it = scores_.find(boardId);
  if (it == scores_.end()) return std::nullopt;
  return it->second;
}

// Takes the game's id or the server's name, and gives null until the board has been read. The
// pointer leads into boards_, which a later loadScore overwrites and claimLinkCode clears, so use
// it at once and do not keep it.
const BoardView* RemotePlatform::board(const std::string& name) const {
  auto it = boards_.find(boardName(name));
  return it == boards_.end() ? nullptr : &it->second;
}

bool RemotePlatform::complete(const std::string& id) {
  if (secret_.empty()) return false;
  bool ok = false;
  const bool was = signedIn_;
  // unlock tests the flag before it returns, so raising it just for the call is enough. It is put
  // back before the wait, so callbacks delivered meanwhile see the true state.
  signedIn_ = true;  // an earlier installation's unlock needs no sign-in of this one
  unlock(id, [&ok](bool done) { ok = done; });
  signedIn_ = was;
  waitIdle(10);
  return ok;
}

// ---- the outbox ----

std::size_t RemotePlatform::outboxSize() const {
  // A missing, empty or unreadable list counts as 0, which keeps heard and signIn from starting a
  // flush for nothing.
  auto text = Engine::instance().store.get(kOutboxKey);
  if (!text || text->empty()) return 0;
  auto doc = parseJson(*text);
  simdjson::dom::array list;
  return doc.ok && doc.root.get_array().get(list) == simdjson::SUCCESS ? list.size() : 0;
}

// Adds a report at the end of the stored JSON array by editing its text: "[]" becomes "[A]", and
// "[A]" becomes "[A,B]". Text that does not begin with a bracket is replaced by a new list.
void RemotePlatform::queueReport(const std::string& json) {
  auto& store = Engine::instance().store;
  std::string list = store.get(kOutboxKey).value_or("");
  if (list.size() < 2 || list.front() != '[')
    list = "[" + json + "]";
  else
    list = list.size() == 2 ? "[" + json + "]" : list.substr(0, list.size() - 1) + "," + json + "]";
  if (!store.set(kOutboxKey, list))
    log("a report could not wait in the store (" + store.writeStatus().detail + ")");
  retryLater();
}

void RemotePlatform::retryLater() {
  // One retry waits at a time, and reports queued meanwhile neither add another nor lengthen the
  // delay.
  if (retryPlanned_) return;
  retryPlanned_ = true;
  Engine::instance().loop.after(
      backoff_,
      [this] {
        retryPlanned_ = false;
        // If nobody is signed in when the delay ends, nothing is sent, and the next sign-in takes
        // the flush over.
        if (!flushing_ && signedIn_) flushOutbox();
      },
      this);
  // Starting from 1 second the waits are 1, 2, 4, 8, 16, 32 and then 60, as 64 is cut to the
  // limit. A report that is taken or refused for good sets it back to 1.
  backoff_ = std::min(backoff_ * 2, 60.0);
}

// Sends the first report of the list and calls itself from the answer until the list is empty or a
// call must be retried. flushing_ stays true for the whole run, and the empty list is where it
// ends.
void RemotePlatform::flushOutbox() {
  auto& store = Engine::instance().store;
  const std::string text = store.get(kOutboxKey).value_or("");
  auto doc = parseJson(text);
  simdjson::dom::array list;
  if (!doc.ok || doc.root.get_array().get(list) != simdjson::SUCCESS || list.size() == 0) {
    flushing_ = false;
    return;
  }
  simdjson::dom::element first = *list.begin();
  std::string_view kind, id, board, body;
  HttpCall call;
  if (first["kind"].get_string().get(kind) == simdjson::SUCCESS && kind == "achievement" &&
      first["id"].get_string().get(id) == simdjson::SUCCESS) {
    call = {"PUT", "/v1/achievements/" + std::string(id), "", "", ""};
  } else if (first["kind"].get_string().get(kind) == simdjson::SUCCESS && kind == "score" &&
             first["board"].get_string().get(board) == simdjson::SUCCESS &&
             first["body"].get_string().get(body) == simdjson::SUCCESS) {
    call = {"POST", "/v1/leaderboards/" + std::string(board) + "/scores", std::string(body), "",
            ""};
  }
  // The rest of the list, without its first report.
  std::string rest = "[";
  bool skip = true;
  for (auto e : list) {
    if (skip) {
      skip = false;
      continue;
    }
    if (rest.size() > 1) rest += ',';
    rest += simdjson::minify(e);
  }
  rest += "]";
  flushing_ = true;
  if (call.method.empty()) {  // a report of no kind we send: dropped
    store.set(kOutboxKey, rest);
    flushOutbox();
    return;
  }
  // The report stays in the store while its call is under way, so closing the game before the
  // answer leaves it there for the next run.
  send(std::move(call), [this, rest](const HttpAnswer& a) {
    if (worthRetrying(a)) {
      // Still true while heard looked at this answer, which kept it from starting a flush at once.
      // It is cleared now so that the retry, or the next answer from the server, can begin again.
      flushing_ = false;
      retryLater();
      return;
    }
    // Taken, or refused for good (an implausible score): either way it leaves the outbox.
    backoff_ = 1.0;
    Engine::instance().store.set(kOutboxKey, rest);
    flushOutbox();
  });
}

// ---- the cloud slot ----

void RemotePlatform::readSlot(std::function<void(bool ok, SlotData)> done) {
  if (slotFails_ || !signedIn_) {
    problem_ = slotFails_ ? "opening the slot fails" : "not signed in";
    Engine::instance().loop.after(
        0, [done] { done(false, {}); }, this);
    return;
  }
  send({"GET", "/v1/slot", "", "", ""}, [this, done](const HttpAnswer& a) {
    if (a.status == 404) {
      // No slot yet is a success with empty data. The version is cleared, so the next write names
      // no earlier copy.
      slotVersion_.clear();
      done(true, {});
      return;
    }
    auto doc = parseJson(a.body);
    SlotData d;
    std::string_view text, description;
    if (a.status != 200 || !doc.ok ||
        doc.root["data"].get_string().get(text) != simdjson::SUCCESS) {
      if (a.status != 0) problem_ = "the server gave no slot (" + std::to_string(a.status) + ")";
      done(false, {});
      return;
    }
    d.text = text;
    if (doc.root["description"].get_string().get(description) == simdjson::SUCCESS)
      d.description = description;
    d.playTime = intAt(doc.root["playTime"], d.playTime);
    // Remembered for writeSlot, which sends it to tell the server which copy this device last saw.
    slotVersion_ = a.etag;
    done(true, std::move(d));
  });
}

// Sends the save with the version last seen. On 409 the copy in the answer is compared by play
// time: with 5000 there and 4000 here the cloud's is returned as KeptCloud, while 4000 against
// 4000 writes this device's copy. The caller has to take over the returned data itself.
void RemotePlatform::writeSlot(const SlotData& data,
                               std::function<void(SlotWrite, SlotData cloud)> done) {
  if (slotFails_ || !signedIn_) {
    problem_ = slotFails_ ? "opening the slot fails" : "not signed in";
    Engine::instance().loop.after(
        0, [done] { done(SlotWrite::Failed, {}); }, this);
    return;
  }
  const std::string body = "{\"description\":" + jsonString(data.description) +
                           ",\"playTime\":" + std::to_string(data.playTime) +
                           ",\"data\":" + jsonString(data.text) + "}";
  send({"PUT", "/v1/slot", body, "", slotVersion_}, [this, data, body, done](const HttpAnswer& a) {
    if (a.status == 200) {
      slotVersion_ = a.etag;
      done(SlotWrite::Written, {});
      return;
    }
    if (a.status != 409) {
      problem_ =
          a.status == 0 ? problem_ : "the server took no slot (" + std::to_string(a.status) + ")";
      done(SlotWrite::Failed, {});
      return;
    }
    // A newer copy is there: the career played longer is the one kept.
    SlotData cloud;
    auto doc = parseJson(a.body);
    std::string_view text, description;
    if (doc.ok && doc.root["slot"]["data"].get_string().get(text) == simdjson::SUCCESS) {
      cloud.text = text;
      if (doc.root["slot"]["description"].get_string().get(description) == simdjson::SUCCESS)
        cloud.description = description;
      cloud.playTime = intAt(doc.root["slot"]["playTime"], cloud.playTime);
    }
    if (!cloud.text.empty() && cloud.playTime > data.playTime) {
      // The version of the copy being kept, so that a later write from this device starts from it
      // and is not taken for an outdated one.
      slotVersion_ = a.etag;
      done(SlotWrite::KeptCloud, std::move(cloud));
      return;
    }
    slotVersion_ = a.etag;
    // The second try names the copy just compared. It is the last one: if yet another device wrote
    // in between, the answer is Failed and the caller may start again.
    send({"PUT", "/v1/slot", body, "", a.etag}, [this, done](const HttpAnswer& again) {
      if (again.status == 200) slotVersion_ = again.etag;
      done(again.status == 200 ? SlotWrite::Written : SlotWrite::Failed, {});
    });
  });
}

void RemotePlatform::eraseSlot(std::function<void(bool ok)> done) {
  send({"DELETE", "/v1/slot", "", "", ""}, [this, done](const HttpAnswer& a) {
    // The version belonged to the slot now gone; with none, the next write is sent as for a player
    // without a slot.
    if (a.status == 204) slotVersion_.clear();
    done(a.status == 204);
  });
}

// ---- linking devices ----

void RemotePlatform::makeLinkCode(
    std::function<void(bool ok, std::string code, int seconds)> done) {
  send({"POST", "/v1/link", "", "", ""}, [done](const HttpAnswer& a) {
    auto doc = parseJson(a.body);
    std::string_view code;
    if (a.status != 201 || !doc.ok ||
        doc.root["code"].get_string().get(code) != simdjson::SUCCESS) {
      done(false, {}, 0);
      return;
    }
    // A missing lifetime is given as 0 seconds, and the code itself still counts as valid.
    done(true, std::string(code), static_cast<int>(intAt(doc.root["expiresIn"], 0)));
  });
}

// Trades a code from another device for that player's id and secret, which replace this device's
// own in memory and in the file. On failure the present account stays untouched. The caller must
// sign in again afterwards, since requests that need it fail until then.
void RemotePlatform::claimLinkCode(const std::string& code, std::function<void(bool ok)> done) {
  send({"POST", "/v1/link/claim", "{\"code\":" + jsonString(code) + "}", "", ""},
       [this, done](const HttpAnswer& a) {
         auto doc = parseJson(a.body);
         std::string_view id, secret;
         if (a.status != 200 || !doc.ok ||
             doc.root["id"].get_string().get(id) != simdjson::SUCCESS ||
             doc.root["secret"].get_string().get(secret) != simdjson::SUCCESS) {
           problem_ = a.status == 0 ? problem_
                                    : "the code was not taken (" + std::to_string(a.status) + ")";
           done(false);
           return;
         }
         id_ = id, secret_ = secret;
         saveAccount();
         // Now this device is the other's player: what it knew of its own is gone.
         signedIn_ = false;
         achievements_.clear();
         scores_.clear();
         boards_.clear();
         // This version was of the former player's slot and must not go out with a write to the
         // new one.
         slotVersion_.clear();
         log("this device is linked to another device's player");
         done(true);
       });
}

}  // namespace pf
