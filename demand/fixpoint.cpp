#include "demand/fixpoint.hpp"

#include <limits>

namespace demand {

namespace {
constexpr double kExpMeanUtilityGuard = 1e-300;
}

double update_exp_mean_utility(const FixpointInputs& in, const FixpointOutputs& out,
                               std::ptrdiff_t first, std::ptrdiff_t count,
                               const double* mean_share_1, const double* mean_share_2,
                               SmallRows small_rows) {
  const frame::RowRangeTable& aggregate_range = in.aggregate_range;
  const double* weight = in.aggregate_weight;
  const double* obs1 = in.observed_share_1 + first;
  const double* obs2 = in.observed_share_2 + first;
  double* E1 = out.exp_mean_utility + first;
  double* E2 = out.exp_mean_utility + std::ptrdiff_t{in.n_rows} + first;
  const bool keep_small = small_rows == SmallRows::kept;

  double max_change = -std::numeric_limits<double>::infinity();
  std::int64_t agg_begin = 0, agg_end = -1;
  double aggregate_share_2 = 0.0;
  for (std::ptrdiff_t k = 0; k < count; ++k) {
    const auto m = static_cast<std::int32_t>(first + k);
    const std::int64_t b = aggregate_range.begin(m);
    const std::int64_t e = aggregate_range.end(m);
    if (b != agg_begin || e != agg_end) {
      aggregate_share_2 = 0.0;  // A2(m) = sum_{j in aggregate(m)} w(j) S2(j)
      for (std::int64_t j = b; j < e; ++j)
        aggregate_share_2 += weight[j] * mean_share_2[j - first];
      agg_begin = b;
      agg_end = e;
    }
    const double e1 = E1[k], e2 = E2[k];
    if (keep_small && !(e1 >= kExpMeanUtilityGuard && e2 >= kExpMeanUtilityGuard)) continue;
    const double next_1 = e1 * (obs1[k] / mean_share_1[k]);     // E1 (obs1 / S1)
    const double next_2 = e2 * (obs2[k] / aggregate_share_2);  // E2 (obs2 / A2)
    E1[k] = next_1;
    E2[k] = next_2;
    // |log E_next(m,1) - log E(m,1)|; a NaN change fails the comparison. A
    // row passed over changes by 0 (or NaN), which cannot end or prolong the
    // iteration, and is left out.
    const double change = std::fabs(std::log(next_1) - std::log(e1));
    if (change > max_change) max_change = change;
  }
  return max_change;
}

std::int64_t count_non_finite_rows(const double* values, std::int32_t n_rows) {
  std::int64_t count = 0;
  for (std::int64_t m = 0; m < n_rows; ++m)
    if (!std::isfinite(values[m]) || !std::isfinite(values[m + n_rows])) ++count;
  return count;
}

}  // namespace demand
