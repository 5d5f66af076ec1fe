// [dx1, dx2, ds1, ds2, dx0] = viewing_utility_deriv(<17 viewing inputs>,
//     kind, row, col, <14 outputs of viewing_utility_parts>)
#include <limits>

#include "common/gateway.hpp"
#include "demand/viewing_gateway.hpp"
#include "demand/viewing_utility_deriv.hpp"

// Differentiates the viewing model with respect to one parameter, chosen by a kind, a row and a
// column. It reuses the intermediate results of viewing_utility_parts, so that module must run
// first on the same model inputs: its output k is input 20 + k here, from 21 to 34. After the
// dimensions and model inputs, the selector is checked, because it decides which of the large
// intermediate tables are read. The kernel then fills derivatives with the shapes of the five
// viewing_utility outputs.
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
  // The full 32-bit range lets an integer through without a range complaint, either because any
  // value is allowed or because a later check gives a clearer message.
  constexpr std::int32_t any_lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t any_hi = std::numeric_limits<std::int32_t>::max();
  const demand::ViewingDimensions d = demand::viewing_dimensions(call);
  demand::CheckedViewingInputs v;
  demand::read_viewing_inputs(call, d, false, &v);
  const demand::ViewingInputs& in = v.in;
  const std::int32_t n = d.n_channels, h = d.n_households, m = d.n_markets;

  // The selector: kind 1 names two channels, kind 2 a channel (any row: one
  // outside the channels selects none) and an attribute, kind 3 a channel.
  const std::int32_t kind = call.integer(18, any_lo, any_hi, "parameter_kind");
  // The check has to come before the cast to the enumeration, since the branches below assume one
  // of the three kinds.
  if (kind < 1 || kind > 3)
    call.fail_input(18, Reason::badValue,
                    "gives %d, but must be 1 (draw_mixing_matrix), 2 "
                    "(channel_attribute_coef) or 3 (normal_taste_weight)",
                    kind);
  const ViewingParameter parameter = static_cast<ViewingParameter>(kind);
  // Under kind 3 the column is never read and stays 0, so the kernel receives -1 for it.
  std::int32_t row = 0, col = 0;
  if (parameter == ViewingParameter::draw_mixing) {
    row = call.integer(19, 1, n, "parameter_row (a channel, under kind 1)");
    col = call.integer(20, 1, n, "parameter_col (a channel, under kind 1)");
  } else {
    // No range check on the row for kinds 2 and 3: a value outside the channels is legal and is
    // mapped to "no channel" in the kernel call.
    row = call.integer(19, any_lo, any_hi, "parameter_row");
    if (parameter == ViewingParameter::attribute_coef)
      col = call.integer(20, 1, demand::n_attributes, "parameter_col (an attribute, under kind 2)");
  }

  const char* slab = "n_channels x n_households x n_markets";
  const char* table = "n_markets x n_households";
  // Inputs 27 and 28, the exponentiated utilities among the parts, are skipped: the derivatives do
  // not use them, and the name table marks them unused.
  const double* channel_indicator = call.values(21, d.cells(), slab);
  const double* channel_taste = call.values(22, d.cells(), slab);
  const double* weighted_taste_1 = call.values(23, d.cells(), slab);
  const double* weighted_taste_2 = call.values(24, d.cells(), slab);
  const double* taste_total_1 = call.values(25, d.household_values(), table);
  const double* taste_total_2 = call.values(26, d.household_values(), table);
  const double* time_share_1 = call.values(29, d.cells(), slab);
  const double* time_share_2 = call.values(30, d.cells(), slab);
  const double* log_minutes_1 = call.values(31, d.cells(), slab);
  const double* log_minutes_2 = call.values(32, d.cells(), slab);
  // This table is n_channels times larger than the others and matters only for kind 1. For other
  // kinds the pointer is null and input 33 is not checked, so the caller need not supply it at
  // full size.
  const double* taste_mixing_derivative =
      parameter == ViewingParameter::draw_mixing
          ? call.values(33, d.cells() * n, "n_channels x n_channels x n_households x n_markets")
          : nullptr;
  // Needed only for kind 3; the kernel gets null under the other two kinds.
  const double* neg_log_cdf =
      parameter == ViewingParameter::taste_weight ? call.values(34, d.cells(), slab) : nullptr;

  double* exponent_derivative_1 = call.matrix(m, h);
  double* exponent_derivative_2 = call.matrix(m, h);
  double* time_share_derivative_1 = call.array({n, h, m});
  double* time_share_derivative_2 = call.array({n, h, m});
  double* exponent_derivative_base = call.matrix(m, h);

  // Channel and attribute numbers change from 1-based to 0-based here. With 5 channels, row 3
  // becomes 2, while rows 0 and 9 both become -1, which selects no channel. Testing the range
  // before subtracting also avoids overflow when the row is the smallest 32-bit integer.
  demand::viewing_utility_deriv(
      exponent_derivative_1, exponent_derivative_2, time_share_derivative_1,
      time_share_derivative_2, exponent_derivative_base, in.household_attributes,
      in.market_channel_weight, in.year_channel_weight, in.attribute_index_a,
      in.attribute_index_b, in.market_year, parameter, row >= 1 && row <= n ? row - 1 : -1,
      col - 1, channel_indicator,
      channel_taste, weighted_taste_1, weighted_taste_2, taste_total_1, taste_total_2,
      time_share_1, time_share_2, log_minutes_1, log_minutes_2, taste_mixing_derivative,
      neg_log_cdf, n, h, m);
}
