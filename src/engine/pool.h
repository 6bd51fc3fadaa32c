// A fixed set of reusable objects: taking one hands out a free slot, giving it back frees it.
// Nothing is allocated after the pool is filled.
#pragma once

#include <cstddef>
#include <vector>

namespace pf {

template <class T>
class Pool {
 public:
  void fill(std::size_t n) {
    items_.assign(n, T{});
    used_.assign(n, false);
  }
  // A free object, or nullptr when all are in use.
  T* take() {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (!used_[i]) {
        used_[i] = true;
        items_[i] = T{};
        return &items_[i];
      }
    return nullptr;
  }
  void give(const T* p) {
    auto i = static_cast<std::size_t>(p - items_.data());
    if (i < items_.size()) used_[i] = false;
  }
  std::size_t size() const { return items_.size(); }
  std::size_t inUse() const {
    std::size_t n = 0;
    for (bool u : used_) n += u;
    return n;
  }

 private:
  std::vector<T> items_;
  std::vector<char> used_;
};

}  // namespace pf
