// [view_a, view_b] = menu_viewing(carriage, shares_a, shares_b, vw_a, vw_b, ~,
//                                 bundle_channels, ~)
#include <algorithm>

#include "common/gateway.hpp"
#include "menu_viewing/menu_viewing.hpp"

// Turns bundle shares and viewing weights into viewing by row and channel, one matrix for each of
// two populations. No input gives the sizes directly: rows come from the two weight tables and the
// channel and bundle counts from bundle_channels, and the other inputs are then checked against
// them. Population A's shares may be missing, which the kernel sees as a null pointer.
const frame::ModuleInfo frame::module_info = {
    "menu_viewing",
    2,
    {"carriage", "shares_a", "shares_b", "viewing_weights_a", "viewing_weights_b",
     nullptr, "bundle_channels", nullptr}};

void frame::gateway(Call& call) {
  const std::int32_t n_rows_a = call.rows(4);
  const std::int32_t n_rows_b = call.rows(5);
  const std::int32_t n_channels = call.cols(7);
  const std::int32_t n_bundles = call.rows(7);
  // The weight tables need at least 50 columns even with fewer channels: 30 channels still require
  // 50 columns, while 60 channels require 60.
  const std::int64_t weight_cols = std::max<std::int64_t>(menu::kOutsideWeightColumn, n_channels);
  // Widening the first factor makes the whole product 64-bit, so large tables do not overflow
  // before the size check.
  const std::int64_t shares_a_count = std::int64_t{n_rows_a} * n_bundles * 3;

  const double* carriage = call.values(1, 4 * std::int64_t{n_channels}, "n_channels x 4");
  // Population A's shares are optional: with no bundles they are not read, and
  // an empty input 2 gives NaN for population A's viewing.
  const double* shares_a = nullptr;
  if (n_bundles > 0 && call.count(2) > 0)
    shares_a = call.values(2, shares_a_count, "n_rows_a x n_bundles x 3, or empty");
  // Unlike population A's, these shares are read unconditionally, so an empty input 3 fits only
  // when the expected count is itself 0.
  const double* shares_b =
      call.values(3, std::int64_t{n_rows_b} * n_bundles * 3, "n_rows_b x n_bundles x 3");
  const double* weights_a = call.values(4, n_rows_a * weight_cols,
                                        "n_rows_a x at least 50 and at least n_channels columns");
  const double* weights_b = call.values(5, n_rows_b * weight_cols,
                                        "n_rows_b x at least 50 and at least n_channels columns");
  const double* bundle_channels =
      call.values(7, std::int64_t{n_bundles} * n_channels, "n_bundles x n_channels");

  double* view_a = call.matrix(n_rows_a, n_channels);
  double* view_b = call.matrix(n_rows_b, n_channels);

  menu::menu_viewing(view_a, view_b, carriage, shares_a, shares_b, weights_a, weights_b,
                     bundle_channels, n_channels, n_rows_a, n_rows_b, n_bundles);
}
