#pragma once

#include <cstdint>

namespace channel_viewing {

// Expected viewing time of every channel under the itemized regime without a
// focal channel. Each row chooses the offer of one of its three firm slots,
// slab t = s, which holds exactly the channels it buys there:
//   T(h, j, s) = Y(h, j, s) P(h, j)   (no carriage factor)
// and the viewing-time kernel gives D, V and the mixed mean (viewing_time.hpp),
// one row at a time. Both populations' rows run in one region of 12 threads,
// in chunks of 50 rows.
void itemized_viewing(double* channel_viewing_time,     // n_channels, output 1
                      const double* viewing_weights_b,  // n_rows_b x (n_channels + 1), input 1
                      const double* viewing_weights_a,  // n_rows_a x (n_channels + 1), input 2
                      const double* purchase_b,         // n_rows_b x n_channels x 3, input 3
                      const double* purchase_a,         // n_rows_a x n_channels x 3, input 4
                      const double* shares_b,           // n_rows_b x 3 (row, slot), input 5
                      const double* shares_a,           // n_rows_a x 3, input 6
                      const double* population_weights, // 2 values (A, B), input 8
                      std::int32_t n_channels,
                      std::int32_t n_rows_a,
                      std::int32_t n_rows_b);

}  // namespace channel_viewing
