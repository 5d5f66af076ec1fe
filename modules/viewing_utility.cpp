// [E1, E2, s1, s2, E0] = viewing_utility(coef, households, w, thresholds, M,
//     attributes, threshold_draw, normal_draw, ~, ~, market_weight, year_weight,
//     ~, index_a, index_b, year, scale)
#include "common/gateway.hpp"
#include "demand/viewing_gateway.hpp"
#include "demand/viewing_utility.hpp"

// Evaluates the viewing model for each household in each market and returns three utility tables
// and two sets of time shares. Dimensions are taken first, the inputs are checked against them,
// and the kernel then fills the five outputs in one call. The utility tables are markets by
// households, while the time shares run over channels, then households, then markets.
const frame::ModuleInfo frame::module_info = {"viewing_utility", 5,
                                              demand::viewing_model_input_names};

void frame::gateway(Call& call) {
  const demand::ViewingDimensions d = demand::viewing_dimensions(call);
  demand::CheckedViewingInputs v;
  demand::read_viewing_inputs(call, d, true, &v);
  const std::int32_t n = d.n_channels, h = d.n_households, m = d.n_markets;

  call.plan_memory({{m, h}, {m, h}, {n, h, m}, {n, h, m}, {m, h}},
                   demand::viewing_utility_work_bytes(v.in));
  // The routine writes every element of every output, market by market.
  using frame::Fill;
  demand::ViewingUtilityOutputs out;
  out.exp_viewing_utility_1 = call.matrix(m, h, Fill::written_in_full);
  out.exp_viewing_utility_2 = call.matrix(m, h, Fill::written_in_full);
  out.time_share_1 = call.array({n, h, m}, Fill::written_in_full);
  out.time_share_2 = call.array({n, h, m}, Fill::written_in_full);
  out.exp_viewing_utility_base = call.matrix(m, h, Fill::written_in_full);

  demand::viewing_utility(v.in, out);
}
