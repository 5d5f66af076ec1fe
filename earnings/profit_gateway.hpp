// Gateway side of the distributor-profit modules: their dimensions, the
// common inputs 1 to 17 with their checks, the regime test, and the common
// outputs with their creation forms. Used only by the gateways in modules/;
// compute routines see plain views (earnings/profit_common.hpp).
//
// Common inputs (module-specific inputs follow input 17):
//    1 chosen_firm         integer-valued, truncated, must give 1..4
//    2..5 firm_prices      of firms 1..4, values by regime (CommonInputSpec)
//    6 carriage            n_channels x 4
//    7 price_coef_a        n_rows_a (its row count is n_rows_a)
//    8 channel_utility_a   n_rows_a x n_channels, or channel-first, or not read
//    9 price_coef_b        n_rows_b (its row count is n_rows_b)
//   10 channel_utility_b   as input 8, population B
//   11 channel_fees        n_channels x 4 (its row count is n_channels)
//   12 outer_scale         scalar
//   13 regime_code         flag (read by regime_test), or firm_constants
//   14 population_weights  2 values
//   15 fee_revenue_switch  scalar flag
//   16 firm_constants      4 values (pick_earnings: pick_lists, its own)
//   17 outside_term        max(n_rows_a, n_rows_b) values (pick_earnings:
//                          pick_membership, its own)
//
// A gateway runs, in this order: profit_dims; for the regime modules
// regime_test, and when it fails no further check; read_common_inputs and
// its own inputs; create_leading_outputs, its share (and purchase) outputs,
// create_channel_fee_revenue; the compute routine. The bundle-menu modules
// do the same through read_menu_inputs and create_menu_outputs.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/gateway.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

struct ProfitDims {
  std::int32_t n_rows_a;    // rows of input 7
  std::int32_t n_rows_b;    // rows of input 9
  std::int32_t n_channels;  // rows of input 11
};

inline ProfitDims profit_dims(frame::Call& call) {
  return {call.rows(7), call.rows(9), call.rows(11)};
}

// Whether regime_code (input 13) is exactly `expected`. Only this input is
// checked before the decision: with another code the module computes nothing
// and checks no other input.
inline bool regime_test(frame::Call& call, double expected) {
  return regime_matches(call.scalar(13), expected);
}

enum class UtilityLayout {
  rows_by_channels,  // rows x n_channels, entry (i, k)
  channels_by_rows,  // n_channels x rows, entry (k, i) (single_earnings)
  not_read,          // menu_earnings_presummed
};

// How a module uses the common input slots.
struct CommonInputSpec {
  std::int64_t prices_per_firm;  // values each of inputs 2..5 must hold
  const char* prices_what;       // what they hold, for messages
  UtilityLayout channel_utility;  // inputs 8 and 10
  int firm_constants_input;       // 16, or 13 in pick_earnings
  bool reads_outside_term;        // input 17 is outside_term (not in pick_earnings)
};

struct CommonInputs {
  std::int32_t chosen_firm = 0;                // input 1, truncated, 1..4
  const double* firm_prices[kFirms] = {};      // inputs 2..5, firm f at [f - 1]
  const double* carriage = nullptr;            // n_channels x 4, input 6
  const double* price_coef_a = nullptr;        // n_rows_a, input 7
  const double* channel_utility_a = nullptr;   // input 8, nullptr when not read
  const double* price_coef_b = nullptr;        // n_rows_b, input 9
  const double* channel_utility_b = nullptr;   // input 10, nullptr when not read
  const double* channel_fees = nullptr;        // n_channels x 4, input 11
  double outer_scale = 0.0;                    // input 12
  const double* population_weights = nullptr;  // 2, input 14
  double fee_revenue_switch = 0.0;             // input 15
  const double* firm_constants = nullptr;      // 4, input 16 (13 in pick_earnings)
  const double* outside_term = nullptr;        // max(n_rows_a, n_rows_b), input 17
};

