/*
 * Keeps handlers sorted by kind and slot and, each frame, runs the fixed ones, then the per-frame
 * ones, then the timed routines that are due. Registering returns a token whose reset() leads to
 * remove(). Since a handler may drop a token mid-run, entries are only marked dead while running_
 * is above zero, and erased when the outermost run ends.
 */
#include "engine/frame_loop.h"

#include <algorithm>

namespace pf {

HandlerToken& HandlerToken::operator=(HandlerToken&& o) noexcept {
  if (this != &o) {
    // Unregister the handler held so far before its id is overwritten; clearing the source then
    // keeps its destructor from removing the moved one.
    reset();
    loop_ = o.loop_;
    id_ = o.id_;
    o.loop_ = nullptr;
  }
  return *this;
}

void HandlerToken::reset() {
  if (loop_) loop_->remove(id_);
  loop_ = nullptr;
}

HandlerToken FrameLoop::add(bool fixed, int slot, Handler h) {
  auto id = nextId_++;
  handlers_.push_back(std::make_unique<Entry>(Entry{id, slot, fixed, std::move(h)}));
  // Stable, so handlers of one slot keep their registration order.
  std::stable_sort(handlers_.begin(), handlers_.end(), [](const auto& a, const auto& b) {
    if (a->fixed != b->fixed) return a->fixed;
    return a->slot < b->slot;
  });
  return {this, id};
}

HandlerToken FrameLoop::onFrame(FrameSlot slot, Handler h) {
  return add(false, static_cast<int>(slot), std::move(h));
}

HandlerToken FrameLoop::onFixed(FixedSlot slot, Handler h) {
  return add(true, static_cast<int>(slot), std::move(h));
}

void FrameLoop::remove(std::uint64_t id) {
  for (auto& e : handlers_)
    if (e->id == id) e->dead = true;
  if (running_ == 0) std::erase_if(handlers_, [](const auto& e) { return e->dead; });
}

std::uint64_t FrameLoop::after(double seconds, Routine r, const void* owner) {
  auto id = nextId_++;
  routines_.push_back({id, now_ + std::max(0.0, seconds), owner, std::move(r)});
  return id;
}

void FrameLoop::cancel(std::uint64_t id) {
  std::erase_if(routines_, [id](const Wait& w) { return w.id == id; });
}

void FrameLoop::cancelOwner(const void* owner) {
  std::erase_if(routines_, [owner](const Wait& w) { return w.owner == owner; });
}

void FrameLoop::run(bool fixed, const Frame& f) {
  // A snapshot, so handlers may add or drop others (or themselves) while they run.
  const std::size_t base = scratch_.size();
  for (auto& e : handlers_)
    if (e->fixed == fixed && !e->dead) scratch_.push_back(e.get());
  // Fixed bounds and indices, because a nested run appends past end and may reallocate scratch_
  // before cutting it back.
  const std::size_t end = scratch_.size();
  ++running_;
  for (std::size_t i = base; i < end; ++i)
    if (!scratch_[i]->dead) scratch_[i]->fn(f);
  --running_;
  scratch_.resize(base);
  if (running_ == 0) std::erase_if(handlers_, [](const auto& e) { return e->dead; });
}

void FrameLoop::step(float dt) {
  // Written as a negation so that NaN becomes 0 too.
  if (!(dt >= 0)) dt = 0;
  now_ += dt;
  ++frames_;
  last_ = Frame{dt, now_};

  fixedAcc_ += dt;
  int steps = 0;
  while (fixedAcc_ >= FixedStep::kSeconds && steps < FixedStep::kMaxPerFrame) {
    fixedAcc_ -= FixedStep::kSeconds;
    ++steps;
    run(true, Frame{FixedStep::kSeconds, now_});
  }
  // At the cap the remainder is dropped: from an empty accumulator, a 1 s frame runs 17 steps
  // (0.34 s) and forgets about 0.66 s.
  if (steps == FixedStep::kMaxPerFrame) fixedAcc_ = 0;

  run(false, last_);

  // Routines due now; ones started by a routine wait at least until the next frame.
  if (routines_.empty()) return;
  due_.clear();
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->due <= now_) {
      due_.push_back(std::move(*it));
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
  auto due = std::move(due_);
  for (auto& w : due) w.fn();
}

}  // namespace pf
