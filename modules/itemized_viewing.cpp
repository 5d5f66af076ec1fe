// t = itemized_viewing(viewing_weights_b, viewing_weights_a, purchase_b, purchase_a,
//                      shares_b, shares_a, ~, population_weights)
#include "channel_viewing/itemized_viewing.hpp"
#include "channel_viewing/viewing_time_gateway.hpp"
#include "common/gateway.hpp"

// Wires a one-output routine to its caller: the gateway reads the inputs using kSlotSlabs,
// declares one value per channel, creates that output and has the routine fill it. The nullptr
// name keeps the ignored input 7's place, so population_weights stays input 8.
const frame::ModuleInfo frame::module_info = {
    "itemized_viewing",
    1,
    {"viewing_weights_b", "viewing_weights_a", "purchase_b", "purchase_a", "shares_b",
     "shares_a", nullptr, "population_weights"}};

void frame::gateway(Call& call) {
  using channel_viewing::kSlotSlabs;
  const channel_viewing::ViewingTimeInputs in =
      channel_viewing::read_viewing_time_inputs(call, kSlotSlabs);

  call.plan_memory({{in.n_channels, 1}});
  channel_viewing::ViewingTimeOutputs out;
  out.channel_viewing_time = call.matrix(in.n_channels, 1);

  channel_viewing::itemized_viewing(in, out);
}
