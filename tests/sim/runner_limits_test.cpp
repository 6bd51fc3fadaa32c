// The runner against scripts that ask too much of it, and against being stopped by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "engine/fields.h"
#include "engine/kv_store.h"
#include "runner.h"
#include "state/save.h"

namespace pf {
namespace {

TEST(RunnerLimits, AbsurdStepsAndCountsAreErrorsNotHangs) {
  const auto start = std::chrono::steady_clock::now();
  for (const char* line : {
           "run 10 1e-300",  // a step that is zero as a frame's float
           "run 10 1e-50",   //
           "run 1e9",        // sixty billion frames
           "run 1e300 1",    //
           "run nan",
           "run -1",
           "run 10 -0.5",
           "run 10 inf",
           "frame 0 1e12",           // not a whole number as written
           "frame 0 1000000000000",  // a whole number, but absurd
           "frame 0.016 1e30",       //
           "frame 0.016 -1",
           "frame 0.016 2.5",
           "frame nan",
           "frame 1e30",
           "frame 0.016 99999999999999999999999",
           "seed 1e300",
           "seed -1",
           "seed 1.5",
           "seed 18446744073709551616",
           "seed",
       }) {
    std::ostringstream out, err;
    Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
    std::istringstream in(std::string(line) + "\n");
    EXPECT_EQ(r.run(in, err), 2) << line;
    EXPECT_EQ(err.str().rfind("error: 1: ", 0), 0u) << line << " -> " << err.str();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(RunnerLimits, SeedsAreExactSixtyFourBitValues) {
  // 2^53 + 1 and 2^64 - 1 do not survive a double: a replayed seed must be the recorded one.
  for (std::uint64_t seed : {9007199254740993ull, 18446744073709551615ull}) {
    std::ostringstream out;
    Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
    ASSERT_EQ(r.line("seed " + std::to_string(seed)), "");
    Random expected(seed);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.engine().rng.next(), expected.next()) << seed;
  }
}

TEST(RunnerLimits, LiveBalancesTakeExactWholeNumbers) {
  std::ostringstream out, err;
  Runner r(Runner::Options{1, PF_SOURCE_DATA_DIR, ":memory:"}, out);
  std::istringstream in(
      "menu\nplay\nnewgame Ann 0\nset live.money 9007199254740993\nget live.money\n"
      "set live.money 1e300\n");
  EXPECT_EQ(r.run(in, err), 2);
  EXPECT_EQ(out.str(), "9007199254740993\n");
  EXPECT_EQ(err.str().rfind("error: 6: ", 0), 0u) << err.str();
}

// SIGTERM and SIGINT write the record back, as closing the window does: a name set after the
// last day change reaches the store only through that write-back.
TEST(RunnerLimits, StopSignalsWriteTheRecordBack) {
  namespace fs = std::filesystem;
  for (int sig : {SIGTERM, SIGINT}) {
    const fs::path dir = fs::current_path() /
                         ("runner_signal_" + std::to_string(getpid()) + "_" + std::to_string(sig));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "store.sqlite").string();
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      execl(PF_SIM_BINARY, PF_SIM_BINARY, "--data-dir", PF_SOURCE_DATA_DIR, "--store",
            store.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    const std::string script =
        "store set Language en_US\nmenu\nplay\nnewgame Ann 0\nautoclose on\nrun 7\n"
        "set save.namePlayer \"Stopped\"\nget save.day\n";
    ASSERT_EQ(write(toChild[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    // The day printed means every line before it has run; the runner now waits for more.
    std::string got;
    char c;
    while (got.find('\n') == std::string::npos && read(fromChild[0], &c, 1) == 1) got += c;
    ASSERT_FALSE(got.empty());
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    close(toChild[1]);
    close(fromChild[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
    EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
    {
      KvStore st(store);
      Save s;
      ASSERT_TRUE(fields::fromJson(st.get("SavesGame").value_or(""), s));
      EXPECT_EQ(s.namePlayer, "Stopped");
      EXPECT_EQ(std::to_string(s.day) + "\n", got);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace pf
