// Hooks are the wiring a lower area asks of a higher one, set by the game screen
// (game/add_*.cpp). Two forms live here.
//
// Checked hooks (`Hook`, declared with PF_HOOKS): a struct's members are declared by one list,
// and the same list writes `each` and `kCount`, so a member declared through the list is always
// in `each`. PF_HOOKS_SIZED then checks that the struct holds nothing else of a hook's size:
// anything written beside the list changes the struct's size and fails to compile, unless its
// size happens to be a whole number of hooks (a plain std::function is smaller than a `Hook`,
// five of them weigh as much as four). Calling an empty `Hook` throws `HookMissing`, naming the
// struct and the member: a press that silently does nothing is never what we want.
//
// Plain hook structs (std::function members with a hand-written `each`, such as ClockSteps):
// `holdsHooks` checks that the struct is exactly `count` std::functions, so a member added
// without bumping the count fails to compile; it cannot see whether `each` names every member.
// The game screen's test does: it walks every struct, adds up the size of what `each` visits
// against the struct's size, and names every hook still empty.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace pf {

inline constexpr std::size_t kHookSize = sizeof(std::function<void()>);
static_assert(sizeof(std::function<void(int, int, const std::string&)>) == kHookSize &&
                  sizeof(std::function<long long()>) == kHookSize &&
                  alignof(std::function<void(bool)>) == alignof(std::function<void()>),
              "the hook lists' size guards need every std::function to have one size");

// True when H holds exactly `count` std::function members and nothing else.
template <class H>
constexpr bool holdsHooks(std::size_t count) {
  return sizeof(H) == count * kHookSize;
}

// An empty checked hook was called: the game screen did not set it.
struct HookMissing : std::logic_error {
  explicit HookMissing(const char* name)
      : std::logic_error(std::string("hook ") + name + " was called but never set") {}
};

template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
 public:
  explicit Hook(const char* name) : name_(name) {}
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;
  template <class F>
  Hook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const char* name() const { return name_; }  // "Struct.member"
  R operator()(A... a) const {
    if (!fn_) throw HookMissing(name_);
    return fn_(std::forward<A>(a)...);
  }

 private:
  std::function<R(A...)> fn_;
  const char* name_;
};

inline constexpr std::size_t kCheckedHookSize = sizeof(Hook<void()>);
static_assert(sizeof(Hook<void(int, float)>) == kCheckedHookSize &&
                  sizeof(Hook<bool()>) == kCheckedHookSize,
              "the checked hooks' size guard needs every Hook to have one size");

}  // namespace pf

// LIST(X, owner) calls X(owner, member, signature) once per member.
#define PF_HOOK_DECLARE(owner, member, sig) ::pf::Hook<sig> member{#owner "." #member};
#define PF_HOOK_COUNT(owner, member, sig) +1
#define PF_HOOK_VISIT(owner, member, sig) f(#member, member);
#define PF_HOOKS(owner, LIST)                                         \
  LIST(PF_HOOK_DECLARE, owner)                                        \
  static constexpr std::size_t kCount = 0 LIST(PF_HOOK_COUNT, owner); \
  template <class F>                                                  \
  void each(F&& f) {                                                  \
    LIST(PF_HOOK_VISIT, owner)                                        \
  }
// After the struct: it holds its list's hooks and nothing else.
#define PF_HOOKS_SIZED(H)                                        \
  static_assert(sizeof(H) == H::kCount * ::pf::kCheckedHookSize, \
                #H " holds more than its hook list")
