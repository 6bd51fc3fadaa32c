// The runner's commands for the online services' stand-ins: what the platform answers and
// holds, the rewarded video on screen, and the cloud slot.
#include <fstream>
#include <sstream>

#include "engine/fields.h"
#include "engine/file_read.h"
#include "engine/json.h"
#include "runner.h"
#include "services/ad_manager.h"
#include "services/local_video.h"
#include "services/social_manager.h"

namespace pf {

namespace {

// Splits off the first word: blanks before it and between it and the rest are dropped, but blanks
// at the end of the rest stay. "  set  a b " gives {"set", "a b "}, and an empty or blank string
// gives two empty strings, so callers test for empty rather than for failure.
std::pair<std::string, std::string> word(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {"", ""};
  const auto e = s.find_first_of(" \t", b);
  if (e == std::string::npos) return {s.substr(b), ""};
  const auto r = s.find_first_not_of(" \t", e);
  return {s.substr(b, e - b), r == std::string::npos ? "" : s.substr(r)};
}

// Quotes and escapes a slot's text, so that a stored text of null prints as "null" in quotes and
// stays distinct from the bare null printed for nothing stored.
std::string jsonText(const std::string& s) {
  JsonOut o;
  o.string(s);
  return o.take();
}

// What `cloud set TEXT` or `cloud set-file PATH` puts in the slot, the local one or the
// server's alike; an empty result means `text` holds it.
std::string cloudText(const std::string& sub, const std::string& args, std::string& text) {
  // Filled before the sub-command is looked at, so for set-file `text` holds the path until the
  // read succeeds. Callers must test the result before using it.
  text = args;
  if (sub != "set-file") return {};
  if (args.empty()) return "cloud set-file needs PATH";
  std::string why;
  const auto bytes = readRegularFile(args, CloudSlot::kMaxFile, &why);
  if (!bytes) return "cannot read " + why;
  text = *bytes;
  return {};
}

}  // namespace

// Everything that is neither platform nor video is handled as a cloud command, so the caller must
// pass only those three. Results follow line(): empty when the command ran, otherwise the reason
// it could not.
std::string Runner::doServices(const std::string& cmd, const std::string& rest) {
  auto [sub, args] = word(rest);
  if (cmd == "platform" && sub == "use") {
    // A recorded session names the platform state it ran with, so that its replay does not
    // play against whatever services file lies beside the replay's store.
    if (args != "memory" && args != "off") return "platform use takes memory or off";
    // The swap destroys the manager, so it is refused once a menu or a game exists that could be
    // working with it.
    if (session_->menu() || session_->game())
      return "platform use: only before the menu or the game opens";
    // This branch returns before `social` is taken below, so no reference to the destroyed manager
    // is held here. The cloud directory is passed on again because the new configuration replaces
    // the whole of the old one.
    SocialManager::destroy();
    SocialManager::configure(
        {args == "memory" ? ":memory:" : "off", cloudDir_, cloudDirChosen_, "", ""});
    return {};
  }
  auto& social = SocialManager::instance();

  if (cmd == "platform") {
    auto& platform = social.platform();
    // Only the first word after get is compared, so "get board fans" goes to doServer while "get
    // leaderboard fans" stays with the platform below.
    if (sub == "wait" || sub == "link-code" || sub == "link" ||
        (sub == "get" && word(args).first == "board"))
      return doServer(sub, args);
    if (sub == "signin") {
      if (args != "ok" && args != "fail") return "platform signin takes ok or fail";
      platform.answerSignIn(args == "ok");
      return {};
    }
    if (sub == "complete") {
      int index = -1;
      // The range is tested before the cast: a negative index would turn into a huge std::size_t.
      // The upper bound must stay below the size of ArrayAchievement, since the index is not
      // checked again.
      if (!Operations::parseInt(args, index) || index < 0 || index > 20)
        return "platform complete takes an achievement index 0-20";
      if (!platform.complete(social.ArrayAchievement[static_cast<std::size_t>(index)].id))
        return "platform complete: the platform cannot store it (" + platform.problem() + ")";
      return {};
    }
    if (sub == "get") {
      // A surplus word lands in `board`, so "get signedin now" matches no branch and ends at the
      // usage message.
      auto [what, board] = word(args);
      if (what == "signedin" && board.empty()) {
        out_ << (social.signedIn() ? "true" : "false") << "\n";
        return {};
      }
      if (what == "achievements" && board.empty()) {
        const auto unlocked = platform.achievements();
        std::vector<bool> done;
        // The output follows the order of ArrayAchievement, not the order of unlocking. With table
        // ids a, b, c and c, a unlocked it prints [true,false,true]; an unlocked id that the table
        // lacks is left out.
        for (const auto& d : social.ArrayAchievement) {
          bool on = false;
          for (const auto& a : unlocked) on = on || a.id == d.id;
          done.push_back(on);
        }
        JsonOut o;
        o.raw('[');
        for (std::size_t i = 0; i < done.size(); ++i) {
          if (i) o.raw(',');
          o.boolean(done[i]);
        }
        o.raw(']');
        out_ << o.take() << "\n";
        return {};
      }
      if (what == "leaderboard" && (board == "money" || board == "fans")) {
        auto s = platform.score(social.GetLeaderboardID(board == "money" ? LeaderBoardType::Money
                                                                         : LeaderBoardType::Fans));
        // null means the platform gave no score, which a script can tell from a score of 0.
        out_ << (s ? std::to_string(s->score) : "null") << "\n";
        return {};
      }
      return "platform get takes signedin, achievements, or leaderboard money|fans";
    }
    return "unknown platform command '" + sub + "'";
  }

  if (cmd == "video") {
    if (sub == "ready") {
      if (args == "on")
        LocalVideo::instance().setMode(LocalVideo::Mode::On);
      else if (args == "off")
        LocalVideo::instance().setMode(LocalVideo::Mode::Off);
      else if (args == "auto")
        LocalVideo::instance().setMode(LocalVideo::Mode::Auto);
      else
        return "video ready takes on, off or auto";
      return {};
    }
    if (!args.empty()) return "video " + sub + " takes no argument";
    auto* ad = AdManager::get();
    const bool known = sub == "finish" || sub == "skip" || sub == "fail";
    // The name is tested before the video's state, so a misspelt command is reported as unknown
    // even when no video is showing.
    if (!known) return "unknown video command '" + sub + "'";
    if (!ad || !ad->showing()) return "video " + sub + ": no video is showing";
    ad->HandleAdResult(sub == "finish" ? ShowResult::Finished
                       : sub == "skip" ? ShowResult::Skipped
                                       : ShowResult::Failed);
    return {};
  }

  // cloud
  auto& slot = social.slot();
  // Handled ahead of the split between local and server slot because the switch is set on both.
  if (sub == "fail") {
    if (args != "on" && args != "off") return "cloud fail takes on or off";
    slot.failOpen(args == "on");
    if (auto* remote = social.remote()) remote->failSlot(args == "on");
    return {};
  }
  // Past this point `slot` is the one in use; with a server, the remaining cloud commands go to
  // doServerCloud.
  if (social.remote()) return doServerCloud(sub, args);
  if (sub == "set" || sub == "set-file") {
    std::string text;
    if (auto why = cloudText(sub, args, text); !why.empty()) return why;
    if (!slot.write(SlotData{text, "Saved at the runner", 0}))
      return "cloud " + sub + ": " + slot.problem();
    return {};
  }
  if (!args.empty()) return "cloud " + sub + " takes no argument";
  if (sub == "get" || sub == "description") {
    auto data = slot.read();
    if (!data) return "cloud " + sub + ": " + slot.problem();
    // null needs both fields empty. `cloud set` with no text still writes a description, so get
    // then prints "" and not null.
    if (sub == "get")
      out_ << (data->text.empty() && data->description.empty() ? std::string("null")
                                                               : jsonText(data->text))
           << "\n";
    else
      out_ << (data->description.empty() ? std::string("null") : jsonText(data->description))
           << "\n";
    return {};
  }
  if (sub == "del") {
    if (!slot.erase()) return "cloud del: " + slot.problem();
    return {};
  }
  return "unknown cloud command '" + sub + "'";
}

// ---- against a services server (--services URL) ----

std::string Runner::doServer(const std::string& sub, const std::string& args) {
  auto& social = SocialManager::instance();
  auto* remote = social.remote();
  // Without a server there is nothing to wait for and the command succeeds at once, so one script
  // can run in both set-ups.
  if (sub == "wait") {
    if (!args.empty()) return "platform wait takes no argument";
    // The local platform answers on the next frame; the server whenever it answers.
    if (remote && !remote->waitIdle(kServerWait)) return "platform wait: the server did not answer";
    return {};
  }
  if (!remote) return "platform " + sub + " needs a services server (--services URL)";
  if (sub == "get") {
    // `args` still begins with the word board: for "board money" the second part is "money".
    const std::string board = word(args).second;
    if (board != "money" && board != "fans") return "platform get board takes money or fans";
    // Starts false, so an answer that reports failure and a callback that never ran both end in
    // the error. The wait must come first in the test below, as `ok` means nothing until it
    // returns.
    bool ok = false;
    social.platform().loadScore(
        social.GetLeaderboardID(board == "money" ? LeaderBoardType::Money : LeaderBoardType::Fans),
        [&ok](bool done, std::optional<std::int64_t>) { ok = done; });
    if (!remote->waitIdle(kServerWait) || !ok) return "platform get board: no answer";
    // The score handed to the callback is ignored; the rank and the top rows come from the view
    // kept by `remote`. With no view the output is {"rank":0,"top":[]}.
    const BoardView* view = remote->board(board);
    JsonOut o;
    o.raw("{\"rank\":");
    o.int64(view ? view->rank : 0);
    o.raw(",\"top\":[");
    if (view)
      for (std::size_t i = 0; i < view->top.size(); ++i) {
        if (i) o.raw(',');
        o.raw("{\"rank\":");
        o.int64(view->top[i].rank);
        o.raw(",\"score\":");
        o.int64(view->top[i].score);
        o.raw(",\"me\":");
        o.boolean(view->top[i].me);
        o.raw('}');
      }
    o.raw("]}");
    out_ << o.take() << "\n";
    return {};
  }
  // The code goes through a file, never through the script or its output: a recorded session
  // or a bug report holds no key to the player's account.
  if (args.empty()) return "platform " + sub + " needs PATH";
  if (sub == "link-code") {
    bool ok = false;
    std::string code;
    remote->makeLinkCode([&](bool done, std::string c, int) { ok = done, code = std::move(c); });
    if (!remote->waitIdle(kServerWait) || !ok) return "platform link-code: the server gave no code";
    std::ofstream outFile(args, std::ios::binary | std::ios::trunc);
    outFile << code << "\n";
    if (!outFile) return "cannot write '" + args + "'";
    return {};
  }
  std::ifstream in(args, std::ios::binary);
  std::string code;
  // Only the first line counts, which matches the code and newline that link-code writes. An empty
  // file fails here too, because getline finds nothing to read.
  if (!in || !std::getline(in, code)) return "cannot read '" + args + "'";
  bool ok = false;
  remote->claimLinkCode(code, [&ok](bool done) { ok = done; });
  if (!remote->waitIdle(kServerWait) || !ok)
    return "platform link: the code was not taken (" + remote->problem() + ")";
  social.Auth();  // signed in again, as the other device's player
  // Only the wait is checked here, not whether the sign-in succeeded; `platform get signedin`
  // shows that.
  if (!remote->waitIdle(kServerWait)) return "platform link: the server did not answer";
  return {};
}

// Reached from doServices only when a server is configured, so `remote` is not tested for null.
std::string Runner::doServerCloud(const std::string& sub, const std::string& args) {
  auto* remote = SocialManager::instance().remote();
  if (sub == "set" || sub == "set-file") {
    std::string text;
    if (auto why = cloudText(sub, args, text); !why.empty()) return why;
    // Set-up replaces whatever the slot holds: its version is read first.
    bool read = false;
    // Starts as Failed, so when the read gives no slot and the write is skipped, the test below
    // still reports an error.
    SlotWrite written = SlotWrite::Failed;
    remote->readSlot([&read](bool ok, SlotData) { read = ok; });
    // The result can be ignored because `read` stays false without an answer. The second wait has
    // its own limit, so a silent server can hold this command for 15 + 15 = 30 seconds.
    remote->waitIdle(kServerWait);
    if (read)
      remote->writeSlot(SlotData{text, "Saved at the runner", 0},
                        [&written](SlotWrite w, SlotData) { written = w; });
    if (!remote->waitIdle(kServerWait) || written != SlotWrite::Written)
      return "cloud " + sub + ": " + remote->problem();
    return {};
  }
  if (!args.empty()) return "cloud " + sub + " takes no argument";
  if (sub == "get" || sub == "description") {
    bool ok = false;
    SlotData data;
    remote->readSlot([&](bool done, SlotData d) { ok = done, data = std::move(d); });
    if (!remote->waitIdle(kServerWait) || !ok) return "cloud " + sub + ": " + remote->problem();
    // Only the requested field decides between null and a quoted string; the other one is not
    // looked at.
    const std::string& v = sub == "get" ? data.text : data.description;
    out_ << (v.empty() ? std::string("null") : jsonText(v)) << "\n";
    return {};
  }
  if (sub == "del") {
    bool ok = false;
    remote->eraseSlot([&ok](bool done) { ok = done; });
    if (!remote->waitIdle(kServerWait) || !ok) return "cloud del: " + remote->problem();
    return {};
  }
  return "unknown cloud command '" + sub + "'";
}

}  // namespace pf
