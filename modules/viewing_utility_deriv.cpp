// [dx1, dx2, ds1, ds2, dx0] = viewing_utility_deriv(<17 viewing inputs>,
//     kind, row, col, <14 outputs of viewing_utility_parts>)
#include <limits>

#include "common/gateway.hpp"
#include "demand/viewing_gateway.hpp"
#include "demand/viewing_utility_deriv.hpp"

// Differentiates the viewing utilities and time shares with respect to one model parameter,
// reusing intermediate results the caller already holds. The gateway reads the model inputs,
// decodes kind, row and column into a zero-based selector, gathers the parts that kind needs, and
// hands all of it to the routine. Input 20 + i is output i of viewing_utility_parts, so the order
// of these names must follow that module's output order.
const frame::ModuleInfo frame::module_info = {
    "viewing_utility_deriv",
    5,
    {"channel_attribute_coef", "household_template", nullptr, nullptr, nullptr,
     "household_attributes", nullptr, nullptr, nullptr, nullptr, "market_channel_weight",
     "year_channel_weight", nullptr, "attribute_index_a", "attribute_index_b",
     "market_year", nullptr, "parameter_kind", "parameter_row", "parameter_col",
     "channel_indicator", "channel_taste", "weighted_taste_1", "weighted_taste_2",
     "taste_total_1", "taste_total_2", nullptr, nullptr, "time_share_1", "time_share_2",
     "log_minutes_1", "log_minutes_2", "taste_mixing_derivative", "neg_log_cdf"}};

void frame::gateway(Call& call) {
  using demand::ViewingParameter;
  // The full 32-bit range lets a selector value through where being out of range has a meaning or
  // gets its own error message below.
  constexpr std::int32_t any_lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t any_hi = std::numeric_limits<std::int32_t>::max();
  const demand::ViewingDimensions d = demand::viewing_dimensions(call);
  demand::CheckedViewingInputs v;
  demand::read_viewing_inputs(call, d, false, &v);
  const std::int32_t n = d.n_channels, h = d.n_households, m = d.n_markets;

  // The selector: kind 1 names two channels, kind 2 a channel (any row: one
  // outside the channels selects none) and an attribute, kind 3 a channel.
  const std::int32_t kind = call.integer(18, any_lo, any_hi, "parameter_kind");
  // This must come before the cast: the branches below assume one of the three named kinds, and
  // any other number would match none of them.
  if (kind < 1 || kind > 3)
    call.fail_input(18, Reason::badValue,
                    "gives %d, but must be 1 (draw_mixing_matrix), 2 "
                    "(channel_attribute_coef) or 3 (normal_taste_weight)",
                    kind);
  const ViewingParameter parameter = static_cast<ViewingParameter>(kind);
  // Zero means "not given" for the one-based column: kind 3 never reads input 20, so its selector
  // column becomes -1. With 5 channels, kind 2 with row 7 and column 3 becomes row -1 and column
  // 2.
  std::int32_t row = 0, col = 0;
  // Both indices name channels here, so each must lie in 1..n; no "selects none" row is accepted
  // as it is for the other kinds.
  if (parameter == ViewingParameter::draw_mixing) {
    row = call.integer(19, 1, n, "parameter_row (a channel, under kind 1)");
    col = call.integer(20, 1, n, "parameter_col (a channel, under kind 1)");
  } else {
    row = call.integer(19, any_lo, any_hi, "parameter_row");
    if (parameter == ViewingParameter::attribute_coef)
      col = call.integer(20, 1, demand::n_attributes, "parameter_col (an attribute, under kind 2)");
  }

  const char* slab = "n_channels x n_households x n_markets";
  const char* table = "n_markets x n_households";
  demand::ViewingParts parts;
  parts.channel_indicator = call.values(21, d.cells(), slab);
  parts.channel_taste = call.values(22, d.cells(), slab);
  parts.weighted_taste_1 = call.values(23, d.cells(), slab);
  parts.weighted_taste_2 = call.values(24, d.cells(), slab);
  parts.taste_total_1 = call.values(25, d.household_values(), table);
  parts.taste_total_2 = call.values(26, d.household_values(), table);
  // Inputs 27 and 28, the two exponentiated utilities among the parts, are skipped, which is why
  // the numbering jumps from 26 to 29.
  parts.time_share_1 = call.values(29, d.cells(), slab);
  parts.time_share_2 = call.values(30, d.cells(), slab);
  parts.log_minutes_1 = call.values(31, d.cells(), slab);
  parts.log_minutes_2 = call.values(32, d.cells(), slab);
  // This is the largest part, n times the size of a slab, so it is requested only for the kind
  // that uses it. For other kinds the caller may leave input 33 unfilled.
  if (parameter == ViewingParameter::draw_mixing)
    parts.taste_mixing_derivative =
        call.values(33, d.cells() * n, "n_channels x n_channels x n_households x n_markets");
  if (parameter == ViewingParameter::taste_weight)
    parts.neg_log_cdf = call.values(34, d.cells(), slab);

  // Its scratch is a few channel vectors per thread.
  call.plan_memory({{m, h}, {m, h}, {n, h, m}, {n, h, m}, {m, h}});
  // These outputs are created without written_in_full, so they start at 0 and elements the routine
  // leaves alone stay 0.
  demand::ViewingDerivOutputs out;
  out.exponent_derivative_1 = call.matrix(m, h);
  out.exponent_derivative_2 = call.matrix(m, h);
  out.time_share_derivative_1 = call.array({n, h, m});
  out.time_share_derivative_2 = call.array({n, h, m});
  out.exponent_derivative_base = call.matrix(m, h);

  // r and k 0-based; under kinds 2 and 3 a row outside the channels is -1.
  const demand::ViewingSelector selector{parameter, row >= 1 && row <= n ? row - 1 : -1,
                                         col - 1};
  demand::viewing_utility_deriv(v.in, selector, parts, out);
}
