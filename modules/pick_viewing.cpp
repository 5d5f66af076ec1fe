// t = pick_viewing(viewing_weights_b, viewing_weights_a, purchase_b, purchase_a,
//                  shares_b, shares_a, ~, population_weights, carriage)
#include <algorithm>

#include "channel_viewing/pick_viewing.hpp"
#include "channel_viewing/viewing_time_gateway.hpp"
#include "common/gateway.hpp"

// Computes one viewing time per channel from two populations' weights, purchases and shares. The
// shared reader sets the dimensions, which then size the carriage input, the work memory and the
// output.
const frame::ModuleInfo frame::module_info = {
    "pick_viewing",
    1,
    {"viewing_weights_b", "viewing_weights_a", "purchase_b", "purchase_a", "shares_b",
     "shares_a", nullptr, "population_weights", "carriage"}};

void frame::gateway(Call& call) {
  using channel_viewing::kPairSlabs;
  channel_viewing::ViewingTimeInputs in =
      channel_viewing::read_viewing_time_inputs(call, kPairSlabs);
  in.carriage = call.values(9, 4 * std::int64_t{in.n_channels}, "n_channels x 4");

  // Work: the pick terms and denominators of the larger population.
  const std::int64_t rows = std::max(in.n_rows_a, in.n_rows_b);
  // The row count is a maximum, not a sum, because the work is sized for one population. With 100
  // and 80 rows, 10 channels and six pair slabs, it is (3000 + 600) * 8 = 28800 bytes.
  call.plan_memory({{in.n_channels, 1}}, (rows * in.n_channels * 3 + rows * kPairSlabs) * 8);
  channel_viewing::ViewingTimeOutputs out;
  out.channel_viewing_time = call.matrix(in.n_channels, 1);

  channel_viewing::pick_viewing(in, out);
}
