// Hooks are the wiring a lower floor asks of a higher one, set by the game screen
// (game/add_*.cpp); a call downward is a direct call, never a hook.
//
// A hook struct declares its members with PF_HOOKS(Owner, LIST): the one list declares each
// member as a `Hook<Sig>` named "Owner.member", and writes `kCount` and `each` from the same
// list, so `each` visits every member the list declares. PF_HOOKS_SIZED, after the struct,
// fails to compile when the struct holds anything beside its list (any other member makes it
// bigger than kCount hooks). Calling an empty `Hook` throws `HookMissing` naming the struct and
// the member: a press that silently does nothing is never what we want. A caller for whom an
// unconnected hook is a normal state (the clock's steps before their owner is built) asks
// `if (hook)` first. The game screen's test walks every struct and names each hook still empty.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace pf {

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
