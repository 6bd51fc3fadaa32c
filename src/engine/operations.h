// The bound-operation registry: every control's operation by its name, with typed arguments.
// The window, the runner and the tests change the game only through here, and a listener sees
// every call (that is how a session is recorded as a script).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/ui.h"

namespace pf {

enum class ArgType { Int, Real, Bool, Text };

class Operations;

// Removes its operations when destroyed (a screen's controllers hold one).
class OpsToken {
 public:
  OpsToken() = default;
  OpsToken(Operations* ops, std::vector<std::string> names) : ops_(ops), names_(std::move(names)) {}
  OpsToken(OpsToken&& o) noexcept : ops_(o.ops_), names_(std::move(o.names_)) { o.ops_ = nullptr; }
  OpsToken& operator=(OpsToken&& o) noexcept;
  ~OpsToken() { reset(); }
  void reset();

 private:
  Operations* ops_ = nullptr;
  std::vector<std::string> names_;
};

struct CallResult {
  bool ok = false;
  std::string error;  // why the call could not be made
};

class Operations {
 public:
  using Fn = std::function<void(const std::vector<std::string>&)>;
  struct Op {
    std::vector<ArgType> params;
    Fn fn;
  };
  using Listener =
      std::function<void(const std::string& name, const std::vector<std::string>& args)>;

  // Registers `fn` under `name`; argument types come from its signature (int, float, bool,
  // std::string; a std::string last takes the rest of a text line).
  template <class F>
  void add(const std::string& name, F fn, std::vector<std::string>* names = nullptr);

  CallResult call(const std::string& name, const std::vector<std::string>& args);
  // A press as a player makes it: nothing while the button is hidden or not interactable; a
  // button that asks first opens the confirming card instead of calling its operation.
  ui::PressResult press(const ui::Button& b);
  // The confirming card. Its "yes" is pressed like any button, so the operation it calls is
  // the one a recorded session replays; "no" calls "Confirm.No".
  ui::Confirmation confirmation;
  void closeConfirmation() { confirmation.card.active = false; }
  // The question a press with a price asks first when its button asks nothing of its own (the
  // game screen sets it: big spends); empty: the press goes ahead.
  std::function<std::string(const ui::Button&)> spendQuestion;
  bool has(const std::string& name) const { return ops_.count(name) != 0; }
  const Op* find(const std::string& name) const;
  void remove(const std::string& name) { ops_.erase(name); }
  std::vector<std::string> names() const;
  void setListener(Listener l) { listener_ = std::move(l); }
  // How many calls were made from outside (a press, a field, the runner): what changes the
  // game between two frames besides its clock.
  unsigned long calls() const { return calls_; }

  // The one place a refusal is told to the player: a press on a button that is not interactable
  // posts the button's refusal here, and an operation that refuses a call posts its own reason.
  ui::Notice notice;
  void refuse(std::string reason) {
    if (!reason.empty()) notice.post(std::move(reason));
  }

  // Text to typed argument; false when the text is not of that type.
  static bool parseInt(std::string_view s, int& out);
  static bool parseReal(std::string_view s, float& out);
  static bool parseBool(std::string_view s, bool& out);

 private:
  template <class T>
  static T convert(const std::string& s) {
    if constexpr (std::is_same_v<T, int>) {
      int v = 0;
      parseInt(s, v);
      return v;
    } else if constexpr (std::is_same_v<T, float>) {
      float v = 0;
      parseReal(s, v);
      return v;
    } else if constexpr (std::is_same_v<T, bool>) {
      bool v = false;
      parseBool(s, v);
      return v;
    } else {
      static_assert(std::is_same_v<T, std::string>, "operation argument type");
      return s;
    }
  }
  template <class T>
  static ArgType typeOf() {
    if constexpr (std::is_same_v<T, int>)
      return ArgType::Int;
    else if constexpr (std::is_same_v<T, float>)
      return ArgType::Real;
    else if constexpr (std::is_same_v<T, bool>)
      return ArgType::Bool;
    else
      return ArgType::Text;
  }
  template <class... A, class F, std::size_t... I>
  void addTyped(const std::string& name, F fn, std::index_sequence<I...>) {
    ops_[name] = Op{{typeOf<std::decay_t<A>>()...}, [fn](const std::vector<std::string>& args) {
                      fn(convert<std::decay_t<A>>(args[I])...);
                    }};
  }
  template <class F, class R, class C, class... A>
  void addFrom(const std::string& name, F fn, R (C::*)(A...) const) {
    addTyped<A...>(name, std::move(fn), std::index_sequence_for<A...>{});
  }

  std::map<std::string, Op> ops_;
  Listener listener_;
  int depth_ = 0;  // only presses made from outside are reported to the listener
  unsigned long calls_ = 0;
};

template <class F>
void Operations::add(const std::string& name, F fn, std::vector<std::string>* names) {
  addFrom(name, std::move(fn), &F::operator());
  if (names) names->push_back(name);
}

// Collects names while a controller registers its operations, then hands back the token.
class OpsScope {
 public:
  explicit OpsScope(Operations& ops) : ops_(ops) {}
  template <class F>
  OpsScope& add(const std::string& name, F fn) {
    ops_.add(name, std::move(fn), &names_);
    return *this;
  }
  OpsToken done() { return OpsToken(&ops_, std::move(names_)); }

 private:
  Operations& ops_;
  std::vector<std::string> names_;
};

}  // namespace pf
