// [ind, c, u1, u2, S1, S2, E1, E2, s1, s2, L1, L2, dM, nlc] = viewing_utility_parts(
//     coef, households, w, thresholds, M, attributes, threshold_draw, normal_draw,
//     ~, ~, market_weight, year_weight, ~, index_a, index_b, year, scale)
#include "common/gateway.hpp"
#include "demand/viewing_gateway.hpp"
#include "demand/viewing_utility_parts.hpp"

// Evaluates the viewing model from the same inputs as viewing_utility, but returns the
// intermediate results as fourteen outputs. These are what viewing_utility_deriv takes as its
// inputs 21 to 34, so one evaluation can serve derivatives for many parameters. The inputs are
// read in full, the outputs are created in the listed order, and a single kernel call fills them.
const frame::ModuleInfo frame::module_info = {"viewing_utility_parts", 14,
                                              demand::viewing_model_input_names};

void frame::gateway(Call& call) {
  const demand::ViewingDimensions d = demand::viewing_dimensions(call);
  demand::CheckedViewingInputs v;
  demand::read_viewing_inputs(call, d, true, &v);
  const std::int32_t n = d.n_channels, h = d.n_households, m = d.n_markets;

  call.plan_memory({{n, h, m}, {n, h, m}, {n, h, m}, {n, h, m}, {m, h}, {m, h}, {m, h},
                    {m, h}, {n, h, m}, {n, h, m}, {n, h, m}, {n, h, m}, {n, n, h, m},
                    {n, h, m}},
                   demand::viewing_utility_parts_work_bytes(v.in));
  // Every market writes all of its n x h slab of the channel-by-household
  // outputs and its n x n x h block of taste_mixing_derivative. The m x h
  // outputs are left unwritten when there are no channels: they start at 0.
  const frame::Fill full = frame::Fill::written_in_full;
  demand::ViewingPartsOutputs out;
  out.channel_indicator = call.array({n, h, m}, full);
  out.channel_taste = call.array({n, h, m}, full);
  out.weighted_taste_1 = call.array({n, h, m}, full);
  out.weighted_taste_2 = call.array({n, h, m}, full);
  out.taste_total_1 = call.matrix(m, h);
  out.taste_total_2 = call.matrix(m, h);
  out.exp_viewing_utility_1 = call.matrix(m, h);
  out.exp_viewing_utility_2 = call.matrix(m, h);
  out.time_share_1 = call.array({n, h, m}, full);
  out.time_share_2 = call.array({n, h, m}, full);
  out.log_minutes_1 = call.array({n, h, m}, full);
  out.log_minutes_2 = call.array({n, h, m}, full);
  out.taste_mixing_derivative = call.array({n, n, h, m}, full);
  out.neg_log_cdf = call.array({n, h, m}, full);

  demand::viewing_utility_parts(v.in, out);
}
