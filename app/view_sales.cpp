// The games on sale: one small panel each at the top of the information column.
#include "views.h"

namespace pfapp {

float drawSalesPanels(Rect column) {
  (void)column;
  return 0;
}

}  // namespace pfapp
