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
  // The inputs used below are a reference into this object, so it has to stay alive until the
  // kernel returns.
  demand::CheckedViewingInputs v;
  // The true flag goes with a kernel that needs the weights, thresholds and draws;
  // viewing_utility_deriv passes false and lists those inputs as unused.
  demand::read_viewing_inputs(call, d, true, &v);
  const demand::ViewingInputs& in = v.in;

  double* exp_viewing_utility_1 = call.matrix(d.n_markets, d.n_households);
  double* exp_viewing_utility_2 = call.matrix(d.n_markets, d.n_households);
  double* time_share_1 = call.array({d.n_channels, d.n_households, d.n_markets});
  double* time_share_2 = call.array({d.n_channels, d.n_households, d.n_markets});
  double* exp_viewing_utility_base = call.matrix(d.n_markets, d.n_households);

  demand::viewing_utility(exp_viewing_utility_1, exp_viewing_utility_2, time_share_1,
                          time_share_2, exp_viewing_utility_base, in.channel_attribute_coef,
                          in.normal_taste_weight, in.channel_threshold, in.draw_mixing_matrix,
                          in.household_attributes, in.threshold_draw, in.normal_draw,
                          in.market_channel_weight, in.year_channel_weight,
                          in.attribute_index_a, in.attribute_index_b, in.market_year,
                          in.utility_scale, d.n_channels, d.n_households, d.n_markets);
}
