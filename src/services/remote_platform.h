// The game services on a pixelforge-server (--services http://HOST:PORT): the same requests as
// the local platform, answered by the server. Every call runs off the frame (on a thread of its
// own on the desktop, in the browser's fetch in the web build); its answer is delivered on a
// later frame, on the main thread.
//
// The player is anonymous: the first sign-in makes a player on the server, whose id and secret
// are kept in a file of their own beside the store (readable by its owner only), never in the
// store, a recorded session or the log. Reports the server does not take for want of an answer
// (offline, overloaded) wait in the store under "ServicesOutbox" and are sent again with a
// growing pause once it answers.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "services/cloud_slot.h"
#include "services/http_call.h"
#include "services/platform.h"

namespace pf {

struct BoardEntry {
  std::int64_t rank = 0, score = 0;
  bool me = false;  // the player's own entry
};
struct BoardView {
  std::vector<BoardEntry> top;     // the first hundred
  std::vector<BoardEntry> around;  // the player and the entries next to them
  std::int64_t rank = 0;           // the player's rank, 0 while not on the board
};

// How an upload over a newer cloud copy ended: by the longer play time.
enum class SlotWrite { Written, KeptCloud, Failed };

class RemotePlatform final : public Platform {
 public:
  static constexpr const char* kOutboxKey = "ServicesOutbox";
  // `url`: http://HOST:PORT; `accountFile`: where the player's id and secret live (empty: in
  // memory only, for an in-memory store).
  RemotePlatform(std::string url, std::string accountFile,
                 std::unique_ptr<HttpTransport> transport = makeHttpTransport());
  ~RemotePlatform() override;

  // ---- Platform ----
  bool present() const override { return transport_ != nullptr; }
  const std::string& problem() const override { return problem_; }
  const std::string& where() const override { return url_; }
  void signIn(std::function<void(bool ok)> done) override;
  void loadAchievements(
      std::function<void(bool ok, std::vector<PlatformAchievement>)> done) override;
  void unlock(const std::string& id, std::function<void(bool ok)> done) override;
  void loadScore(const std::string& board,
                 std::function<void(bool ok, std::optional<std::int64_t> score)> done) override;
  void reportScore(const std::string& board, std::int64_t score,
                   std::function<void(bool)> done) override;
  bool signedIn() const override { return signedIn_; }
  void answerSignIn(bool ok) override { answerOk_ = ok; }
  std::vector<PlatformAchievement> achievements() override { return achievements_; }
  std::optional<PlatformScore> score(const std::string& board) override;
  bool complete(const std::string& id) override;  // waits for the server's answer

  // ---- the server's own ----
  bool connected() const { return connected_; }            // the last call had an answer
  std::string host() const;                                // HOST:PORT of the URL
  const BoardView* board(const std::string& board) const;  // as last read
  // The cloud slot on the server. read: ok, and the slot (empty when there is none).
  void readSlot(std::function<void(bool ok, SlotData)> done);
  // Uploads over the version last read; over a newer copy, the longer play time wins.
  void writeSlot(const SlotData& data, std::function<void(SlotWrite, SlotData cloud)> done);
  void eraseSlot(std::function<void(bool ok)> done);
  void failSlot(bool on) { slotFails_ = on; }  // while on, the slot cannot be opened
  bool slotFails() const { return slotFails_; }
  // A code that links another device to this player, or the code of another device's player
  // for this one (then signed out, to sign in as that player).
  void makeLinkCode(std::function<void(bool ok, std::string code, int seconds)> done);
  void claimLinkCode(const std::string& code, std::function<void(bool ok)> done);
  // Delivers every answer under way, waiting for them up to `seconds`; false when some did not
  // come in time. For the runner, which has no frames between its commands.
  bool waitIdle(double seconds);
  std::size_t outboxSize() const;

 private:
  using Answer = std::function<void(const HttpAnswer&)>;
  struct Job {
    HttpCall call;
    Answer done;
    HttpAnswer answer;
  };
  void send(HttpCall call, Answer done);  // `call.url` is the path; the secret is added here
  void deliver();                         // answers that came in, on the main thread
  void schedulePoll();
  void work();                      // the worker thread
  void heard(const HttpAnswer& a);  // keeps the connection's state
  bool loadAccount();
  bool saveAccount();
  void createPlayer(std::function<void(bool)> done);
  void loadSettings();                        // the server's remote settings into the engine's
  void queueReport(const std::string& json);  // into the outbox
  void flushOutbox();                         // sends the oldest report, then the next
  void retryLater();

  std::string url_, accountFile_;
  std::unique_ptr<HttpTransport> transport_;
  std::string id_, secret_;
  std::string problem_;
  bool signedIn_ = false, answerOk_ = true, connected_ = false, slotFails_ = false;
  std::vector<PlatformAchievement> achievements_;
  std::map<std::string, PlatformScore> scores_;
  std::map<std::string, BoardView> boards_;
  std::string slotVersion_;  // the ETag of the slot as last read or written
  bool flushing_ = false, retryPlanned_ = false;
  double backoff_ = 1.0;

  std::mutex mutex_;
  std::condition_variable wake_, answered_;
  std::deque<std::unique_ptr<Job>> todo_, done_;
  std::size_t underWay_ = 0;  // sent and not yet delivered (main thread's count)
  bool pollPlanned_ = false, stopping_ = false;
  std::thread worker_;
};

}  // namespace pf
