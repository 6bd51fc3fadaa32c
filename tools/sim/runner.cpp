#include "runner.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/fields.h"
#include "engine/file_read.h"
#include "events/message_log.h"
#include "events/push_sent.h"
#include "game/game.h"
#include "player/player_stats.h"
#include "services/services_setup.h"
#include "services/start_menu.h"
#include "state/player_saves.h"
#include "ui/keyboard_play.h"

namespace pf {

namespace {

// First word of `s` and what follows it (leading spaces dropped).
std::pair<std::string, std::string> split(const std::string& s) {
  // Only the head is cut out: "set k a  b" gives "set" and "k a  b", so spaces inside the rest
  // survive for commands that take free text. A blank string gives two empty ones, which callers
  // test for.
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {"", ""};
  auto e = s.find_first_of(" \t", b);
  std::string head = s.substr(b, e == std::string::npos ? std::string::npos : e - b);
  std::string rest;
  if (e != std::string::npos) {
    auto r = s.find_first_not_of(" \t", e);
    if (r != std::string::npos) rest = s.substr(r);
  }
  return {head, rest};
}

std::string trim(const std::string& s) {
  // The carriage return counts as blank here, though not in split, so a script with CRLF line ends
  // reads the same once line has trimmed it.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string jsonQuoted(const std::string& s) {
  JsonOut o;
  o.string(s);
  return o.take();
}

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in >> out;
  // eof holds only if the number used up the whole text, so "1.5x" is refused, and so is "1.5"
  // with a space after it. Infinities and NaN are refused as well.
  return !in.fail() && in.eof() && std::isfinite(out);
}

// A whole number written as one ("12", not "1.2e1"), exact to the last unit.
template <class I>
bool parseWhole(const std::string& s, I& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// What one frame may last: a longer one is a mistake in the script, not a run to sit through
// (as are more frames than Options::maxFrames).
constexpr double kMaxStep = 3600;

// Zero means that no signal has come. It is atomic because a signal handler writes it while the
// loops here read it, and it is shared by every Runner in the process.
std::atomic<int> g_stopSignal{0};

}  // namespace

Runner::Runner(const Options& opt, std::ostream& out)
    : out_(out), echo_(opt.echo), maxFrames_(opt.maxFrames) {
  Engine::Options eo;
  eo.seed = opt.seed;
  eo.dataDir = opt.dataDir;
  eo.storePath = opt.store;
  eo.salvage = PlayerSaves::storeSalvage();
  engine_ = std::make_unique<Engine>(eo);
  engine_->browser.recordOnly(true);  // a script never opens a real browser
  const ServicesSetup services = servicesFor(opt.store, opt.services, opt.cloudDir);
  cloudDir_ = services.cloudDir, cloudDirChosen_ = services.cloudDirChosen;
  SocialManager::configure(services);
  loadRemoteSettings(*engine_, opt.store);
  session_ = std::make_unique<Session>(*engine_);
}

Runner::~Runner() {
  // The session was built on a reference to the engine, so it has to be destroyed while the engine
  // still exists.
  session_.reset();
  engine_.reset();
}

// Runs inside a signal handler, so it must do no more than store the number; the loops notice it
// at their next check.
void Runner::requestStop(int signal) { g_stopSignal.store(signal); }
bool Runner::stopRequested() { return g_stopSignal.load() != 0; }

namespace {
// One line of at most `max` bytes (without its end); false at the end of the input or on a
// longer line (`tooLong`), which is never held whole: a line without end from a device
// would grow without limit.
bool boundedLine(std::istream& in, std::string& text, std::size_t max, bool& tooLong) {
  text.clear();
  tooLong = false;
  // As getline does: what was printed is out before the runner waits for its next line.
  if (in.tie()) in.tie()->flush();
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return !text.empty();
    }
    if (c == '\n') return true;
    if (text.size() == max) {
      tooLong = true;
      return false;
    }
    text.push_back(static_cast<char>(c));
  }
}
}  // namespace

