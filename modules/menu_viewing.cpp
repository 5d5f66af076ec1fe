// [view_a, view_b] = menu_viewing(carriage, shares_a, shares_b, vw_a, vw_b, ~,
//                                 bundle_channels, ~)
#include <algorithm>

#include "common/gateway.hpp"
#include "menu_viewing/menu_viewing.hpp"

// Computes a rows-by-channels viewing table for each of two populations. The gateway takes its
// dimensions from the viewing weights and bundle_channels, uses them to size the other inputs,
// then plans memory, creates both tables and calls the routine.
const frame::ModuleInfo frame::module_info = {
    "menu_viewing",
    2,
    {"carriage", "shares_a", "shares_b", "viewing_weights_a", "viewing_weights_b",
     nullptr, "bundle_channels", nullptr}};

void frame::gateway(Call& call) {
  menu::MenuViewingInputs in;
  // These four sizes must be set before any values are read, since the expected element counts
  // below are built from them.
  in.n_rows_a = call.rows(4);
  in.n_rows_b = call.rows(5);
  in.n_channels = call.cols(7);
  in.n_bundles = call.rows(7);
  // The weight tables need the larger of the two widths: 12 channels still call for 50 columns,
  // while 60 channels call for 60. Being 64-bit, it also keeps the products with the row counts
  // below from overflowing 32 bits.
  const std::int64_t weight_cols =
      std::max<std::int64_t>(menu::kOutsideWeightColumn, in.n_channels);

  in.carriage = call.values(1, 4 * std::int64_t{in.n_channels}, "n_channels x 4");
  // Population A's shares are optional: with no bundles they are not read, and
  // an empty input 2 gives NaN for population A's viewing.
  if (in.n_bundles > 0 && call.count(2) > 0)
    in.shares_a = call.values(2, std::int64_t{in.n_rows_a} * in.n_bundles * 3,
                              "n_rows_a x n_bundles x 3, or empty");
  // Unlike population A's shares, these are requested unconditionally, so an empty input 3 fits
  // only when population B has no rows or there are no bundles.
  in.shares_b = call.values(3, std::int64_t{in.n_rows_b} * in.n_bundles * 3,
                            "n_rows_b x n_bundles x 3");
  in.viewing_weights_a = call.values(4, in.n_rows_a * weight_cols,
                                     "n_rows_a x at least 50 and at least n_channels columns");
  in.viewing_weights_b = call.values(5, in.n_rows_b * weight_cols,
                                     "n_rows_b x at least 50 and at least n_channels columns");
  in.bundle_channels =
      call.values(7, std::int64_t{in.n_bundles} * in.n_channels, "n_bundles x n_channels");

  call.plan_memory({{in.n_rows_a, in.n_channels}, {in.n_rows_b, in.n_channels}},
                   menu::menu_viewing_work_bytes(in));
  menu::MenuViewingOutputs out;
  out.expected_viewing_a = call.matrix(in.n_rows_a, in.n_channels);
  out.expected_viewing_b = call.matrix(in.n_rows_b, in.n_channels);

  menu::menu_viewing(in, out);
}
