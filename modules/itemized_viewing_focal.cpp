// t = itemized_viewing_focal(viewing_weights_b, viewing_weights_a, purchase_b,
//                            purchase_a, shares_b, shares_a, ~, population_weights,
//                            carriage, focal_channel)
#include <limits>

#include "channel_viewing/itemized_viewing_focal.hpp"
#include "common/gateway.hpp"

const frame::ModuleInfo frame::module_info = {
    "itemized_viewing_focal",
    1,
    {"viewing_weights_b", "viewing_weights_a", "purchase_b", "purchase_a", "shares_b",
     "shares_a", nullptr, "population_weights", "carriage", "focal_channel"}};

void frame::gateway(Call& call) {
  const std::int32_t n_rows_b = call.rows(1);
  const std::int32_t n_rows_a = call.rows(2);
  const std::int32_t columns = call.cols(2);
  if (columns < 1)
    call.fail_input(2, Reason::tooShort,
                    "must have n_channels + 1 columns (the last the outside weight), but has none");
  const std::int32_t n_channels = columns - 1;
  const std::int64_t row_values_b = std::int64_t{n_rows_b} * n_channels;
  const std::int64_t row_values_a = std::int64_t{n_rows_a} * n_channels;

  const double* weights_b = call.values(1, row_values_b + n_rows_b, "n_rows_b x (n_channels + 1)");
  const double* weights_a = call.values(2, row_values_a + n_rows_a, "n_rows_a x (n_channels + 1)");
  const double* purchase_b = call.values(3, 3 * row_values_b, "n_rows_b x n_channels x 3");
  const double* purchase_a = call.values(4, 3 * row_values_a, "n_rows_a x n_channels x 3");
  const double* shares_b = call.values(5, 6 * std::int64_t{n_rows_b}, "n_rows_b x 3 x 2");
  const double* shares_a = call.values(6, 6 * std::int64_t{n_rows_a}, "n_rows_a x 3 x 2");
  const double* population_weights = call.values(8, 2, "the weights of populations A and B");
  const double* carriage = call.values(9, 4 * std::int64_t{n_channels}, "n_channels x 4");
  // A focal channel outside 1..n_channels matches no channel; only a value
  // without a 32-bit integer value is an error.
  const std::int32_t focal_channel =
      call.integer(10, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), "focal_channel");

  double* channel_viewing_time = call.matrix(n_channels, 1);

  channel_viewing::itemized_viewing_focal(channel_viewing_time, weights_b, weights_a,
                                          purchase_b, purchase_a, shares_b, shares_a,
                                          population_weights, carriage, focal_channel,
                                          n_channels, n_rows_a, n_rows_b);
}