int Runner::run(std::istream& script, std::ostream& err) {
  std::string text;
  int n = 0;
  bool tooLong = false;
  while (!stopRequested() && boundedLine(script, text, kMaxLine, tooLong)) {
    ++n;
    auto why = echo_ ? echoed(text) : line(text);
    if (!why.empty()) {
      out_.flush();
      err << "error: " << n << ": " << why << "\n";
      return 2;
    }
  }
  if (tooLong) {
    out_.flush();
    err << "error: " << n + 1 << ": a line longer than " << kMaxLine << " bytes\n";
    return 2;
  }
  // The script's end closes the program: the record is written back as the window writes it
  // when it closes.
  session_->lifecycle(Lifecycle::Quit);
  out_.flush();
  if (const int sig = g_stopSignal.load()) {
    // Stopped as the window is closed: the record is written back first.
    session_->lifecycle(Lifecycle::Quit);
    err << "pixelforge-sim: stopped by signal " << sig << " after line " << n
        << "; the record was written back\n";
    return 128 + sig;
  }
  return 0;
}

namespace {
// The command a line holds: without its comment and the spaces around it (empty: none).
std::string commandText(const std::string& raw) {
  std::string text = raw;
  if (auto hash = text.find('#'); hash != std::string::npos) {
    // '#' starts a comment, except inside the free text of store set, call, set and newgame
    auto [cmd, _] = split(text);
    if (cmd != "store" && cmd != "call" && cmd != "newgame" && cmd != "set" && cmd != "cloud")
      text = text.substr(0, hash);
    else if (trim(text).rfind('#', 0) == 0)
      text.clear();
  }
  return trim(text);
}
}  // namespace

std::string Runner::echoed(const std::string& raw) {
  // Whatever the line prints is held back, whichever command printed it, and then goes out
  // joined to the command: a command added later is echoed without being told.
  std::stringbuf printed;
  std::streambuf* const sink = out_.rdbuf(&printed);
  std::string why;
  try {
    why = line(raw);
  } catch (...) {
    out_.rdbuf(sink);
    throw;
  }
  out_.rdbuf(sink);
  const std::string command = commandText(raw);
  std::istringstream lines(printed.str());
  for (std::string l; std::getline(lines, l);) out_ << command << " => " << l << "\n";
  return why;
}

