// Cells of the hours by segment that own their arrays and hand the routine
// its inputs: the unit tests and the benchmarks fill the arrays, inputs()
// points HoursInputs at them field by field.
#pragma once

#include <cstdint>
#include <vector>

#include "demand/hours_by_segment.hpp"

namespace test_support {

struct HoursProblem {
  std::int32_t n_cell_rows = 0, n_cell_columns = 0, n_items = 0;
  // indicator rows x (10 G), fraction rows x (G items), weight rows x G.
  std::vector<double> indicator, fraction, weight;

  demand::HoursInputs inputs() const {
    demand::HoursInputs in;
    in.n_cell_rows = n_cell_rows;
    in.n_cell_columns = n_cell_columns;
    in.n_items = n_items;
    in.segment_indicator = indicator.data();
    in.time_fraction = fraction.data();
    in.cell_weight = weight.data();
    return in;
  }
};

}  // namespace test_support
