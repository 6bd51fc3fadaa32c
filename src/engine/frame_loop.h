// The engine's heartbeat: running time, the frame's dt, the fixed step and waiting routines.
//
// Order inside one frame (the only place it is decided):
//   1. running time advances by dt
//   2. fixed steps: as many FixedStep::kSeconds steps as the accumulated time holds
//   3. per-frame handlers, in FrameSlot order
//   4. routines whose wait has ended, in the order they were started
// Routines run on running time, so they keep going while the game itself is paused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pf {

struct Frame {
  float dt = 0;    // real seconds of this frame
  double now = 0;  // running time at the end of this frame
};

// Per-fixed-step work, in order.
enum class FixedSlot { WorkForce };

// Per-frame work, in order.
enum class FrameSlot {
  Clock,           // calendar, work timers, sales
  PlayerBalls,     // the player's ball scheduler
  StaffBalls,      // the studio staff's production
  FreelanceCheck,  // contract completion
  Messages,        // news queue, SMS lifetimes
  Screen,          // widget refreshes that follow the frame
};

struct FixedStep {
  static constexpr float kSeconds = 0.02f;
  static constexpr int kMaxPerFrame = 17;  // a long frame does not spiral
};

class FrameLoop;

// Unregisters its handler when destroyed; a screen's controllers hold these.
class HandlerToken {
 public:
  HandlerToken() = default;
  HandlerToken(FrameLoop* loop, std::uint64_t id) : loop_(loop), id_(id) {}
  HandlerToken(HandlerToken&& o) noexcept : loop_(o.loop_), id_(o.id_) { o.loop_ = nullptr; }
  HandlerToken& operator=(HandlerToken&& o) noexcept;
  ~HandlerToken() { reset(); }
  void reset();

 private:
  FrameLoop* loop_ = nullptr;
  std::uint64_t id_ = 0;
};

class FrameLoop {
 public:
  using Handler = std::function<void(const Frame&)>;
  using Routine = std::function<void()>;

  [[nodiscard]] HandlerToken onFrame(FrameSlot slot, Handler h);
  [[nodiscard]] HandlerToken onFixed(FixedSlot slot, Handler h);

  // Runs `r` once `seconds` of running time have passed. `owner` lets a screen cancel its own.
  std::uint64_t after(double seconds, Routine r, const void* owner = nullptr);
  void cancel(std::uint64_t id);
  void cancelOwner(const void* owner);
  std::size_t pendingRoutines() const { return routines_.size(); }

  void step(float dt);
  double now() const { return now_; }
  float dt() const { return last_.dt; }
  std::uint64_t frameCount() const { return frames_; }

 private:
  friend class HandlerToken;
  struct Entry {
    std::uint64_t id;
    int slot;
    bool fixed;
    Handler fn;
    bool dead = false;
  };
  struct Wait {
    std::uint64_t id;
    double due;
    const void* owner;
    Routine fn;
  };
  void remove(std::uint64_t id);
  HandlerToken add(bool fixed, int slot, Handler h);
  void run(bool fixed, const Frame& f);

  std::vector<std::unique_ptr<Entry>> handlers_;  // sorted by (fixed first, slot, id)
  std::vector<Entry*> scratch_;                   // reused every frame: no allocation when idle
  std::vector<Wait> routines_;
  std::vector<Wait> due_;
  int running_ = 0;  // > 0 while handlers run: removals are deferred
  std::uint64_t nextId_ = 1;
  double now_ = 0;
  double fixedAcc_ = 0;
  std::uint64_t frames_ = 0;
  Frame last_;
};

}  // namespace pf
