#pragma once

#include <cstdint>

namespace demand {

struct HoursInputs {
  std::int32_t n_cell_rows = 0;                // rows of input 1
  std::int32_t n_cell_columns = 0;             // G, columns of input 1 / 10
  std::int32_t n_items = 0;                    // columns of input 2 / G
  const double* segment_indicator = nullptr;   // n_cell_rows x (10 G), input 1
  const double* time_fraction = nullptr;       // n_cell_rows x (G n_items), t, input 2
  const double* cell_weight = nullptr;         // n_cell_rows x G, w, input 3
};

struct HoursOutputs {
  double* segment_mean_hours = nullptr;  // 10 x n_items, output 1
  double* hours_long = nullptr;          // (n_cell_rows G) x n_items, output 2
  double* weight_long = nullptr;         // (n_cell_rows G) x n_items, output 3
};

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
void hours_by_segment(const HoursInputs& in, const HoursOutputs& out);

}  // namespace demand
