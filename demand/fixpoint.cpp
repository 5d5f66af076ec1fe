/*
 * Counts a row once even when both columns are non-finite; column 2 starts at values[n_rows].
 */
#include "demand/fixpoint.hpp"

namespace demand {

std::int64_t count_non_finite_rows(const double* values, std::int32_t n_rows) {
  std::int64_t count = 0;
  for (std::int64_t m = 0; m < n_rows; ++m)
    if (!std::isfinite(values[m]) || !std::isfinite(values[m + n_rows])) ++count;
  return count;
}

}  // namespace demand
