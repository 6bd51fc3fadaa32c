#include "runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "events/message_log.h"
#include "events/push_sent.h"
#include "game/recorder.h"
#include "game/session.h"
#include "game/session_record.h"
#include "services/local_platform.h"
#include "services/social_manager.h"
#include "services/start_menu.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {
namespace {

struct Result {
  // 0 when the script ran to its end, 2 when a line failed.
  int rc;
  std::string out, err;
};

Result runScript(const std::string& script, std::uint64_t seed = 1, bool echo = false) {
  std::ostringstream out, err;
  int rc;
  {
    Runner::Options opt{seed, PF_SOURCE_DATA_DIR, ":memory:"};
    opt.echo = echo;
    Runner r(opt, out);
    std::istringstream in(script);
    rc = r.run(in, err);
  }
  return {rc, out.str(), err.str()};
}

// A list the controller names element by element reads whole too, as the array of its elements.
TEST(Runner, AListReadsWholeAndByElement) {
  const Result r = runScript(
      "store set Language ru_RU\nmenu\nplay\nnewgame Вера 0\nget ShopScript.WorkerCH\n"
      "get ShopScript.WorkerCH[0]\nget ShopScript.WorkerCH[1]\nget ShopScript.WorkerCH[2]\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  std::istringstream lines(r.out);
  std::string whole, e0, e1, e2;
  std::getline(lines, whole), std::getline(lines, e0), std::getline(lines, e1),
      std::getline(lines, e2);
  ASSERT_FALSE(e0.empty());
  EXPECT_EQ(whole, "[" + e0 + "," + e1 + "," + e2 + "]");
}

// The README's example runs as it says: the script in its printf line prints the line that
// follows it.
TEST(Runner, TheReadmeExamplePrintsWhatItSays) {
  std::ifstream in(std::string(PF_SOURCE_DATA_DIR) + "/../README.md");
  ASSERT_TRUE(in);
  std::string line, script, said;
  while (std::getline(in, line)) {
    if (line.rfind("printf '", 0) == 0 && line.find("pixelforge-sim") != std::string::npos) {
      script = line.substr(8, line.find('\'', 8) - 8);
      std::getline(in, line);  // the closing fence
      std::getline(in, line);  // a blank line
      std::getline(in, said);
      break;
    }
  }
  ASSERT_FALSE(script.empty());
  for (std::size_t at; (at = script.find("\\n")) != std::string::npos;) script.replace(at, 2, "\n");
  ASSERT_EQ(said.rfind("prints `", 0), 0u) << said;
  const std::string printed = said.substr(8, said.find('`', 8) - 8);
  const Result r = runScript(script);
  ASSERT_EQ(r.rc, 0) << r.err;
  EXPECT_EQ(r.out, printed + "\n");
}

TEST(Runner, ErrorsNameTheLineAndStop) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (const Case& c : {
           Case{"menu\nbogus\nmenu\n", "error: 2: unknown command 'bogus'"},
           Case{"get save.nothing\n", "error: 1: get save.nothing: no field 'nothing'"},
           Case{"get save.frilanceWork[9].moneyWork\n",
                "error: 1: get save.frilanceWork[9].moneyWork: no element [9]"},
           Case{"call Nobody.Nothing\n", "error: 1: unknown operation 'Nobody.Nothing'"},
           Case{"menu\ncall StartMenu.Setting maybe\n",
                "error: 2: argument 1 of StartMenu.Setting is not valid: 'maybe'"},
           Case{"menu\npress StartMenu.nothing\n", "error: 2: unknown widget 'StartMenu.nothing'"},
           Case{"menu\npress StartMenu.statusText\n",
                "error: 2: 'StartMenu.statusText' is not a button"},
           Case{"set save.LVL \"x\"\n", "error: 1: set save.LVL: the value does not fit the field"},
           Case{"set save.LVL {\n", "error: 1: set save.LVL: the value is not JSON"},
           // Values a stored record could not bring back: the game would read past a list or a
           // table (a short list is otherwise only noticed when the menu reads it).
           Case{"set save.tutors []\nmenu\n",
                "error: 1: set save.tutors: the value is outside what the game can read"},
           Case{"set save.roomSetting.cpu 99\n",
                "error: 1: set save.roomSetting.cpu: the value is outside what the game can read "
                "(roomSetting.cpu)"},
           Case{"frame -1\n", "error: 1: frame needs DT, a number of seconds >= 0"},
           Case{"get live.money\n", "error: 1: the game screen is not open"},
       }) {
    auto r = runScript(c.script);
    EXPECT_EQ(r.rc, 2) << c.script;
    // With position 0, rfind can match only at the start, so this is a prefix test: further detail
    // after the expected words is accepted.
    EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << c.script << " -> " << r.err;
  }
}

TEST(Runner, GetSetPressAndStore) {
  auto r = runScript(
      "# comment\n"
      "store set Language ru_RU\n"
      "menu\n"
      "get StartMenu.langIndex\n"
      "press StartMenu.continueButton\n"
      "press StartMenu.langButton\n"
      "store get Language\n"
      "set save.frilanceWork[2].moneyWork 1500\n"
      "get save.frilanceWork[2].moneyWork\n"
      "set save.namePlayer \"Петя # не комментарий\"\n"
      "get save.namePlayer\n"
      "get save.tutors\n"
      "store keys\n"
      "get widget StartMenu.newGameButton\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  // Only the commands that ask or press print a line. A press on a hidden button is reported and
  // the script goes on, while an unknown widget would stop it with 2. Index 1 stands for ru_RU,
  // and the language button moves the stored choice to en_US. The # inside the quoted name stays
  // part of the value.
  EXPECT_EQ(r.out,
            "1\n"
            "ignored: hidden\n"
            "pressed\n"
            "\"en_US\"\n"
            "1500\n"
            "\"Петя # не комментарий\"\n"
            "[false,false,false]\n"
            "[\"Language\",\"SavesGame\"]\n"
            "{\"kind\":\"button\",\"active\":true,\"visible\":true,\"interactable\":true,"
            "\"op\":\"StartMenu.StartGames\",\"args\":[],\"label\":\"\"}\n");
}

// --echo joins every printed line to the command that printed it (its comment left out), and
// leaves out the commands that print nothing; without it the same values come bare. A line
// printed before a bad line is out before the error.
TEST(Runner, EchoNamesTheCommandOfEachPrintedLine) {
  const std::vector<std::string> printing = {
      "store keys",
      "store get Language",
      "store get Missing",
      "get save.day   # a comment is not echoed",
      "get live.money",
      "get text Times.dateText",
      "get widget MenuManager.shopButton",
      "get news",
      "get sms",
      "get log",
      "get notice",
      "press MenuManager.shopButton",
      "key Escape",
      "platform get signedin",
      "platform get achievements",
      "platform get leaderboard money",
      "cloud get",
      "cloud description",
      "dump",
  };
  std::string script = "store set Language ru_RU\nmenu\nplay\nnewgame Вера 0\n";
  for (const auto& command : printing) script += command + "\n";
  script += "frame 0.1\n";
  const Result bare = runScript(script), echoed = runScript(script, 1, true);
  ASSERT_EQ(bare.rc, 0) << bare.err;
  ASSERT_EQ(echoed.rc, 0) << echoed.err;
  std::istringstream bareLines(bare.out), echoedLines(echoed.out);
  std::string value, line;
  for (const auto& text : printing) {
    ASSERT_TRUE(std::getline(bareLines, value)) << text;
    ASSERT_TRUE(std::getline(echoedLines, line)) << text;
    EXPECT_EQ(line, text.substr(0, text.find("   #")) + " => " + value);
  }
  EXPECT_FALSE(std::getline(bareLines, value)) << value;
  EXPECT_FALSE(std::getline(echoedLines, line)) << line;

  const Result stopped = runScript("store keys\nbogus\n", 1, true);
  EXPECT_EQ(stopped.rc, 2);
  EXPECT_EQ(stopped.out, "store keys => []\n");
  EXPECT_EQ(stopped.err.rfind("error: 2: unknown command 'bogus'", 0), 0u) << stopped.err;
}

TEST(Runner, PlayOpensTheGameScreenAndLiveBalancesAreSettable) {
  auto r = runScript(
      "set save.tutors [true,false,false]\n"
      "set save.versionSave 1\nset save.energi 50\n"
      "set save.day 20\nset save.mouth 12\nset save.year 6\nset save.timeOnSec 1\nset "
      "save.delayComunal 5\n"
      "play\n"
      "set live.money 9007199254740993\n"
      "get live.money\n"
      "get text PlayerStats.moneyText\n"
      "run 5 1\n"
      "get text Times.dateText\n"
      "get save.money\n");
  ASSERT_EQ(r.rc, 0) << r.err;
  // The balance is 2^53 + 1, which a double would round, so the digits show that it stays a whole
  // number all the way. The script never sets save.money, so that value must come from the live
  // balance. Five frames of one second take the date from day 20 to 21.
  EXPECT_EQ(r.out, "9007199254740993\n\"9007199254740993\"\n\"21/12/06\"\n9007199254740993\n");
}

// The end of a script closes the program as the window closes: the record, with the live
// balances, is written back; and the process-wide flags read by name.
TEST(Runner, TheScriptsEndWritesTheRecordBack) {
  std::ostringstream out, err;
  Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
  std::istringstream in(
      "store set Language en_US\nmenu\nplay\nnewgame Ann 1\nget ToolBox.GameActive\n"
      "get ToolBox.pauseBool\nset live.money 4321\nrun 1\n");
  ASSERT_EQ(r.run(in, err), 0) << err.str();
  EXPECT_EQ(out.str(), "true\ntrue\n");  // the welcome panel holds the pause
  Save stored;
  // The runner is still alive here, so the record was stored by the end of run and not by the
  // destructor. The script set only the live balance, so 4321 also shows that it was copied into
  // the record.
  ASSERT_TRUE(fields::fromJson(r.engine().store.get("SavesGame").value_or(""), stored));
  EXPECT_EQ(stored.money, 4321);
  EXPECT_EQ(stored.namePlayer, "Ann");
}

// Nothing plays sounds without a window, so the runner takes the game's requests after every
// frame as the window's audio does; left waiting they grew without bound over a long career.
TEST(Runner, SoundRequestsDoNotPileUp) {
  std::ostringstream out, err;
  Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
  std::istringstream in("menu\nplay\nnewgame Ann 1\nautoclose on\nrun 30 0.25\n");
  ASSERT_EQ(r.run(in, err), 0) << err.str();
  // Taking the pending requests does not lower count(), so it can be above zero while the queue
  // below is empty.
  EXPECT_GT(r.engine().audio.count(), 0);  // the game did ask for sounds
  EXPECT_TRUE(r.engine().audio.takePending().empty());
  // A frame called directly, outside a script, has to leave the queue empty too.
  r.frame(0.25f);
  EXPECT_TRUE(r.engine().audio.takePending().empty());
}
// A session driven as the window drives it, recorded, then replayed by the runner to the same
// record.
TEST(Recorder, ReplayReachesTheSameRecord) {
  std::ostringstream script;
  std::string recorded;
  {
    Engine engine(Engine::Options{42, ":memory:", PF_SOURCE_DATA_DIR});
    engine.browser.recordOnly(true);
    engine.store.set("Language", "en_US");
    Session session(engine);
    Recorder rec(engine, script, 42);
    session.openMenu();
    rec.menu();
    auto step = [&](float dt) {
      session.frame(dt);
      rec.frame(dt);
    };
    for (int i = 0; i < 10; ++i) step(1.0f / 60);
    engine.ops.press(StartMenu::instance().langButton);
    engine.ops.press(StartMenu::instance().settingsButton);
    for (int i = 0; i < 5; ++i) step(0.021f);
    engine.ops.press(StartMenu::instance().backButton);
    engine.ops.press(StartMenu::instance().newGameButton);
    // The frame lengths cycle through about 16.7, 17.7 and 18.7 ms, so the script has to carry a
    // length that changes from frame to frame.
    for (int i = 0; i < 200; ++i) step(1.0f / 60 + (i % 3) * 0.001f);
    session.lifecycle(Lifecycle::Quit);
    rec.lifecycle(Lifecycle::Quit);
    rec.flush();
    // Taken after Quit, and as text, because the engine ends with this block and the runner below
    // builds its own.
    recorded = fields::toJson(PlayerSaves::instance().sv);
  }
  // runScript starts from its default seed 1, so seed 42 has to come from the recorded script. The
  // two added commands are the only ones expected to print.
  auto r = runScript(script.str() + "get save.versionSave\ndump\n");
  ASSERT_EQ(r.rc, 0) << r.err << "\n" << script.str();
  // A button press is recorded as a call of an operation, not as a press of the widget.
  EXPECT_NE(script.str().find("call StartMenu.SwitchBttn\n"), std::string::npos);
  EXPECT_EQ(r.out, "0\n" + recorded + "\n");
}

// A link code typed into the settings is a key to a player's account: the session keeps a
// note that one was given, never the code.
TEST(Recorder, KeepsNoLinkCode) {
  std::ostringstream script;
  {
    Engine engine(Engine::Options{42, ":memory:", PF_SOURCE_DATA_DIR});
    Session session(engine);
    Recorder rec(engine, script, 42);
    session.openMenu();
    rec.menu();
    engine.ops.call("StartMenu.Setting", {"true"});
    engine.ops.call("StartMenu.ClaimLinkCode", {"K7QM-XR4PTN"});
    rec.flush();
  }
  EXPECT_EQ(script.str().find("K7QM"), std::string::npos) << script.str();
  EXPECT_NE(script.str().find("call StartMenu.Setting true\n# a link code was given here"),
            std::string::npos)
      << script.str();
}

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, and the check on the text then fails.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A stored English career past its first tutorial, as a returning player's store holds it.
void storeEnglishCareer(Engine& engine) {
  engine.browser.recordOnly(true);
  engine.store.set("Language", "en_US");
  Save career;
  career.Default();
  career.namePlayer = "Ann";
  career.tutors[0] = true;
  engine.store.set(PlayerSaves::kKey, fields::toJson(career));
}

// The window's always-on record: the one before is kept, the file is on disk at each in-game day,
// and the runner replays it to the same career and the same message log.
TEST(SessionRecord, KeepsThePreviousAndReplaysToTheSameRecordAndLog) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pf_session_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string store = (dir / "store.sqlite").string();
  { std::ofstream(dir / SessionRecord::kFile) << "# the session before\n"; }
  std::string recorded, storedLog;
  std::size_t logged = 0;
  {
    Engine engine(Engine::Options{7, store, PF_SOURCE_DATA_DIR});
    storeEnglishCareer(engine);
    engine.store.set(PlayerSaves::kLogKey,
                     R"({"entries":[{"kind":1,"day":3,"mouth":4,"year":6,"sender":"Bank",)"
                     R"("text":"kept from before","amount":""}]})");
    Session session(engine);
    SessionRecord rec(engine, SessionRecord::besideStore(store), 7, true);
    ASSERT_TRUE(rec.ok()) << rec.error();
    session.openMenu();
    rec.menu();
    bool onDiskAtDay = false;
    auto step = [&](float dt) {
      rec.frame(dt);
      session.frame(dt);
      rec.afterFrame(session);
    };
    for (int i = 0; i < 10; ++i) step(1.0f / 60);
    ASSERT_EQ(engine.ops.press(StartMenu::instance().continueButton), ui::PressResult::Pressed);
    for (int i = 0; i < 30 * 16; ++i) {
      step(1.0f / 30 + (i % 2) * 0.002f);
      // A player reads each news card and closes it.
      if (auto* p = PushSent::get(); p && p->closeButton.visible())
        engine.ops.press(p->closeButton);
      if (!onDiskAtDay && PlayerSaves::instance().sv.day != 20)
        onDiskAtDay = readAll(dir / SessionRecord::kFile).find("call StartMenu.StartGames\n") !=
                      std::string::npos;
    }
    EXPECT_TRUE(onDiskAtDay);
    ASSERT_NE(MessageLog::get(), nullptr);
    logged = MessageLog::instance().entries().size();
    rec.frame(0.02f);  // frames after the last day reach the file at exit
    session.frame(0.02f);
    session.lifecycle(Lifecycle::Quit);
    rec.lifecycle(Lifecycle::Quit);
    recorded = fields::toJson(PlayerSaves::instance().sv);
    storedLog = engine.store.get(PlayerSaves::kLogKey).value_or("");
  }
  EXPECT_GT(logged, 1u);  // the session added to what was read
  EXPECT_EQ(readAll(dir / SessionRecord::kPrevious), "# the session before\n");
  const std::string script = readAll(dir / SessionRecord::kFile);
  fs::remove_all(dir);
  JsonOut quoted;
  quoted.string(storedLog);
  auto r = runScript(script + "dump\nstore get MessageLog\n");
  ASSERT_EQ(r.rc, 0) << r.err << "\n" << script;
  EXPECT_EQ(r.out, recorded + "\n" + quoted.take() + "\n");
}

// A record replays against the platform state its session had, whatever services file lies
// beside the replay's store: here the session's platform held one achievement, and a file
// beside the replay's store holds all of them.
TEST(SessionRecord, ReplaysWithTheServicesItRanWith) {
  namespace fs = std::filesystem;
  std::ostringstream script;
  std::string recorded;
  for (const char* services : {":memory:", "off"}) {
    SCOPED_TRACE(services);
    script.str("");
    {
      SocialManager::configure({services, "", false, "", ""});
      Engine engine(Engine::Options{5, ":memory:", PF_SOURCE_DATA_DIR});
      storeEnglishCareer(engine);
      Session session(engine);
      Recorder rec(engine, script, 5);
      session.openMenu();
      auto& social = SocialManager::instance();
      if (social.platform().present()) social.platform().complete(social.ArrayAchievement[3].id);
      rec.menu();
      for (int i = 0; i < 30; ++i) session.frame(1.0f / 30), rec.frame(1.0f / 30);
      engine.ops.press(StartMenu::instance().continueButton);
      for (int i = 0; i < 30 * 12; ++i) {
        session.frame(1.0f / 30), rec.frame(1.0f / 30);
        if (auto* p = PushSent::get(); p && p->closeButton.visible())
          engine.ops.press(p->closeButton);
      }
      session.lifecycle(Lifecycle::Quit);
      rec.lifecycle(Lifecycle::Quit);
      rec.flush();
      recorded = fields::toJson(PlayerSaves::instance().sv);
    }
    const fs::path dir = fs::temp_directory_path() / ("pf_replay_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      LocalPlatform beside((dir / "services.sqlite").string());
      for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(
            beside.complete(i == 0 ? "achievement" : "achievement_" + std::to_string(i + 1)));
    }
    std::ostringstream out, err;
    int rc;
    {
      Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, (dir / "store.sqlite").string()}, out);
      std::istringstream in(script.str() + "dump\n");
      rc = r.run(in, err);
    }
    fs::remove_all(dir);
    ASSERT_EQ(rc, 0) << err.str() << "\n" << script.str();
    EXPECT_EQ(out.str(), recorded + "\n");
  }
}