// Checks and unpacks the common inputs in call order.
inline CommonInputs read_common_inputs(frame::Call& call, const ProfitDims& d,
                                       const CommonInputSpec& spec) {
  CommonInputs in;
  const std::int64_t channels = d.n_channels;
  in.chosen_firm = call.integer(1, 1, kFirms, "the chosen firm");
  for (int f = 0; f < kFirms; ++f)
    in.firm_prices[f] = call.values(2 + f, spec.prices_per_firm, spec.prices_what);
  in.carriage = call.values(6, 4 * channels, "n_channels x 4");
  in.price_coef_a = call.values(7, d.n_rows_a, "one per row of population A");
  const bool channel_first = spec.channel_utility == UtilityLayout::channels_by_rows;
  if (spec.channel_utility != UtilityLayout::not_read)
    in.channel_utility_a = call.values(8, std::int64_t{d.n_rows_a} * channels,
                                       channel_first ? "n_channels x n_rows_a"
                                                     : "n_rows_a x n_channels");
  in.price_coef_b = call.values(9, d.n_rows_b, "one per row of population B");
  if (spec.channel_utility != UtilityLayout::not_read)
    in.channel_utility_b = call.values(10, std::int64_t{d.n_rows_b} * channels,
                                       channel_first ? "n_channels x n_rows_b"
                                                     : "n_rows_b x n_channels");
  in.channel_fees = call.values(11, 4 * channels, "n_channels x 4");
  in.outer_scale = call.scalar(12);
  if (spec.firm_constants_input == 13)
    in.firm_constants = call.values(13, kFirms, "one per firm");
  in.population_weights = call.values(14, 2, "the weights of populations A and B");
  in.fee_revenue_switch = call.scalar(15);
  if (spec.firm_constants_input == 16)
    in.firm_constants = call.values(16, kFirms, "one per firm");
  if (spec.reads_outside_term)
    in.outside_term = call.values(17, std::max(d.n_rows_a, d.n_rows_b),
                                  "one per row number of either population, "
                                  "max(n_rows_a, n_rows_b)");
  return in;
}

struct LeadingOutputs {
  double* neg_chosen_profit;  // 1 x 1, created holding 0.0, output 1
  double* profit_by_firm;     // 4 x 1, output 2
};

inline LeadingOutputs create_leading_outputs(frame::Call& call) {
  LeadingOutputs out;
  out.neg_chosen_profit = call.scalar_output(0.0);
  out.profit_by_firm = call.matrix(kFirms, 1);
  return out;
}

// channel_fee_revenue: n_channels x 1, the last output.
inline double* create_channel_fee_revenue(frame::Call& call, const ProfitDims& d) {
  return call.matrix(d.n_channels, 1);
}

// The bundle-menu modules (menu_earnings, menu_earnings_presummed): inputs
// 18 bundle_channels (n_bundles x n_channels, its row count is n_bundles) and
// 19 bundle_attributes (n_bundles x 5), after the common inputs, whose prices
// are the 5 attribute prices and the base price of each firm.
struct MenuInputs {
  std::int32_t n_bundles = 0;                // rows of input 18
  CommonInputs common;                       // inputs 1..17
  const double* bundle_channels = nullptr;   // n_bundles x n_channels, input 18
  const double* bundle_attributes = nullptr; // n_bundles x 5, input 19
};

// Called right after profit_dims: n_bundles is taken with the other
// dimensions, before any value is checked.
inline MenuInputs read_menu_inputs(frame::Call& call, const ProfitDims& d,
                                   UtilityLayout channel_utility) {
  MenuInputs in;
  in.n_bundles = call.rows(18);
  in.common = read_common_inputs(
      call, d, {6, "the prices of 5 bundle attributes, then the base price", channel_utility,
                16, true});
  in.bundle_channels = call.values(18, std::int64_t{in.n_bundles} * d.n_channels,
                                   "n_bundles x n_channels");
  in.bundle_attributes = call.values(19, 5 * std::int64_t{in.n_bundles}, "n_bundles x 5");
  return in;
}

struct MenuOutputs {
  LeadingOutputs leading;        // outputs 1 and 2
  double* shares_a;              // n_rows_a x n_bundles x 3, output 3
  double* shares_b;              // n_rows_b x n_bundles x 3, output 4
  double* channel_fee_revenue;   // n_channels x 1, output 5
};

inline MenuOutputs create_menu_outputs(frame::Call& call, const ProfitDims& d,
                                       std::int32_t n_bundles) {
  MenuOutputs out;
  out.leading = create_leading_outputs(call);
  out.shares_a = call.array({d.n_rows_a, n_bundles, 3});
  out.shares_b = call.array({d.n_rows_b, n_bundles, 3});
  out.channel_fee_revenue = create_channel_fee_revenue(call, d);
  return out;
}

}  // namespace earnings
