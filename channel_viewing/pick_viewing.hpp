#pragma once

#include <cstdint>

namespace channel_viewing {

// Expected viewing time of every channel under the pick regime. Each row of a
// population chooses one of six offers, slab t = 3 (p - 1) + s: product 1 (its
// pick bundle) or product 2 (the whole carried bundle) of firm slot s, with
// channel terms
//   T(h, j, s)     = Y(h, j, s) P(h, j) C(j, f(s))   product 1
//   T(h, j, 3 + s) = P(h, j) C(j, f(s))              product 2 (no purchase factor)
// and the viewing-time kernel gives D, V and the mixed mean (viewing_time.hpp).
// Shares are (row, slot, product) arrays, read as rows x 6 with column = slab.
// Population A is computed first; its firm slots use carriage columns 1, 3, 4,
// population B's columns 2, 3, 4.
void pick_viewing(double* channel_viewing_time,     // n_channels, output 1
                  const double* viewing_weights_b,  // n_rows_b x (n_channels + 1), input 1
                  const double* viewing_weights_a,  // n_rows_a x (n_channels + 1), input 2
                  const double* purchase_b,         // n_rows_b x n_channels x 3, input 3
                  const double* purchase_a,         // n_rows_a x n_channels x 3, input 4
                  const double* shares_b,           // n_rows_b x 3 x 2, input 5
                  const double* shares_a,           // n_rows_a x 3 x 2, input 6
                  const double* population_weights, // 2 values (A, B), input 8
                  const double* carriage,           // n_channels x 4, input 9
                  std::int32_t n_channels,
                  std::int32_t n_rows_a,
                  std::int32_t n_rows_b);

}  // namespace channel_viewing