// A record that cannot be written is told, and the game goes on without it.
TEST(SessionRecord, AFileThatCannotBeWrittenIsTold) {
  // On Linux /dev/full opens but refuses the data, so the failure shows only once text is written
  // out; the second path cannot be opened at all. That is why events are recorded before ok() is
  // checked.
  for (const char* path : {"/dev/full", "/nonexistent-folder/last-session.txt"}) {
    Engine engine(Engine::Options{1, ":memory:", PF_SOURCE_DATA_DIR});
    Session session(engine);
    session.openMenu();
    SessionRecord rec(engine, path, 1, false);
    rec.menu();
    rec.lifecycle(Lifecycle::Pause);
    EXPECT_FALSE(rec.ok()) << path;
    // The expected opening comes from the loaded texts, so the check does not depend on the
    // language chosen.
    EXPECT_EQ(rec.problem().rfind(L().LogTexts.RecordFailed + "\n", 0), 0u) << path;
    EXPECT_NE(rec.problem().find(path), std::string::npos) << path;
    EXPECT_TRUE(std::any_of(engine.log.lines().begin(), engine.log.lines().end(),
                            [&](const std::string& l) {
                              return l.rfind(std::string("SessionRecord: ") + path, 0) == 0;
                            }))
        << path;
  }
}

}  // namespace
}  // namespace pf
