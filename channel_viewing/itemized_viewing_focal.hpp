#pragma once

#include <cstdint>

namespace channel_viewing {

// Expected viewing time of every channel under the itemized regime with a
// focal channel K. Each row chooses one of six offers, slab t = 3 (p - 1) + s:
// product 1 (the channels it buys without K) or product 2 (the same with K)
// of firm slot s, with channel terms
//   j != K:  T(h, j, s) = T(h, j, 3 + s) = Y(h, j, s) P(h, j) C(j, f(s))
//   j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
// A K outside 1..n_channels matches no channel. The viewing-time kernel gives
// D, V and the mixed mean (viewing_time.hpp).
void itemized_viewing_focal(
    double* channel_viewing_time,      // n_channels, output 1
    const double* viewing_weights_b,   // n_rows_b x (n_channels + 1), input 1
    const double* viewing_weights_a,   // n_rows_a x (n_channels + 1), input 2
    const double* purchase_b,          // n_rows_b x n_channels x 3, input 3
    const double* purchase_a,          // n_rows_a x n_channels x 3, input 4
    const double* shares_b,            // n_rows_b x 3 x 2 (row, slot, product), input 5
    const double* shares_a,            // n_rows_a x 3 x 2, input 6
    const double* population_weights,  // 2 values (A, B), input 8
    const double* carriage,            // n_channels x 4, input 9
    std::int32_t focal_channel,        // K, 1-based, truncated, input 10
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b);

}  // namespace channel_viewing
