// Two installations of the game (two runners, each with its own store) against one services
// server: the boards are shared, a linked device takes over the player's achievements and
// career through the cloud slot, and two uploads of one slot are settled by the longer play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "back_end_fixture.h"
#include "server_process.h"

namespace {

namespace fs = std::filesystem;

// A runner reading its script from a pipe: the test writes commands as the story needs them.
class Device {
 public:
  // `port`: the server given on the command line; 0 gives none (the local platform, or the
  // server chosen on the settings panel).
  Device(const fs::path& home, int port) : home_(home) {
    fs::create_directories(home);
    int in[2];
    if (pipe(in) != 0) return;
    const std::string out = (home / "out.txt").string(), err = (home / "err.txt").string();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      close(in[1]);
      FILE* o = std::fopen(out.c_str(), "wb");
      FILE* e = std::fopen(err.c_str(), "wb");
      if (o) dup2(fileno(o), 1);
      if (e) dup2(fileno(e), 2);
      const std::string store = (home / "store.sqlite").string();
      const std::string services = "http://127.0.0.1:" + std::to_string(port);
      if (port)
        execl(PF_SIM_BINARY, PF_SIM_BINARY, "--seed", "7", "--data-dir", PF_SOURCE_DATA_DIR,
              "--store", store.c_str(), "--services", services.c_str(), (char*)nullptr);
      else
        execl(PF_SIM_BINARY, PF_SIM_BINARY, "--seed", "7", "--data-dir", PF_SOURCE_DATA_DIR,
              "--store", store.c_str(), (char*)nullptr);
      _exit(127);
    }
    close(in[0]);
    script_ = in[1];
  }
  ~Device() { finish(); }

