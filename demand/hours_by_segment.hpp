#pragma once

#include <cstdint>

namespace demand {

// Weekly hours by segment. Cell (i, g) of n_cell_rows rows i and G =
// n_cell_columns cell columns g belongs to segment k (1..10) when
// segment_indicator(i, g + (k-1) G) is exactly 1.0. With t(i,g,q) =
// time_fraction(i, g + (q-1) G) and w(i,g) = cell_weight(i,g):
//   segment_mean_hours(k,q) = sum_{cells of k} (t(i,g,q) 168) w(i,g)
//                             / sum_{cells of k} w(i,g)
//   hours_long((g-1) n_cell_rows + i, q)  = t(i,g,q) 168
//   weight_long((g-1) n_cell_rows + i, q) = w(i,g)
// A segment without cells gives 0/0 = NaN. The sums over cells are taken per
// chunk of 3000 rows on a team of 4 threads and combined in chunk order, so
// the result does not depend on the team.
void hours_by_segment(
    double* segment_mean_hours,        // 10 x n_items, output 1
    double* hours_long,                // (n_cell_rows G) x n_items, output 2
    double* weight_long,               // (n_cell_rows G) x n_items, output 3
    const double* time_fraction,       // n_cell_rows x (G n_items), input 2
    const double* segment_indicator,   // n_cell_rows x (10 G), input 1
    const double* cell_weight,         // n_cell_rows x G, input 3
    std::int32_t n_cell_rows,
    std::int32_t n_cell_columns,
    std::int32_t n_items);

}  // namespace demand
