// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   single_earnings(chosen_firm, p1, p2, p3, p4, carriage, price_coef_a,
//                   channel_utility_a, price_coef_b, channel_utility_b,
//                   channel_fees, outer_scale, regime_code, population_weights,
//                   fee_revenue_switch, firm_constants, outside_term)
#include "common/gateway.hpp"
#include "earnings/profit_gateway.hpp"
#include "earnings/single_earnings.hpp"

// Computes profits, shares and channel fee revenue when each firm sells a single bundle, but only
// if the regime code selects that case. The regime is tested before the remaining inputs are read,
// and the five outputs are created either way with the same shapes. Under another regime the
// gateway stops there, without calling the kernel.
const frame::ModuleInfo frame::module_info = {
    "single_earnings",
    5,
    {"chosen_firm", "firm_price_1", "firm_price_2", "firm_price_3", "firm_price_4",
     "carriage", "price_coef_a", "channel_utility_a", "price_coef_b",
     "channel_utility_b", "channel_fees", "outer_scale", "regime_code",
     "population_weights", "fee_revenue_switch", "firm_constants", "outside_term"}};

void frame::gateway(Call& call) {
  const earnings::ProfitDims d = earnings::profit_dims(call);  // rows of inputs 7, 9, 11
  const bool computes = earnings::regime_test(call, earnings::kSingleBundleRegime);
  // Filled only when the regime matches. The early return further down keeps an unfilled struct
  // from reaching the kernel, so no use of it may move above that return.
  earnings::CommonInputs in;
  // Each firm has one price here, and the utilities are laid out with channels as rows. The 16 is
  // the input number of firm_constants, which differs between the gateways that share this reader.
  if (computes)
    in = earnings::read_common_inputs(
        call, d, {1, "the price of the firm's bundle",
                  earnings::UtilityLayout::channels_by_rows, 16, true});

  const earnings::LeadingOutputs out = earnings::create_leading_outputs(call);
  double* shares_a = call.matrix(d.n_rows_a, 3);
  double* shares_b = call.matrix(d.n_rows_b, 3);
  double* channel_fee_revenue = earnings::create_channel_fee_revenue(call, d);
  // The return stands after the creation of the outputs so that a caller under another regime
  // still receives all five with their usual sizes.
  if (!computes) return;

  earnings::single_earnings(
      out.neg_chosen_profit, out.profit_by_firm, shares_a, shares_b, channel_fee_revenue,
      in.chosen_firm, in.firm_prices[0], in.firm_prices[1], in.firm_prices[2],
      in.firm_prices[3], in.carriage, in.price_coef_a, in.channel_utility_a,
      in.price_coef_b, in.channel_utility_b, in.channel_fees, in.outer_scale,
      in.population_weights, in.fee_revenue_switch, in.firm_constants, in.outside_term,
      d.n_channels, d.n_rows_a, d.n_rows_b);
}
