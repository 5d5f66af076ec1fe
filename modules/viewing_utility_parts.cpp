// [ind, c, u1, u2, S1, S2, E1, E2, s1, s2, L1, L2, dM, nlc] = viewing_utility_parts(
//     coef, households, w, thresholds, M, attributes, threshold_draw, normal_draw,
//     ~, ~, market_weight, year_weight, ~, index_a, index_b, year, scale)
#include "common/gateway.hpp"
#include "demand/viewing_gateway.hpp"
#include "demand/viewing_utility_parts.hpp"

const frame::ModuleInfo frame::module_info = {"viewing_utility_parts", 14,
                                              demand::viewing_model_input_names};

void frame::gateway(Call& call) {
  const demand::ViewingDimensions d = demand::viewing_dimensions(call);
  demand::CheckedViewingInputs v;
  demand::read_viewing_inputs(call, d, true, &v);
  const demand::ViewingInputs& in = v.in;
  const std::int32_t n = d.n_channels, h = d.n_households, m = d.n_markets;

  // Every market writes all of its n x h slab of the channel-by-household
  // outputs and its n x n x h block of taste_mixing_derivative. The m x h
  // outputs are left unwritten when there are no channels: they start at 0.
  const frame::Fill full = frame::Fill::written_in_full;
  double* channel_indicator = call.array({n, h, m}, full);
  double* channel_taste = call.array({n, h, m}, full);
  double* weighted_taste_1 = call.array({n, h, m}, full);
  double* weighted_taste_2 = call.array({n, h, m}, full);
  double* taste_total_1 = call.matrix(m, h);
  double* taste_total_2 = call.matrix(m, h);
  double* exp_viewing_utility_1 = call.matrix(m, h);
  double* exp_viewing_utility_2 = call.matrix(m, h);
  double* time_share_1 = call.array({n, h, m}, full);
  double* time_share_2 = call.array({n, h, m}, full);
  double* log_minutes_1 = call.array({n, h, m}, full);
  double* log_minutes_2 = call.array({n, h, m}, full);
  double* taste_mixing_derivative = call.array({n, n, h, m}, full);
  double* neg_log_cdf = call.array({n, h, m}, full);

  demand::viewing_utility_parts(
      channel_indicator, channel_taste, weighted_taste_1, weighted_taste_2, taste_total_1,
      taste_total_2, exp_viewing_utility_1, exp_viewing_utility_2, time_share_1,
      time_share_2, log_minutes_1, log_minutes_2, taste_mixing_derivative, neg_log_cdf,
      in.channel_attribute_coef, in.normal_taste_weight, in.channel_threshold,
      in.draw_mixing_matrix, in.household_attributes, in.threshold_draw, in.normal_draw,
      in.market_channel_weight, in.year_channel_weight, in.attribute_index_a,
      in.attribute_index_b, in.market_year, in.utility_scale, n, h, m);
}