std::string Runner::line(const std::string& raw) {
  const std::string text = commandText(raw);
  if (text.empty()) return {};
  auto [cmd, rest] = split(text);

  if (cmd == "store") return doStore(rest);
  if (cmd == "platform" || cmd == "video" || cmd == "cloud") return doServices(cmd, rest);
  if (cmd == "menu") {
    if (!rest.empty()) return "menu takes no argument";
    session_->openMenu();
    return {};
  }
  if (cmd == "play") return rest.empty() ? doPlay() : "play takes no argument";
  if (cmd == "frame") {
    auto [dtText, countText] = split(rest);
    std::uint64_t count = 1;
    float dt = 0;
    if (!Operations::parseReal(dtText, dt) || dt < 0)
      return "frame needs DT, a number of seconds >= 0";
    if (dt > kMaxStep) return "frame DT must be at most " + std::to_string(int(kMaxStep)) + " s";
    if (!countText.empty() && !parseWhole(countText, count))
      return "frame COUNT must be a whole number >= 0";
    if (count > maxFrames_) return "frame COUNT must be at most " + std::to_string(maxFrames_);
    return doFrames(dt, count);
  }
  if (cmd == "run") {
    auto [secText, dtText] = split(rest);
    double seconds, dt = 1.0 / 60.0;
    if (!parseNumber(secText, seconds) || seconds < 0) return "run needs SECONDS, a number >= 0";
    if (!dtText.empty() && (!parseNumber(dtText, dt) || dt <= 0))
      return "run DT must be a number > 0";
    // A frame lasts the float nearest DT; one that rounds to nothing would never end the run.
    const float step = static_cast<float>(std::min(dt, kMaxStep + 1));
    if (!(step > 0) || step > kMaxStep)
      return "run DT must be between a float's smallest step and " + std::to_string(int(kMaxStep)) +
             " s";
    if (seconds / step > static_cast<double>(maxFrames_))
      return "run would take more than " + std::to_string(maxFrames_) + " frames";
    const double until = engine_->loop.now() + seconds - 1e-9;
    const auto most = static_cast<std::uint64_t>(seconds / step) + 2;
    for (std::uint64_t i = 0; engine_->loop.now() < until; ++i) {
      if (i == most) return "run made no progress (the running time stands still)";
      if (stopRequested()) return {};
      frame(step);
    }
    return {};
  }
  if (cmd == "call") return doCall(rest);
  if (cmd == "press") return doPress(rest);
  if (cmd == "key") return doKey(rest);
  if (cmd == "autoclose") {
    if (rest == "on")
      autoclose_ = true;
    else if (rest == "off")
      autoclose_ = false;
    else
      return "autoclose takes on or off";
    return {};
  }
  if (cmd == "get") return doGet(rest);
  if (cmd == "set") return doSet(rest);
  if (cmd == "newgame") return doNewgame(rest);
  if (cmd == "dump") {
    if (!rest.empty()) return "dump takes no argument";
    out_ << fields::toJson(PlayerSaves::instance().sv) << "\n";
    return {};
  }
  if (cmd == "lifecycle") {
    if (rest == "pause")
      session_->lifecycle(Lifecycle::Pause);
    else if (rest == "resume")
      session_->lifecycle(Lifecycle::Resume);
    else if (rest == "quit")
      session_->lifecycle(Lifecycle::Quit);
    else
      return "lifecycle takes pause, resume or quit";
    return {};
  }
  if (cmd == "seed") {  // added for recorded sessions: the generator's seed, from here on
    std::uint64_t s = 0;
    if (!parseWhole(rest, s)) return "seed takes a whole number from 0 to 2^64-1";
    engine_->rng.reseed(s);
    return {};
  }
  return "unknown command '" + cmd + "'";
}

std::string Runner::doStore(const std::string& rest) {
  auto [sub, args] = split(rest);
  auto& st = engine_->store;
  if (sub == "set") {
    auto [key, value] = split(args);
    if (key.empty()) return "store set needs KEY TEXT";
    if (!st.set(key, value))
      return "store set: the store refused it (" + st.writeStatus().detail + ")";
    return {};
  }
  if (sub == "set-file") {
    auto [key, path] = split(args);
    if (key.empty() || path.empty()) return "store set-file needs KEY PATH";
    std::string why;
    const auto bytes = readRegularFile(path, kMaxSetFile, &why);
    if (!bytes) return "cannot read " + why;
    if (!st.set(key, *bytes))
      return "store set-file: the store refused it (" + st.writeStatus().detail + ")";
    return {};
  }
  if (sub == "get") {
    if (args.empty()) return "store get needs KEY";
    auto v = st.get(args);
    out_ << (v ? jsonQuoted(*v) : "null") << "\n";
    return {};
  }
  if (sub == "del") {
    if (args.empty()) return "store del needs KEY";
    if (!st.del(args)) return "store del: the store refused it (" + st.writeStatus().detail + ")";
    return {};
  }
  if (sub == "keys") {
    auto keys = st.keys();
    out_ << fields::refTo(keys).json() << "\n";
    return {};
  }
  return "unknown store command '" + sub + "'";
}

std::string Runner::doFrames(float dt, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count && !stopRequested(); ++i) {
    frame(dt);
  }
  return {};
}

