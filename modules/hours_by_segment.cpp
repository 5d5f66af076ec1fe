// [mean_hours, hours_long, weight_long] = hours_by_segment(segment_indicator,
//                                                          time_fraction, cell_weight)
#include "common/gateway.hpp"
#include "demand/hours_by_segment.hpp"

// Gateway that works out every dimension from the column and row counts of its inputs, then has
// each input checked against those dimensions before any output is created. Only after that does
// it hand the raw views to demand::hours_by_segment, which receives the outputs to fill.
const frame::ModuleInfo frame::module_info = {
    "hours_by_segment", 3, {"segment_indicator", "time_fraction", "cell_weight"}};

void frame::gateway(Call& call) {
  // Input 1 holds one block of n_cell_columns columns per segment (10).
  const std::int32_t indicator_cols = call.cols(1);
  if (indicator_cols < 10)
    call.fail_input(1, Reason::tooShort,
                    "must have at least 10 columns (one block of cell columns per "
                    "segment), but has %d",
                    indicator_cols);
  demand::HoursInputs in;
  in.n_cell_columns = indicator_cols / 10;
  in.n_items = call.cols(2) / in.n_cell_columns;
  in.n_cell_rows = call.rows(1);
  const std::int64_t cells = std::int64_t{in.n_cell_rows} * in.n_cell_columns;

  in.segment_indicator = call.values(1, cells * 10, "n_cell_rows x (10 n_cell_columns)");
  in.time_fraction =
      call.values(2, cells * in.n_items, "n_cell_rows x (n_cell_columns n_items)");
  in.cell_weight = call.values(3, cells, "n_cell_rows x n_cell_columns");

  // The routine's work arrays are the per-chunk sums, one 3000th of a row
  // count by 10 n_items, and one row of hours per thread: left out.
  call.plan_memory({{10, in.n_items}, {cells, in.n_items}, {cells, in.n_items}});
  // The routine writes every element of all three (means, then both tables).
  using frame::Fill;
  demand::HoursOutputs out;
  out.segment_mean_hours = call.matrix(10, in.n_items, Fill::written_in_full);
  out.hours_long = call.matrix(cells, in.n_items, Fill::written_in_full);
  out.weight_long = call.matrix(cells, in.n_items, Fill::written_in_full);

  demand::hours_by_segment(in, out);
}
