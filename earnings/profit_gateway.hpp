// Gateway side of the distributor-profit modules: their dimensions, the
// common inputs 1 to 17 with their checks, the regime test, and the common
// outputs with their creation forms. Used only by the gateways in modules/,
// which fill the routines' input and output structs (ProfitInputs and
// ProfitOutputs in earnings/profit_common.hpp, and each module's own) once.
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
// regime_test, and when it fails no further check; read_common_inputs (the
// bundle-menu modules: read_menu_inputs) and its own inputs; plan_memory
// with the extents of all its outputs and the bytes of its routine's work
// arrays (a regime module that computes nothing plans its outputs alone);
// create_leading_outputs, its share (and purchase) outputs,
// create_channel_fee_revenue; the compute routine.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/gateway.hpp"
#include "common/market.hpp"
#include "earnings/menu_profit.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

// The dimensions of `in`: the rows of inputs 7, 9 and 11.
inline void profit_dims(frame::Call& call, ProfitInputs& in) {
  in.n_rows_a = call.rows(7);
  in.n_rows_b = call.rows(9);
  in.n_channels = call.rows(11);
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

// How a module uses the common input slots, one named form per module.
struct CommonInputSpec {
  std::int64_t prices_per_firm = 0;  // values each of inputs 2..5 must hold
  const char* prices_what = "";      // what they hold, for messages
  UtilityLayout channel_utility = UtilityLayout::rows_by_channels;  // inputs 8 and 10
  int firm_constants_input = 16;     // 16, or 13 in pick_earnings
  bool reads_outside_term = true;    // input 17 is outside_term (not in pick_earnings)

  static CommonInputSpec single_bundle() {
    CommonInputSpec spec;
    spec.prices_per_firm = 1;
    spec.prices_what = "the price of the firm's bundle";
    spec.channel_utility = UtilityLayout::channels_by_rows;
    return spec;
  }
  // menu_earnings (channel_utility read) and menu_earnings_presummed (not read).
  static CommonInputSpec menu(UtilityLayout channel_utility) {
    CommonInputSpec spec;
    spec.prices_per_firm = 6;
    spec.prices_what = "the prices of 5 bundle attributes, then the base price";
    spec.channel_utility = channel_utility;
    return spec;
  }
  static CommonInputSpec pick() {
    CommonInputSpec spec;
    spec.prices_per_firm = 2;
    spec.prices_what = "2: pick_price, then carried_price";
    spec.firm_constants_input = 13;
    spec.reads_outside_term = false;
    return spec;
  }
  static CommonInputSpec itemized(std::int32_t n_channels) {
    CommonInputSpec spec;
    spec.prices_per_firm = std::int64_t{n_channels} + 1;
    spec.prices_what = "n_channels + 1: the price of each channel, then base_price";
    return spec;
  }
};

// Checks and unpacks the common inputs in call order into `in`, whose
// dimensions profit_dims has set.
inline void read_common_inputs(frame::Call& call, const CommonInputSpec& spec,
                               ProfitInputs& in) {
  const std::int64_t channels = in.n_channels;
  in.chosen_firm = call.integer(1, 1, market::kFirms, "the chosen firm");
  for (int f = 0; f < market::kFirms; ++f)
    in.firm_prices[f] = call.values(2 + f, spec.prices_per_firm, spec.prices_what);
  in.carriage = call.values(6, 4 * channels, "n_channels x 4");
  in.price_coef_a = call.values(7, in.n_rows_a, "one per row of population A");
  const bool channel_first = spec.channel_utility == UtilityLayout::channels_by_rows;
  if (spec.channel_utility != UtilityLayout::not_read)
    in.channel_utility_a = call.values(8, std::int64_t{in.n_rows_a} * channels,
                                       channel_first ? "n_channels x n_rows_a"
                                                     : "n_rows_a x n_channels");
  in.price_coef_b = call.values(9, in.n_rows_b, "one per row of population B");
  if (spec.channel_utility != UtilityLayout::not_read)
    in.channel_utility_b = call.values(10, std::int64_t{in.n_rows_b} * channels,
                                       channel_first ? "n_channels x n_rows_b"
                                                     : "n_rows_b x n_channels");
  in.channel_fees = call.values(11, 4 * channels, "n_channels x 4");
  in.outer_scale = call.scalar(12);
  if (spec.firm_constants_input == 13)
    in.firm_constants = call.values(13, market::kFirms, "one per firm");
  in.population_weights = call.values(14, 2, "the weights of populations A and B");
  in.fee_revenue_switch = call.scalar(15);
  if (spec.firm_constants_input == 16)
    in.firm_constants = call.values(16, market::kFirms, "one per firm");
  if (spec.reads_outside_term)
    in.outside_term = call.values(17, std::max(in.n_rows_a, in.n_rows_b),
                                  "one per row number of either population, "
                                  "max(n_rows_a, n_rows_b)");
}

// Outputs 1 (1 x 1, created holding 0.0) and 2 (4 x 1).
inline void create_leading_outputs(frame::Call& call, ProfitOutputs& out) {
  out.neg_chosen_profit = call.scalar_output(0.0);
  out.profit_by_firm = call.matrix(market::kFirms, 1);
}

// channel_fee_revenue: n_channels x 1, the last output.
inline void create_channel_fee_revenue(frame::Call& call, const ProfitInputs& in,
                                       ProfitOutputs& out) {
  out.channel_fee_revenue = call.matrix(in.n_channels, 1);
}

// The bundle-menu modules (menu_earnings, menu_earnings_presummed): inputs
// 18 bundle_channels (n_bundles x n_channels, its row count is n_bundles) and
// 19 bundle_attributes (n_bundles x 5), after the common inputs. Called right
// after profit_dims: n_bundles is taken with the other dimensions, before
// any value is checked.
inline void read_menu_inputs(frame::Call& call, UtilityLayout channel_utility,
                             MenuInputs& in) {
  in.n_bundles = call.rows(18);
  read_common_inputs(call, CommonInputSpec::menu(channel_utility), in);
  in.bundle_channels = call.values(18, std::int64_t{in.n_bundles} * in.n_channels,
                                   "n_bundles x n_channels");
  in.bundle_attributes = call.values(19, 5 * std::int64_t{in.n_bundles}, "n_bundles x 5");
}

// The memory plan and outputs of a bundle-menu module: outputs 1, 2, the
// shares n_rows x n_bundles x 3 (3, 4) and channel_fee_revenue (5). Work of
// the routine, at its peak: the bundle prices and margins, the firm choices
// pi(i, s) of one population and the channel weights of menu_earnings'
// within-firm terms, or the row profits and, with fee revenue on, the row
// fee payments of the larger population.
inline ProfitOutputs create_menu_outputs(frame::Call& call, const MenuInputs& in,
                                         bool channel_weights) {
  const std::int64_t rows = std::max(in.n_rows_a, in.n_rows_b);
  const std::int64_t channels = in.n_channels, bundles = in.n_bundles;
  const bool fees_on = fee_revenue_on(in.fee_revenue_switch);
  const std::int64_t shares_work =
      rows * market::kSlots + (channel_weights ? market::kSlots * bundles * channels : 0);
  const std::int64_t profit_work = rows * market::kSlots + (fees_on ? rows * channels : 0);
  call.plan_memory({{1, 1},
                    {market::kFirms, 1},
                    {in.n_rows_a, bundles, 3},
                    {in.n_rows_b, bundles, 3},
                    {channels, 1}},
                   (2 * bundles * market::kFirms + std::max(shares_work, profit_work)) * 8);
  ProfitOutputs out;
  create_leading_outputs(call, out);
  // Both menu routines write every share of every row, bundle and slot.
  out.shares_a = call.array({in.n_rows_a, bundles, 3}, frame::Fill::written_in_full);
  out.shares_b = call.array({in.n_rows_b, bundles, 3}, frame::Fill::written_in_full);
  create_channel_fee_revenue(call, in, out);
  return out;
}

}  // namespace earnings
