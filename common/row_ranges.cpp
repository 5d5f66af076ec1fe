/*
 * Scans the table linearly, skipping empty ranges, so 9 to 7 adds nothing.
 */
#include "common/row_ranges.hpp"

namespace frame {

std::int32_t RowRangeTable::max_row() const noexcept {
  std::int32_t top = 0;
  for (std::int32_t i = 0; i < size(); ++i)
    if (!empty(i) && last_[i] > top) top = last_[i];
  return top;
}

}  // namespace frame
