#pragma once

#include <cstdint>

#include "common/row_ranges.hpp"
#include "demand/fixpoint.hpp"

namespace demand {

// Share-inversion fixed point on exponentiated mean utilities E (n_rows x 2):
//   u1(i,r) = f1a(i,r) f1b(i,r) E(i,1),  u2(i,r) = f2a(i,r) f2b(i,r) E(i,2)
//   D(i,r)  = base(i,r) + u2(i,r) + sum_{k in choice_set(i)} u1(k,r)
//   s1 = u1 / D,  s2 = u2 / D,  S1(i), S2(i) = draw means
//   A2(m)   = sum_{k in aggregate(m)} w(k) S2(k)
//   E(m,1) <- E(m,1) (obs1(m) / S1(m)),  E(m,2) <- E(m,2) (obs2(m) / A2(m))
// A row with E(m,1) or E(m,2) below 1e-300 (or NaN) keeps its values.
// Stops when max_m |log E_next(m,1) - log E(m,1)| <= 1e-4, or at the pass cap.
FixpointReport meanutil_fixpoint(
    double* exp_mean_utility,               // n_rows x 2, output 1
    const double* exp_mean_utility_start,   // n_rows x 2, input 1
    const double* draw_factor_1a,           // n_rows x n_draws, input 2
    const double* draw_factor_2a,           // n_rows x n_draws, input 3
    const double* draw_factor_1b,           // n_rows x n_draws, input 4
    const double* draw_factor_2b,           // n_rows x n_draws, input 5
    const double* denominator_base,         // n_rows x n_draws, input 7
    const frame::RowRangeTable& choice_set_range,  // n_rows ranges, input 8
    const frame::RowRangeTable& aggregate_range,   // n_rows ranges, input 9
    const double* aggregate_weight,         // up to the largest aggregate row, input 10
    const double* observed_share_1,         // n_rows, input 11
    const double* observed_share_2,         // n_rows, input 12
    std::int32_t n_rows, std::int32_t n_draws,
    std::int64_t max_passes = kMaxPasses);

}  // namespace demand
