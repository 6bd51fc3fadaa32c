/*
 * Checks the engine's basic parts one by one: random draws, the frame loop, named operations, the
 * key-value store, the data folder, web addresses and the pool. The tests share no objects. Those
 * of the store work in memory or on a file in the temporary folder, which they remove before and
 * after. Where one write must overlap another, a promise holds the writer inside a value until the
 * test lets it go.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/pool.h"

namespace pf {
namespace {

TEST(Random, RangesIncludeBothEndsAndSeedsRepeat) {
  Random a(7), b(7);
  bool lo = false, hi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.Int(3, 6);
    // Both generators must be asked for the same values in the same order: one extra draw on
    // either side would set the sequences apart.
    ASSERT_EQ(v, b.Int(3, 6));
    ASSERT_TRUE(v >= 3 && v <= 6);
    lo |= v == 3, hi |= v == 6;
    float r = a.Real(-1.0f, 1.0f);
    ASSERT_EQ(r, b.Real(-1.0f, 1.0f));
    ASSERT_TRUE(r >= -1.0f && r <= 1.0f);
  }
  EXPECT_TRUE(lo && hi);
  EXPECT_EQ(a.Int(5, 5), 5);
  EXPECT_EQ(a.Real(2.0f, 2.0f), 2.0f);
  // The full span is 2^32 values, one more than 32 bits can count, so the range arithmetic must
  // not overflow. Any result is valid here.
  int big = a.Int(INT32_MIN, INT32_MAX);
  (void)big;
}

TEST(FrameLoop, OrderFixedStepsAndRoutines) {
  FrameLoop loop;
  std::vector<std::string> seen;
  auto t1 = loop.onFrame(FrameSlot::Screen, [&](const Frame&) { seen.push_back("screen"); });
  auto t2 = loop.onFrame(FrameSlot::Clock, [&](const Frame&) { seen.push_back("clock"); });
  int fixed = 0;
  auto t3 =
      loop.onFixed(FixedSlot::WorkForce, [&](const Frame&) { ++fixed, seen.push_back("fixed"); });
  loop.after(0.05, [&] { seen.push_back("routine"); });
  // Slots set the order, not registration: Screen was added first yet runs after Clock. A step of
  // 0.03 s yields one fixed step and the remainder carries over, so the next yields two, three in
  // 0.06 s. The routine, due at 0.05 s, waits for the second frame and runs last in it.
  loop.step(0.03f);
  EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "clock", "screen"}));
  seen.clear();
  loop.step(0.03f);
  EXPECT_EQ(seen, (std::vector<std::string>{"fixed", "fixed", "clock", "screen", "routine"}));
  EXPECT_EQ(fixed, 3);
  t2.reset();
  seen.clear();
  loop.step(0.0f);
  EXPECT_EQ(seen, (std::vector<std::string>{"screen"}));
  // A long frame does not run an unbounded number of fixed steps.
  fixed = 0;
  loop.step(100.0f);
  EXPECT_EQ(fixed, FixedStep::kMaxPerFrame);
}

TEST(FrameLoop, HandlersMayRemoveThemselvesAndOwnersCancelRoutines) {
  FrameLoop loop;
  int calls = 0;
  HandlerToken self;
  // The handler drops its own token while it is being called, so the loop must cope with handlers
  // leaving mid-frame; the second step then finds none.
  self = loop.onFrame(FrameSlot::Clock, [&](const Frame&) {
    ++calls;
    self.reset();
  });
  loop.step(0.1f);
  loop.step(0.1f);
  EXPECT_EQ(calls, 1);
  int owner = 0, ran = 0;
  // An owner is told by its address alone. cancelOwner() drops this routine and leaves the next,
  // which has no owner, so ran ends at 1.
  loop.after(
      0.1, [&] { ++ran; }, &owner);
  loop.after(0.1, [&] { ++ran; });
  loop.cancelOwner(&owner);
  loop.step(0.2f);
  EXPECT_EQ(ran, 1);
}

TEST(Operations, TypedArgumentsAndPresses) {
  Operations ops;
  int got = 0;
  std::string text;
  // The strings of a call are converted to the function's own parameter types, "5" to 5. A word
  // that is no number, a missing argument or an unknown name gives a result with ok false.
  ops.add("A.Set", [&](int v, std::string t) { got = v, text = t; });
  EXPECT_TRUE(ops.call("A.Set", {"5", "два слова"}).ok);
  EXPECT_EQ(got, 5);
  EXPECT_EQ(text, "два слова");
  EXPECT_FALSE(ops.call("A.Set", {"x", "t"}).ok);
  EXPECT_FALSE(ops.call("A.Set", {"1"}).ok);
  EXPECT_FALSE(ops.call("A.Missing", {}).ok);

  std::vector<std::string> heard;
  ops.setListener(
      [&](const std::string& n, const std::vector<std::string>&) { heard.push_back(n); });
  ui::Panel panel;
  ui::Button b;
  b.op = "A.Set", b.args = {"9", "z"}, b.parent = &panel;
  EXPECT_EQ(ops.press(b), ui::PressResult::Hidden);
  panel.active = true;
  b.interactable = false;
  EXPECT_EQ(ops.press(b), ui::PressResult::NotInteractable);
  b.interactable = true;
  EXPECT_EQ(ops.press(b), ui::PressResult::Pressed);
  EXPECT_EQ(got, 9);
  EXPECT_EQ(heard, (std::vector<std::string>{"A.Set"}));
}

TEST(KvStore, SetGetDeleteKeys) {
  KvStore s(":memory:");
  ASSERT_TRUE(s.ok());
  EXPECT_FALSE(s.has("a"));
  s.set("b", "1");
  s.set("a", std::string("x\0y", 3));
  s.set("b", "2");
  EXPECT_EQ(s.get("b"), "2");
  EXPECT_EQ(s.get("a")->size(), 3u);
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"a", "b"}));
  s.del("a");
  EXPECT_FALSE(s.has("a"));
  s.set("it's; DROP TABLE kv;--", "v");
  EXPECT_EQ(s.get("it's; DROP TABLE kv;--"), "v");
}

TEST(KvStore, DeferredWritesReadAsIfMadeAtOnce) {
  KvStore s(":memory:");
  s.setLater("k", [] { return std::string("1"); });
  EXPECT_EQ(s.get("k"), "1");

  // While the writer is busy, newer values of a key replace the pending one: one is made.
  std::promise<void> gate;
  auto open = gate.get_future().share();
  std::atomic<int> made = 0;
  s.setLater("slow", [open] {
    open.wait();
    return std::string("s");
  });
  s.setLater("k", [&made] { return ++made, std::string("2"); });
  s.setLater("k", [&made] { return ++made, std::string("3"); });
  // Opened once both values of "k" are queued. Any earlier, the writer might make "2" before "3"
  // replaces it, and made would be 2.
  gate.set_value();
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(s.get("k"), "3");
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"k", "slow"}));

  // A direct write waits for an older deferred one instead of being overwritten by it.
  std::promise<void> late;
  auto lateOpen = late.get_future().share();
  s.setLater("k", [lateOpen] {
    lateOpen.wait();
    return std::string("old");
  });
  // set() below blocks this thread until "old" is written, so another thread has to let that value
  // through; opening it here after set() would wait forever.
  std::thread opener([&late] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    late.set_value();
  });
  s.set("k", "new");
  opener.join();
  EXPECT_EQ(s.get("k"), "new");

  // A value that cannot be made is a failed write, reported once; the writer goes on.
  s.setLater("bad", []() -> std::string { throw std::runtime_error("no value"); });
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(s.has("bad"));
  s.setLater("k", [] { return std::string("after"); });
  EXPECT_EQ(s.get("k"), "after");
}

TEST(KvStore, PendingWritesReachTheFileWhenTheStoreCloses) {
  const auto path = (std::filesystem::temp_directory_path() / "pf_deferred_test.sqlite").string();
  std::filesystem::remove(path);
  {
    KvStore s(path);
    ASSERT_TRUE(s.ok());
    // The values are made later, so each lambda keeps its own copy of i. Pending ones may be
    // replaced, but the last, 49, must reach the file.
    for (int i = 0; i < 50; ++i) s.setLater("k", [i] { return std::to_string(i); });
  }
  {
    KvStore s(path);
    EXPECT_EQ(s.get("k"), "49");
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Without threads (the browser build) the main loop makes deferred writes in slices; any read
// before that still sees them, and closing the store keeps them.
TEST(KvStore, WithoutAWriterThreadTheMainLoopMakesWritesInSlices) {
  const auto path = (std::filesystem::temp_directory_path() / "pf_sliced_test.sqlite").string();
  std::filesystem::remove(path);
  {
    KvStore s(path);
    s.useWriterThread(false);
    EXPECT_FALSE(s.writerThread());
    const auto caller = std::this_thread::get_id();
    std::thread::id madeOn;
    int made = 0;
    s.setLater("a", [&] { return ++made, std::string("1"); });
    s.setLater("b", [&] { return ++made, std::string("2"); });
    s.setLater("a", [&] {  // replaces the pending "1"
      return madeOn = std::this_thread::get_id(), ++made, std::string("3");
    });
    EXPECT_EQ(made, 0);  // nothing happens until the loop or a read asks
    // Only the replacement of "a" sets madeOn, so finding it set after one value shows that a
    // replacement keeps the queue place of the write it replaced, ahead of "b". True means that
    // more is pending.
    EXPECT_TRUE(s.runDeferred(1));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeOn, caller);
    EXPECT_EQ(s.get("a"), "3");  // a read makes what is still pending first
    EXPECT_EQ(s.get("b"), "2");
    EXPECT_FALSE(s.runDeferred(1));

    s.setLater("bad", []() -> std::string { throw std::runtime_error("no value"); });
    EXPECT_FALSE(s.flush());  // a failure is reported, not swallowed
    EXPECT_FALSE(s.has("bad"));
    s.setLater("c", [] { return std::string("kept"); });
  }
  {
    KvStore s(path);
    EXPECT_EQ(s.get("c"), "kept");
  }
  for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(path + suffix);
}

TEST(DataFolder, StaysInsideItsFolder) {
  DataFolder d(PF_SOURCE_DATA_DIR);
  EXPECT_FALSE(d.read("../CMakeLists.txt"));
  EXPECT_FALSE(d.read("/etc/passwd"));
  EXPECT_FALSE(d.read("Language/none.json"));
}

TEST(Browser, OnlyWebAddressesOpen) {
  EXPECT_TRUE(Browser::acceptable("https://store.pixelforge.games/app"));
  EXPECT_FALSE(Browser::acceptable("file:///etc/passwd"));
  EXPECT_FALSE(Browser::acceptable("https://a.b/ --flag"));
  EXPECT_FALSE(Browser::acceptable("-https://x"));
}

TEST(Pool, TakesAndGivesBack) {
  Pool<int> p;
  p.fill(2);
  int* a = p.take();
  int* b = p.take();
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  // The pool does not grow: with both items out, take() gives null until one is given back. That
  // one is then handed out again, which leaves two in use.
  EXPECT_EQ(p.take(), nullptr);
  p.give(a);
  EXPECT_EQ(p.take(), a);
  EXPECT_EQ(p.inUse(), 2u);
}

}  // namespace
}  // namespace pf
