// What the two share-inversion fixed points (meanutil_fixpoint and
// meanutil_fixpoint_blocks) have in common: their inputs and output, the
// tolerance and the pass cap, the pass loop, the draw-factor products, the
// update of E that ends every pass, and how an iteration's end is reported
// back to the gateway.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/interrupt.hpp"
#include "common/row_ranges.hpp"

namespace demand {

// The iteration stops once max |log E_next(m,1) - log E(m,1)| <= 1e-4.
constexpr double kFixpointTolerance = 1e-4;
// At most this many passes (per block in the blocked form); the tolerance is
// tested first, so a pass that meets it counts as converged.
constexpr std::int64_t kMaxPasses = 100000;

// Inputs 6 and 13 of the modules are not read.
struct FixpointInputs {
  std::int32_t n_rows = 0;                         // rows of input 1
  std::int32_t n_draws = 0;                        // columns of input 2
  const double* exp_mean_utility_start = nullptr;  // n_rows x 2, E at the start, input 1
  const double* draw_factor_1a = nullptr;          // n_rows x n_draws, f1a, input 2
  const double* draw_factor_2a = nullptr;          // n_rows x n_draws, f2a, input 3
  const double* draw_factor_1b = nullptr;          // n_rows x n_draws, f1b, input 4
  const double* draw_factor_2b = nullptr;          // n_rows x n_draws, f2b, input 5
  const double* denominator_base = nullptr;        // n_rows x n_draws, base, input 7
  frame::RowRangeTable choice_set_range;           // n_rows ranges, choice_set(m), input 8
  frame::RowRangeTable aggregate_range;            // n_rows ranges, aggregate(m), input 9
  const double* aggregate_weight = nullptr;        // up to the largest row of input 9, w, input 10
  const double* observed_share_1 = nullptr;        // n_rows, obs1, input 11
  const double* observed_share_2 = nullptr;        // n_rows, obs2, input 12
  std::int64_t max_passes = kMaxPasses;            // pass cap (per block); the modules' is fixed
};

struct FixpointOutputs {
  double* exp_mean_utility = nullptr;  // n_rows x 2, E, output 1
};

struct FixpointReport {
  std::int64_t passes = 0;          // passes run (largest over blocks)
  std::int64_t blocks = 1;          // iterations run: 1, or the number of blocks
  std::int64_t capped = 0;          // iterations (blocks) stopped at the cap
  double last_change = 0.0;         // largest log change of the last capped pass
                                    // (largest over capped blocks)
  std::int64_t non_finite_rows = 0; // rows of the result holding NaN or Inf
};

// How one iteration (the whole problem, or one block) ended.
struct IterationEnd {
  std::int64_t passes = 0;
  bool capped = false;       // stopped at the pass cap
  double last_change = 0.0;  // the largest log change of the last pass, when capped
};

// Repeats pass(), which runs one pass and returns its largest change
// max_m |log E_next(m,1) - log E(m,1)|, until that change is at most the
// tolerance (tested first) or max_passes passes have run. An interrupt is
// polled before every pass: only the calling thread asks the host, every
// thread that polls stops once it has said yes.
template <class Pass>
IterationEnd iterate_passes(std::int64_t max_passes, Pass&& pass) {
  IterationEnd end;
  for (;;) {
    frame::poll_interrupt();  // between passes
    ++end.passes;
    const double max_change = pass();
    if (!(max_change > kFixpointTolerance)) break;
    if (end.passes >= max_passes) {
      end.capped = true;
      end.last_change = max_change;
      break;
    }
  }
  return end;
}

// The products f1a f1b and f2a f2b of draw r, rows [first, first + count),
// into factor_1 and factor_2 (count values each). They do not change across
// passes, and u = (f_a f_b) E keeps the left-to-right product.
inline void draw_factor_products(const FixpointInputs& in, std::int64_t r,
                                 std::ptrdiff_t first, std::ptrdiff_t count,
                                 double* factor_1, double* factor_2) {
  const std::ptrdiff_t at = r * std::ptrdiff_t{in.n_rows} + first;
  const double* f1a = in.draw_factor_1a + at;
  const double* f1b = in.draw_factor_1b + at;
  const double* f2a = in.draw_factor_2a + at;
  const double* f2b = in.draw_factor_2b + at;
  for (std::ptrdiff_t k = 0; k < count; ++k) {
    factor_1[k] = f1a[k] * f1b[k];
    factor_2[k] = f2a[k] * f2b[k];
  }
}

// Whether the update passes over rows with E(m,1) or E(m,2) below 1e-300
// (or NaN), which then keep their values, or updates every row.
enum class SmallRows { kept, updated };

// The update that ends a pass, on the rows [first, first + count) of E, given
// their draw means S1 and S2 (mean_share_1[k], mean_share_2[k] for row
// first + k); aggregate(m) of every such row lies among them:
//   A2(m)   = sum_{k in aggregate(m)} w(k) S2(k), ascending; 0 when empty
//   E(m,1) <- E(m,1) (obs1(m) / S1(m)),  E(m,2) <- E(m,2) (obs2(m) / A2(m))
// Rows are taken in order; a row's A2 is reused by the next row when both
// name the same range. Returns max_m |log E_next(m,1) - log E(m,1)| with NaN
// changes passed over (-inf when no row is updated).
double update_exp_mean_utility(const FixpointInputs& in, const FixpointOutputs& out,
                               std::ptrdiff_t first, std::ptrdiff_t count,
                               const double* mean_share_1, const double* mean_share_2,
                               SmallRows small_rows);

// Counts rows m (of n_rows) of an n_rows x 2 result with a non-finite value.
std::int64_t count_non_finite_rows(const double* values, std::int32_t n_rows);

}  // namespace demand
