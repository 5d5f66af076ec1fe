#pragma once

#include <cstdint>

#include "common/row_ranges.hpp"

namespace demand {

// Draw-averaged share-derivative magnitudes over choice sets: for every row i
// and every row j of choice_set_range(i),
//   P(i,j) = mean_r s(i,r) (1 - s(i,r))          if j = i
//          = mean_r s(i,r) s(j,r)                otherwise (no minus sign)
//   Q(i,j) = mean_r ((c x(i,r)) s(i,r)) (1 - s(i,r))   if j = i
//          = mean_r ((c x(i,r)) s(i,r)) s(j,r)         otherwise
// with the terms added in draw order and divided by n_draws. Entries outside
// the ranges are left as they are (the host creates the outputs zero-filled).
// Every non-empty range must lie in 1..n_rows. c is read only when
// n_draws >= 1. Single-threaded.
void share_derivs(
    double* share_derivative_utility,    // n_rows x n_rows, output 1 (P)
    double* share_derivative_scaled,     // n_rows x n_rows, output 2 (Q)
    const double* scaling_coefficient,   // first element c, input 1
    const double* draw_factor,           // n_rows x n_draws, x, input 2
    const double* draw_share,            // n_rows x n_draws, s, input 3
    const frame::RowRangeTable& choice_set_range,  // n_rows ranges, input 4
    std::int32_t n_rows,
    std::int32_t n_draws);

}  // namespace demand
