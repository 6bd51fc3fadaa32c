// One notice told to every listener, in the order they started listening. A lower area tells
// what changed; the screens above it listen and redraw what they show of it, so the lower area
// needs no hook per screen. A listener stays until its token is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pf {

template <class What>
class Broadcast {
 public:
  using Listener = std::function<void(What)>;

  class Token {
   public:
    Token() = default;
    Token(Broadcast* b, std::uint64_t id) : b_(b), id_(id) {}
    Token(Token&& o) noexcept : b_(std::exchange(o.b_, nullptr)), id_(o.id_) {}
    Token& operator=(Token&& o) noexcept {
      if (this != &o) reset(), b_ = std::exchange(o.b_, nullptr), id_ = o.id_;
      return *this;
    }
    ~Token() { reset(); }
    void reset() {
      if (b_) b_->remove(id_), b_ = nullptr;
    }

   private:
    Broadcast* b_ = nullptr;
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] Token listen(Listener l) {
    listeners_.push_back({++lastId_, std::move(l)});
    return Token(this, lastId_);
  }
  // A listener that starts or stops listening while the notice goes round takes effect from
  // the next notice.
  void tell(What what) const {
    const auto now = listeners_;
    for (const auto& entry : now) entry.second(what);
  }
  std::size_t size() const { return listeners_.size(); }

 private:
  void remove(std::uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  std::vector<std::pair<std::uint64_t, Listener>> listeners_;
  std::uint64_t lastId_ = 0;
};

}  // namespace pf