  void say(const std::string& lines) {
    if (script_ >= 0 && ::write(script_, lines.data(), lines.size()) < 0) ADD_FAILURE();
  }
  // Closes the script and waits for the runner: its exit status.
  int finish() {
    if (script_ >= 0) close(script_), script_ = -1;
    if (pid_ <= 0) return status_;
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
    return status_;
  }
  std::vector<std::string> output() const { return lines(home_ / "out.txt"); }
  std::string errors() const {
    std::ifstream in(home_ / "err.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::string> lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }

 private:
  fs::path home_;
  pid_t pid_ = -1;
  int script_ = -1, status_ = -1;
};

bool waitForFile(const fs::path& p) {
  for (int i = 0; i < 600 && !fs::exists(p); ++i) usleep(50 * 1000);
  return fs::exists(p);
}

// Each story in a folder of its own, against a server on the back end of the parameter.
class TwoDevicesTest : public pftest::BackEndTest {
 protected:
  // `port`: 0 for a free one, or the port of the server started again.
  std::unique_ptr<pftest::ServerProcess> startServer(const std::string& log, int port = 0) const {
    return std::make_unique<pftest::ServerProcess>(std::vector<std::string>{"--db", db_},
                                                   (dir_ / log).string(), port);
  }
};

TEST_P(TwoDevicesTest, ACareerAndItsAchievementsMoveToALinkedDevice) {
  const fs::path& dir = dir_;
  const auto serverHolder = startServer("server.log");
  const pftest::ServerProcess& server = *serverHolder;
  ASSERT_TRUE(server.running()) << server.log();
  const fs::path code = dir / "link-code";

  // The desktop: a career, an achievement, a score on the board, the career in the cloud, and
  // a code for the phone. The settings stay open on the slot as uploaded.
  Device desktop(dir / "desktop", server.port());
  desktop.say(
      "store set Language en_US\nmenu\nframe 0.016 2\nplatform wait\nplatform get signedin\n"
      "play\nnewgame Ira 1\nplatform wait\nplatform complete 3\nplatform get achievements\n"
      "set live.money 40000\n"
      "run 2\nplatform wait\nplatform get leaderboard money\nlifecycle pause\nmenu\n"
      "frame 0.016 2\nplatform wait\ncall StartMenu.Setting true\nframe 0.016 2\n"
      "platform wait\npress StartMenu.PanelCloudSaveTrueBttn\nframe 0.016 2\nplatform wait\n"
      "get text StartMenu.cloudErrorText\ncall StartMenu.Setting false\n"
      "call StartMenu.Setting true\nframe 0.016 2\nplatform wait\nget StartMenu.cloudState\n"
      "get text StartMenu.cloudFolderText\n"
      "platform link-code " +
      code.string() + "\n");
  ASSERT_TRUE(waitForFile(code)) << desktop.errors();

  // The phone: a player of its own at first, with a better score of its own on the board; then
  // linked, it is the desktop's player, with its achievement, and takes the career from the
  // cloud. It plays on for years and uploads.
  Device phone(dir / "phone", server.port());
  phone.say(
      "store set Language en_US\nmenu\nframe 0.016 2\nplatform wait\nplay\nnewgame Kai 2\n"
      "platform wait\nset live.money 90000\nrun 2\nplatform wait\nplatform get board money\n"
      "platform link " +
      code.string() +
      "\nplatform get signedin\nplatform get achievements\n"
      "platform get board money\ncall Achivment.ShowLeadeboard\nplatform wait\n"
      "get text PlatformScreen.boards[0].score\nlifecycle pause\nmenu\nframe 0.016 2\nplatform "
      "wait\n"
      "call StartMenu.Setting true\nframe 0.016 2\nplatform wait\nget StartMenu.cloudState\n"
      "get text StartMenu.NamePlayerCloudSave\npress StartMenu.SelectSaveButton\nframe 0.016 2\n"
      "get save.namePlayer\nplay\nset save.year 9\nlifecycle pause\nmenu\nframe 0.016 2\n"
      "platform wait\ncall StartMenu.Setting true\nframe 0.016 2\nplatform wait\n"
      "press StartMenu.RewriteCloudSave\nframe 0.016 2\nplatform wait\n"
      "get text StartMenu.cloudErrorText\n");
  EXPECT_EQ(phone.finish(), 0) << phone.errors();
  const auto p = phone.output();

  // The desktop, still showing the slot as it uploaded it, uploads again over the phone's:
  // the phone's career was played longer, so the slot keeps it and the desktop says so.
  desktop.say(
      "press StartMenu.RewriteCloudSave\nframe 0.016 2\nplatform wait\nframe 0.016 2\n"
      "get StartMenu.cloudState\nget text StartMenu.NamePlayerCloudSave\ncloud get\n");
  EXPECT_EQ(desktop.finish(), 0) << desktop.errors();
  const auto d = desktop.output();

  ASSERT_GE(d.size(), 10u) << desktop.errors();
  EXPECT_EQ(d[0], "true");
  EXPECT_EQ(d[1],
            "[false,false,false,true,false,false,false,false,false,false,false,false,"
            "false,false,false,false,false,false,false,false,false]");
  const std::string desktopMoney = d[2];
  EXPECT_NE(desktopMoney, "null");
  EXPECT_EQ(d[3], "pressed");
  EXPECT_EQ(d[4], "\"The save was sent to the cloud.\"");
  EXPECT_EQ(d[5], "2");  // the slot holds the career
  EXPECT_EQ(d[6], "\"connected to 127.0.0.1:" + std::to_string(server.port()) + "\"");

  ASSERT_GE(p.size(), 11u) << phone.errors();
  // Its own player at first: both players on one board (the same start capital, so either may
  // be first), the phone's own entry one of them; linked, its entry is the other one.
  auto rankOf = [](const std::string& board) {
    return board.rfind("{\"rank\":", 0) == 0 ? board.substr(8, 1) : std::string("?");
  };
  auto entries = [](const std::string& board) {
    std::size_t n = 0;
    for (auto at = board.find("\"score\":"); at != std::string::npos;
         at = board.find("\"score\":", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(entries(p[0]), 2u) << p[0];
  EXPECT_NE(p[0].find("\"score\":" + desktopMoney + ",\"me\":false"), std::string::npos) << p[0];
  EXPECT_EQ(entries(p[3]), 2u) << p[3];
  EXPECT_NE(rankOf(p[0]), rankOf(p[3]));
  EXPECT_TRUE((rankOf(p[0]) == "1" && rankOf(p[3]) == "2") ||
              (rankOf(p[0]) == "2" && rankOf(p[3]) == "1"))
      << p[0] << " " << p[3];
  EXPECT_EQ(p[1], "true");
  EXPECT_EQ(p[2], d[1]);  // the desktop's achievement, taken over
  // The game's own board screen shows the entry's place among every player's.
  EXPECT_NE(p[4].find(", place " + rankOf(p[3]) + "\""), std::string::npos) << p[4];
  EXPECT_EQ(p[5], "2");  // the slot holds a career to take
  EXPECT_EQ(p[6], "\"Ira\"");
  EXPECT_EQ(p[7], "pressed");
  EXPECT_EQ(p[8], "\"Ira\"");  // the career carried over
  EXPECT_EQ(p[9], "pressed");
  EXPECT_EQ(p[10], "\"The save was sent to the cloud.\"");

  ASSERT_GE(d.size(), 11u);
  EXPECT_EQ(d[7], "pressed");
  EXPECT_EQ(d[8], "2");  // the slot's career, shown to take
  EXPECT_EQ(d[9], "\"Ira\"");
  EXPECT_NE(d[10].find("\\\"year\\\":9"), std::string::npos) << d[10].substr(0, 200);
  const std::string log = server.log();
  EXPECT_NE(log.find("PUT /v1/slot 409"), std::string::npos);
  // No secret or code leaves either device other than to the server.
  const std::string linkCode = Device::lines(code).at(0);
  EXPECT_EQ(log.find(linkCode), std::string::npos);
  for (const char* home : {"desktop", "phone"}) {
    std::ifstream in(dir / home / "store.sqlite", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find("secret"), std::string::npos) << home;
    EXPECT_EQ(fs::status(dir / home / "services-account.json").permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
  }
  fs::remove_all(dir);
}

TEST_P(TwoDevicesTest, AReportMadeOfflineWaitsInTheStoreUntilTheServerAnswers) {
  const fs::path& dir = dir_;
  auto server = startServer("server.log");
  ASSERT_TRUE(server->running());
  const int port = server->port();
  const fs::path mark = dir / "signed-in";
  Device game(dir / "game", port);
  // Signed in while the server answers; then it is gone, and the start capital's score is made.
  game.say("menu\nframe 0.016 2\nplatform wait\nplatform get signedin\nplatform link-code " +
           mark.string() + "\n");
  ASSERT_TRUE(waitForFile(mark)) << game.errors();
  server->stop(SIGKILL);
  game.say("play\nnewgame Ira 1\nplatform wait\nstore get ServicesOutbox\n");
  game.finish();
  auto lines = game.output();
  ASSERT_GE(lines.size(), 2u) << game.errors();
  EXPECT_EQ(lines[0], "true");
  EXPECT_NE(lines[1].find("\\\"kind\\\":\\\"score\\\",\\\"board\\\":\\\"money\\\""),
            std::string::npos)
      << lines[1];

  // The server is back: the next run of the game sends what waited, after its pause.
  server = startServer("server2.log", port);
  ASSERT_TRUE(server->running());
  Device again(dir / "game", port);
  again.say(
      "menu\nframe 0.016 2\nplatform wait\nrun 3\nplatform wait\n"
      "store get ServicesOutbox\nplatform get board money\n");
  EXPECT_EQ(again.finish(), 0) << again.errors();
  lines = again.output();
  ASSERT_GE(lines.size(), 2u) << again.errors();
  EXPECT_EQ(lines[0], "\"[]\"");
  EXPECT_NE(lines[1].find("{\"rank\":1,\"score\":10000,\"me\":true}"), std::string::npos)
      << lines[1];
  fs::remove_all(dir);
}

// An achievement earned while the server is gone waits in the outbox beside the scores, and
// reaches the server once it answers again: a later sign-in reads it back from there.
TEST_P(TwoDevicesTest, AnAchievementMadeOfflineWaitsInTheStoreUntilTheServerAnswers) {
  const fs::path& dir = dir_;
  auto server = startServer("server.log");
  ASSERT_TRUE(server->running());
  const int port = server->port();
  const fs::path mark = dir / "signed-in";
  Device game(dir / "game", port);
  game.say("menu\nframe 0.016 2\nplatform wait\nplatform link-code " + mark.string() + "\n");
  ASSERT_TRUE(waitForFile(mark)) << game.errors();
  server->stop(SIGKILL);
  // The third achievement, earned with no server to take it: the game counts it as earned.
  game.say(
      "platform complete 2\nplatform wait\nstore get ServicesOutbox\nplatform get achievements\n");
  EXPECT_EQ(game.finish(), 0) << game.errors();
  auto lines = game.output();
  ASSERT_GE(lines.size(), 2u) << game.errors();
  EXPECT_NE(lines[0].find("\\\"kind\\\":\\\"achievement\\\",\\\"id\\\":"), std::string::npos)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("[false,false,true,", 0), 0u) << lines[1];

  // The server is back: this run sends what waited; the next one reads it from the server.
  server = startServer("server2.log", port);
  ASSERT_TRUE(server->running());
  Device again(dir / "game", port);
  again.say("menu\nframe 0.016 2\nplatform wait\nrun 3\nplatform wait\nstore get ServicesOutbox\n");
  EXPECT_EQ(again.finish(), 0) << again.errors();
  lines = again.output();
  ASSERT_GE(lines.size(), 1u) << again.errors();
  EXPECT_EQ(lines[0], "\"[]\"");
  EXPECT_NE(server->log().find("PUT /v1/achievements/:id 200"), std::string::npos) << server->log();

  fs::remove(dir / "game" / "out.txt");
  Device third(dir / "game", port);
  third.say("menu\nframe 0.016 2\nplatform wait\nplatform get achievements\n");
  EXPECT_EQ(third.finish(), 0) << third.errors();
  lines = third.output();
  ASSERT_GE(lines.size(), 1u) << third.errors();
  EXPECT_EQ(lines[0].rfind("[false,false,true,", 0), 0u) << lines[0];
  fs::remove_all(dir);
}

// The platform screen's leaderboards page on a server lists the board's first entries, the
// player's own picked out, and its tabs switch the board (one nobody is on says so).
TEST(PlatformScreenTop, TheLeaderboardsPageListsTheServerBoardOfItsTab) {
  const fs::path dir = fs::temp_directory_path() / ("pf-top-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  pftest::ServerProcess server({"--db", (dir / "services.sqlite").string()},
                               (dir / "server.log").string());
  ASSERT_TRUE(server.running());
  Device first(dir / "first", server.port());
  first.say("menu\nframe 0.016 2\nplatform wait\nplay\nnewgame Ira 1\nplatform wait\n");
  ASSERT_EQ(first.finish(), 0) << first.errors();
  Device second(dir / "second", server.port());
  second.say(
      "menu\nframe 0.016 2\nplatform wait\nplay\nnewgame Ola 1\nplatform wait\n"
      "press MenuManager.achivmentButton\npress Achivment.VkButtons[1]\n"
      "press Achivment.PlatformButtons[1]\nplatform wait\nframe 0.016 2\n"
      "get text PlatformScreen.topTitle\nget widget PlatformScreen.top[0].score\n"
      "get widget PlatformScreen.top[1].score\nget widget PlatformScreen.top[2].score\n"
      "press PlatformScreen.boardTabs[1]\nget text PlatformScreen.topTitle\n"
      "get widget PlatformScreen.topNote\nget widget PlatformScreen.top[0].score\n");
  EXPECT_EQ(second.finish(), 0) << second.errors();
  std::vector<std::string> lines;
  for (const auto& l : second.output())
    if (l != "pressed") lines.push_back(l);
  ASSERT_EQ(lines.size(), 7u) << second.errors();
  EXPECT_EQ(lines[0], "\"Top 100: Richest developer\"");
  // Two careers of the same start capital: both listed, this player's entry marked.
  const std::string a = lines[1], b = lines[2];
  EXPECT_NE(a.find("\"visible\":true"), std::string::npos) << a;
  EXPECT_NE(b.find("\"visible\":true"), std::string::npos) << b;
  // The score in the game's digit groups (a no-break space between them), then the mark.
  EXPECT_NE((a + b).find("000 (you)"), std::string::npos) << a << b;
  EXPECT_EQ(a.find("(you)") == std::string::npos, b.find("(you)") != std::string::npos) << a << b;
  EXPECT_NE(lines[3].find("\"visible\":false"), std::string::npos) << lines[3];
  EXPECT_EQ(lines[4], "\"Top 100: Most famous developer\"");
  EXPECT_NE(lines[5].find("\"visible\":true,\"text\":\"No one is on this board yet.\""),
            std::string::npos)
      << lines[5];
  EXPECT_NE(lines[6].find("\"visible\":false"), std::string::npos) << lines[6];
  fs::remove_all(dir);
}

TEST(SettingsServer, TheServerChosenOnTheSettingsIsUsedAndRemembered) {
  const fs::path dir = fs::temp_directory_path() / ("pf-chosen-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "config.json") << R"({"remoteSettings": {"VarGameUpdate": "9.9.9"}})";
  pftest::ServerProcess server(
      {"--db", (dir / "services.sqlite").string(), "--config", (dir / "config.json").string()},
      (dir / "server.log").string());
  ASSERT_TRUE(server.running());
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
  {
    Device game(dir / "game", 0);
    game.say(
        "store set Language en_US\nmenu\nframe 0.016 2\ncall StartMenu.Setting true\n"
        "frame 0.016 2\nget text StartMenu.cloudFolderText\n"
        "call StartMenu.SetServicesServer ftp://elsewhere\n"
        "call StartMenu.SetServicesServer " +
        url +
        "\nframe 0.016 2\nplatform wait\n"
        "platform get signedin\ncall StartMenu.Setting false\ncall StartMenu.Setting true\n"
        "frame 0.016 2\nplatform wait\nget text StartMenu.cloudFolderText\n");
    EXPECT_EQ(game.finish(), 0) << game.errors();
    const auto out = game.output();
    ASSERT_EQ(out.size(), 3u) << game.errors();
    EXPECT_NE(out[0].find("Cloud folder"), std::string::npos) << out[0];
    EXPECT_EQ(out[1], "true");
    EXPECT_EQ(out[2], "\"connected to 127.0.0.1:" + std::to_string(server.port()) + "\"");
  }
  Device again(dir / "game", 0);
  again.say(
      "menu\nframe 0.016 2\nplatform wait\nplatform get board money\n"
      "call StartMenu.Setting true\nframe 0.016 2\nplatform wait\n"
      "press StartMenu.linkButton\nframe 0.016 2\nplatform wait\nget text StartMenu.linkText\n"
      "get widget StartMenu.updateNotice\n");
  EXPECT_EQ(again.finish(), 0) << again.errors();
  const auto out = again.output();
  ASSERT_EQ(out.size(), 4u) << again.errors();
  // The server's remote settings name a newer version: the menu shows the update notice.
  EXPECT_NE(out[3].find("\"active\":true"), std::string::npos) << out[3];
  EXPECT_EQ(out[0], "{\"rank\":0,\"top\":[]}");
  EXPECT_EQ(out[1], "pressed");
  // The code the settings show, typed on another device, makes it this player.
  const auto at = out[2].find("device: ");
  ASSERT_NE(at, std::string::npos) << out[2];
  const std::string code = out[2].substr(at + 8, 11);
  Device other(dir / "other", 0);
  other.say(
      "store set Language en_US\nmenu\nframe 0.016 2\ncall StartMenu.Setting true\n"
      "call StartMenu.SetServicesServer " +
      url +
      "\nframe 0.016 2\nplatform wait\n"
      "call StartMenu.ClaimLinkCode " +
      code +
      "\nframe 0.016 2\nplatform wait\n"
      "get text StartMenu.linkText\nplatform get signedin\n");
  EXPECT_EQ(other.finish(), 0) << other.errors();
  EXPECT_EQ(other.output(),
            (std::vector<std::string>{"\"Device linked: your career from the other device is here "
                                      "now. Take it from the cloud.\"",
                                      "true"}));
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Db, TwoDevicesTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