void Runner::frame(float dt) {
  session_->frame(dt);
  // What the frame left pending is taken and thrown away, since the runner plays no sound.
  engine_->audio.takePending();
  afterFrame();
}

void Runner::afterFrame() {
  // A player who reads a panel whose only control is "close" closes it as soon as it shows.
  if (!autoclose_) return;
  // Closing one panel can bring up the next, so the front of the queue is looked at afresh each
  // time round. The bound keeps a queue that does not shrink from hanging the script.
  for (int guard = 0; guard < 1000; ++guard) {
    auto* p = PushSent::get();
    if (!p || !p->isNews || p->_newpaper.empty()) return;
    const News& head = p->_newpaper.front();
    if (head.IdPanel < 0 || head.IdPanel > 3 || head.IdPress != 1 || !p->PressNews[1].visible())
      return;
    p->CloseNews();
  }
}

// Goes from the start menu to the game screen, which is screen 1. The operation only begins the
// change, so frames are run until the screen is there, at most 1800 of them, or 30 seconds of game
// time.
std::string Runner::doPlay() {
  if (!session_->menu()) session_->openMenu();
  auto r = engine_->ops.call("StartMenu.StartGames", {});
  if (!r.ok) return r.error;
  for (int i = 0; i < 60 * 30 && session_->screen() != 1; ++i) {
    frame(1.0f / 60.0f);
  }
  return session_->screen() == 1 ? std::string{} : "the game screen did not open";
}

