// t = itemized_viewing_focal(viewing_weights_b, viewing_weights_a, purchase_b,
//                            purchase_a, shares_b, shares_a, ~, population_weights,
//                            carriage, focal_channel)
#include <limits>

#include "channel_viewing/itemized_viewing_focal.hpp"
#include "channel_viewing/viewing_time_gateway.hpp"
#include "common/gateway.hpp"

// Gateway for the focal variant of the viewing-time computation. It takes the shared inputs
// through the common reader, adds carriage and the focal channel as inputs 9 and 10, and creates a
// single column with one entry per channel for the compute routine to fill.
const frame::ModuleInfo frame::module_info = {
    "itemized_viewing_focal",
    1,
    {"viewing_weights_b", "viewing_weights_a", "purchase_b", "purchase_a", "shares_b",
     "shares_a", nullptr, "population_weights", "carriage", "focal_channel"}};

void frame::gateway(Call& call) {
  using channel_viewing::kPairSlabs;
  channel_viewing::ViewingTimeInputs in =
      channel_viewing::read_viewing_time_inputs(call, kPairSlabs);
  in.carriage = call.values(9, 4 * std::int64_t{in.n_channels}, "n_channels x 4");
  // A focal channel outside 1..n_channels matches no channel; only a value
  // without a 32-bit integer value is an error.
  in.focal_channel = call.integer(10, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(), "focal_channel");

  // Work: the six offer denominators of every row of both populations.
  call.plan_memory({{in.n_channels, 1}}, (std::int64_t{in.n_rows_a} + in.n_rows_b) * kPairSlabs * 8);
  channel_viewing::ViewingTimeOutputs out;
  out.channel_viewing_time = call.matrix(in.n_channels, 1);

  channel_viewing::itemized_viewing_focal(in, out);
}
