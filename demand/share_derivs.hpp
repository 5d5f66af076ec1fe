#pragma once

#include <cstdint>

#include "common/row_ranges.hpp"

namespace demand {

struct ShareDerivInputs {
  std::int32_t n_rows = 0;                      // rows of input 3
  std::int32_t n_draws = 0;                     // columns of input 3
  const double* scaling_coefficient = nullptr;  // first element c, input 1
  const double* draw_factor = nullptr;          // n_rows x n_draws, x, input 2
  const double* draw_share = nullptr;           // n_rows x n_draws, s, input 3
  frame::RowRangeTable choice_set_range;        // n_rows ranges, input 4
};

struct ShareDerivOutputs {
  double* share_derivative_utility = nullptr;  // n_rows x n_rows, P, output 1
  double* share_derivative_scaled = nullptr;   // n_rows x n_rows, Q, output 2
};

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
void share_derivs(const ShareDerivInputs& in, const ShareDerivOutputs& out);

}  // namespace demand