namespace {
// The first `limit` characters (UTF-8 code points) of `s`: what a field with that limit accepts.
std::string typed(const std::string& s, int limit) {
  // A limit of zero or less means no limit. Bytes of the form 10xxxxxx continue a character and
  // are taken along with it: "héy" with limit 2 keeps three bytes, "hé", and never half a
  // character.
  if (limit <= 0) return s;
  std::size_t i = 0;
  for (int n = 0; i < s.size() && n < limit; ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}
}  // namespace

std::string Runner::doNewgame(const std::string& rest) {
  // NAME may hold spaces; AVATAR is the last word.
  const std::string args = trim(rest);
  const auto cut = args.find_last_of(" \t");
  if (cut == std::string::npos) return "newgame needs NAME AVATAR";
  const std::string name = trim(args.substr(0, cut));
  const std::string avatarText = args.substr(cut + 1);
  int avatar = 0;
  if (!Operations::parseInt(avatarText, avatar))
    return "newgame: AVATAR must be a whole number, got '" + avatarText + "'";
  if (session_->screen() != 1) return "newgame: the game screen is not open";
  auto& cat = engine_->catalog;
  const auto* root = cat.widget("Tutors.TutorArray[0]");
  if (!root || !std::get<ui::Panel*>(*root)->visible())
    return "newgame: no start tutorial is showing";

  // As a player: the avatar, next, the name, then next until the tutorial has gone.
  auto press = [&](const std::string& widget) -> std::string {
    const auto* w = cat.widget(widget);
    auto* b = w ? std::get_if<ui::Button*>(w) : nullptr;
    if (!b) return "newgame: no widget " + widget;
    if (engine_->ops.press(**b) != ui::PressResult::Pressed)
      return "newgame: " + widget + " cannot be pressed";
    return {};
  };
  if (!cat.widget("Tutors.avatar[" + std::to_string(avatar) + "]"))
    return "newgame: there is no avatar " + avatarText;
  if (auto why = press("Tutors.avatar[" + std::to_string(avatar) + "]"); !why.empty()) return why;
  if (auto why = press("Tutors.NextPage_Start"); !why.empty()) return why;
  const auto* fw = cat.widget("Tutors.nameField");
  auto* field = fw ? std::get_if<ui::InputField*>(fw) : nullptr;
  if (!field || !(*field)->visible() || !(*field)->interactable)
    return "newgame: the name field is not showing";
  if (auto r = engine_->ops.call((*field)->op, {typed(name, (*field)->charLimit)}); !r.ok)
    return r.error;
  for (int guard = 0; cat.has("Tutors"); ++guard) {
    if (guard == 200) return "newgame: the start tutorial does not end";
    if (auto why = press("Tutors.NextPage_Start"); !why.empty()) return why;
  }
  return {};
}

std::string Runner::doCall(const std::string& rest) {
  auto [name, argText] = split(rest);
  if (name.empty()) return "call needs an operation name";
  const auto* op = engine_->ops.find(name);
  if (!op) return "unknown operation '" + name + "'";
  std::vector<std::string> args;
  std::string remaining = argText;
  // The operation's own parameter list decides how the words are cut. With a number and then a
  // text, "5 hello big world" becomes "5" and "hello big world"; a text that is not last gets one
  // word. A last text is passed even when empty, while other missing words leave the list short
  // for the registry to judge.
  for (std::size_t i = 0; i < op->params.size(); ++i) {
    const bool last = i + 1 == op->params.size();
    if (last && op->params[i] == ArgType::Text) {
      args.push_back(remaining);
      remaining.clear();
      break;
    }
    auto [word, tail] = split(remaining);
    if (word.empty()) break;
    args.push_back(word);
    remaining = tail;
  }
  if (!remaining.empty()) args.push_back(remaining);  // too many: the registry explains
  auto r = engine_->ops.call(name, args);
  return r.ok ? std::string{} : r.error;
}

std::string Runner::doPress(const std::string& target) {
  const auto* w = engine_->catalog.widget(target);
  if (!w) return "unknown widget '" + target + "'";
  auto* b = std::get_if<ui::Button*>(w);
  if (!b) return "'" + target + "' is not a button";
  // A press that a player could not make is not a script error: it prints why it was ignored and
  // the script goes on. Hidden is tested first, so a button both hidden and disabled leaves no
  // refusal notice.
  if (!(*b)->visible()) {
    out_ << "ignored: hidden\n";
    return {};
  }
  if (!(*b)->interactable) {
    engine_->ops.refuse((*b)->refusal);  // as the window's press does
    out_ << "ignored: not interactable\n";
    return {};
  }
  auto r = engine_->ops.call((*b)->op, (*b)->args);
  if (!r.ok) return r.error;
  out_ << "pressed\n";
  return {};
}

// A key of keyboard play: the button it presses here, pressed as `press` would.
std::string Runner::doKey(const std::string& name) {
  const auto key = keyFromName(name);
  if (!key) return "key takes 1 to 7, Escape or Space, not '" + name + "'";
  std::string target;
  if (!keyButton(*key, &target)) {
    out_ << "ignored: no button\n";
    return {};
  }
  // No line break here, because doPress completes the line, as in "key 1: pressed".
  out_ << "key " << name << ": ";
  return doPress(target);
}

std::string Runner::doGet(const std::string& rest) {
  auto [what, arg] = split(rest);
  if (what.empty()) return "get needs a path";
  if (what == "text" || what == "widget") {
    const auto* w = engine_->catalog.widget(arg);
    if (!w) return "unknown widget '" + arg + "'";
    out_ << (what == "text" ? jsonQuoted(widgetText(*w)) : widgetJson(*w)) << "\n";
    return {};
  }
  if (!arg.empty()) return "get takes one path";
  if (what == "notice") {  // why the last refused press did nothing (empty: none yet)
    out_ << jsonQuoted(engine_->ops.notice.text) << "\n";
    return {};
  }
  if (what == "news" || what == "sms") {
    auto* p = PushSent::get();
    if (!p) return "the game screen is not open";
    if (what == "news") {
      out_ << fields::refTo(p->_newpaper).json() << "\n";
    } else {
      std::vector<SMS> shown;
      for (const auto& item : p->smsItems) shown.push_back(item.sms);
      out_ << fields::refTo(shown).json() << "\n";
    }
    return {};
  }
  if (what == "log") {  // the message log, newest first, whatever the panel's filter
    auto* m = MessageLog::get();
    if (!m) return "the game screen is not open";
    auto list = m->entries();
    out_ << fields::refTo(list).json() << "\n";
    return {};
  }
  if (what.rfind("save", 0) == 0 && (what.size() == 4 || what[4] == '.' || what[4] == '[')) {
    std::string why;
    auto ref = fields::resolve(fields::refTo(PlayerSaves::instance().sv), what.substr(4), &why);
    if (!ref) return "get " + what + ": " + why;
    out_ << ref.json() << "\n";
    return {};
  }
  if (what == "live.money" || what == "live.fans") {
    auto* ps = PlayerStats::get();
    if (!ps) return "the game screen is not open";
    out_ << (what == "live.money" ? ps->Data.Money : ps->Data.Fans).value() << "\n";
    return {};
  }
  auto dot = what.find('.');
  if (dot == std::string::npos) return "unknown path '" + what + "'";
  const std::string controller = what.substr(0, dot), name = what.substr(dot + 1);
  const auto& catalog = engine_->catalog;
  if (!catalog.has(controller)) return "unknown controller '" + controller + "'";
  std::string json;
  if (catalog.fieldJson(controller, name, json)) {
    out_ << json << "\n";
    return {};
  }
  if (const auto* w = catalog.findWidget(controller, name)) {
    out_ << widgetJson(*w) << "\n";
    return {};
  }
  return "unknown field '" + what + "'";
}

std::string Runner::doSet(const std::string& rest) {
  auto [path, value] = split(rest);
  if (path.empty() || value.empty()) return "set needs PATH VALUE";
  if (path == "live.money" || path == "live.fans") {
    auto* ps = PlayerStats::get();
    if (!ps) return "the game screen is not open";
    std::int64_t n = 0;
    if (!parseWhole(value, n)) return "set " + path + " needs a whole 64-bit number";
    (path == "live.money" ? ps->Data.Money : ps->Data.Fans) = n;
    ps->UpdateStatsPlayer();
    return {};
  }
  if (path.rfind("save", 0) != 0 || (path.size() > 4 && path[4] != '.' && path[4] != '['))
    return "set takes save.<path> or live.money / live.fans";
  std::string why;
  auto ref = fields::resolve(fields::refTo(PlayerSaves::instance().sv), path.substr(4), &why);
  if (!ref) return "set " + path + ": " + why;
  auto doc = parseJson(value);
  if (!doc.ok) return "set " + path + ": the value is not JSON (" + doc.error + ")";
  Save& sv = PlayerSaves::instance().sv;
  const Save before = sv;
  if (!ref.ops->assign(doc.root, ref.ptr))
    return "set " + path + ": the value does not fit the field";
  // The live record must stay one the game can read: a list shorter than the game indexes or a
  // value out of its range would be repaired if it came from the store, and is refused here.
  Save probe = sv;
  std::vector<std::string> reset;
  probe.repair(&reset);
  auto repaired = fields::resolve(fields::refTo(probe), path.substr(4), &why);
  if (!repaired || repaired.json() != ref.json()) {
    sv = before;
    // The repair names values without their indices ("Studio.ListWorker.energi"); of those,
    // the ones this path holds or lies in.
    std::string plain;
    for (std::size_t i = path.size() > 5 ? 5 : path.size(); i < path.size(); ++i) {
      if (path[i] == '[') i = path.find(']', i);
      if (i == std::string::npos) break;
      if (path[i] != ']') plain += path[i];
    }
    std::string names;
    for (const auto& n : reset)
      if (n.rfind(plain, 0) == 0 || plain.rfind(n, 0) == 0)
        names += (names.empty() ? " (" : ", ") + n;
    return "set " + path + ": the value is outside what the game can read" +
           (names.empty() ? "" : names + ")");
  }
  return {};
}

}  // namespace pf
