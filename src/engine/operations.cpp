/*
 * Checks text arguments against an operation's parameter types before running it, and turns button
 * presses into such calls. press() stops at a hidden or disabled button, may put a question on the
 * confirming card, and otherwise goes through call(). An operation may use call() itself while it
 * runs; depth_ keeps those inner calls out of the count and away from the listener.
 */
#include "engine/operations.h"

#include <charconv>
#include <cmath>

namespace pf {

OpsToken& OpsToken::operator=(OpsToken&& o) noexcept {
  if (this != &o) {
    // Unregisters the names held so far; nulling o.ops_ below then leaves one owner for the new
    // ones.
    reset();
    ops_ = o.ops_;
    names_ = std::move(o.names_);
    o.ops_ = nullptr;
  }
  return *this;
}

void OpsToken::reset() {
  if (ops_)
    for (const auto& n : names_) ops_->remove(n);
  ops_ = nullptr;
}

bool Operations::parseInt(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up: "12x" yields 12 but stops at the x, so it is refused.
  return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !s.empty();
}

bool Operations::parseReal(std::string_view s, float& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also accepts "inf" and "nan"; isfinite turns them away.
  return r.ec == std::errc{} && r.ptr == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

bool Operations::parseBool(std::string_view s, bool& out) {
  if (s == "true" || s == "1") return out = true, true;
  if (s == "false" || s == "0") return out = false, true;
  return false;
}

const Operations::Op* Operations::find(const std::string& name) const {
  auto it = ops_.find(name);
  return it == ops_.end() ? nullptr : &it->second;
}

std::vector<std::string> Operations::names() const {
  std::vector<std::string> out;
  for (const auto& [n, _] : ops_) out.push_back(n);
  return out;
}

CallResult Operations::call(const std::string& name, const std::vector<std::string>& args) {
  auto it = ops_.find(name);
  if (it == ops_.end()) return {false, "unknown operation '" + name + "'"};
  const auto& params = it->second.params;
  if (args.size() != params.size())
    return {false, name + " takes " + std::to_string(params.size()) + " argument(s), got " +
                       std::to_string(args.size())};
  for (std::size_t i = 0; i < params.size(); ++i) {
    int iv;
    float fv;
    bool bv;
    // Only a check: the values are dropped, and the wrapper stored by add() converts the text
    // again without testing for failure.
    bool ok = params[i] == ArgType::Int    ? parseInt(args[i], iv)
              : params[i] == ArgType::Real ? parseReal(args[i], fv)
              : params[i] == ArgType::Bool ? parseBool(args[i], bv)
                                           : true;
    if (!ok)
      return {false, "argument " + std::to_string(i + 1) + " of " + name + " is not valid: '" +
                         args[i] + "'"};
  }
  // Reported before it runs, so a call the operation itself then refuses is still heard.
  if (depth_ == 0) {
    ++calls_;
    if (listener_) listener_(name, args);
  }
  auto fn = it->second.fn;  // the call may replace the registry entry (screen changes)
  ++depth_;
  fn(args);
  --depth_;
  return {true, {}};
}

ui::PressResult Operations::press(const ui::Button& b) {
  if (!b.visible()) return ui::PressResult::Hidden;
  if (!b.interactable) {
    refuse(b.refusal);
    return ui::PressResult::NotInteractable;
  }
  // "Yes" goes straight to the call; asking here again would reopen the card. For other buttons
  // their own question wins over spendQuestion.
  if (&b == &confirmation.yes) {
    closeConfirmation();
  } else if (std::string q = !b.confirm.empty()             ? b.confirm
                             : b.price > 0 && spendQuestion ? spendQuestion(b)
                                                            : std::string();
             !q.empty()) {
    confirmation.question.text = std::move(q);
    confirmation.yes.op = b.op;
    confirmation.yes.args = b.args;
    confirmation.card.active = true;
    return ui::PressResult::Pressed;
  }
  return call(b.op, b.args).ok ? ui::PressResult::Pressed : ui::PressResult::Failed;
}

}  // namespace pf
