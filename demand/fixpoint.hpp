// What the two share-inversion fixed points (meanutil_fixpoint and
// meanutil_fixpoint_blocks) have in common: the tolerance, the pass cap, and
// how an iteration's end is reported back to the gateway.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace demand {

// The iteration stops once max |log E_next(m,1) - log E(m,1)| <= 1e-4.
constexpr double kFixpointTolerance = 1e-4;
// At most this many passes (per block in the blocked form); the tolerance is
// tested first, so a pass that meets it counts as converged.
constexpr std::int64_t kMaxPasses = 100000;

struct FixpointReport {
  std::int64_t passes = 0;          // passes run (largest over blocks)
  std::int64_t blocks = 1;          // iterations run: 1, or the number of blocks
  std::int64_t capped = 0;          // iterations (blocks) stopped at the cap
  double last_change = 0.0;         // largest log change of the last capped pass
                                    // (largest over capped blocks)
  std::int64_t non_finite_rows = 0; // rows of the result holding NaN or Inf
};

// Folds one row's change into the running maximum; NaN changes are passed over.
inline void fold_log_change(double next, double current, double* max_change) {
  const double change = std::fabs(std::log(next) - std::log(current));
  if (change > *max_change) *max_change = change;
}

// The starting value of a maximum over rows: with no rows the result is the
// most negative finite double.
inline double no_rows_change() { return std::numeric_limits<double>::lowest(); }

// Counts rows m (of n_rows) of an n_rows x 2 result with a non-finite value.
std::int64_t count_non_finite_rows(const double* values, std::int32_t n_rows);

}  // namespace demand
