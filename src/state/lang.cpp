/*
 * Bounds-checked lookups that hand out references into the caller's list, valid only while that
 * list is unchanged.
 */
#include "state/lang.h"

namespace pf {

const std::string& textAt(const Texts& list, int i) {
  // Static, since the returned reference must outlive the call.
  static const std::string empty;
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : empty;
}

const stringShop& itemAt(const std::vector<stringShop>& list, int i) {
  static const stringShop empty;
  // Index -1 gets the blank entry too.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                             : empty;
}

}  // namespace pf
