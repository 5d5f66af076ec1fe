// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, purchase_a,
//  purchase_b, channel_fee_revenue] =
//   itemized_earnings_focal(chosen_firm, prices_1, prices_2, prices_3, prices_4,
//                           carriage, price_coef_a, channel_utility_a,
//                           price_coef_b, channel_utility_b, channel_fees,
//                           outer_scale, regime_code, population_weights,
//                           fee_revenue_switch, firm_constants, outside_term,
//                           focal_channel)
#include "common/gateway.hpp"
#include "earnings/itemized_earnings_focal.hpp"
#include "earnings/profit_gateway.hpp"

// Gateway for the itemized regime with one focal channel. The dimensions are read first, because
// they size the outputs even when the regime code selects another module. The regime test then
// decides whether the remaining inputs are read at all and whether the compute routine runs.
// Outputs are created on both paths, so the caller gets the same shapes either way.
const frame::ModuleInfo frame::module_info = {
    "itemized_earnings_focal",
    7,
    {"chosen_firm", "firm_prices_1", "firm_prices_2", "firm_prices_3", "firm_prices_4",
     "carriage", "price_coef_a", "channel_utility_a", "price_coef_b",
     "channel_utility_b", "channel_fees", "outer_scale", "regime_code",
     "population_weights", "fee_revenue_switch", "firm_constants", "outside_term",
     "focal_channel"}};

void frame::gateway(Call& call) {
  const earnings::ProfitDims d = earnings::profit_dims(call);  // rows of inputs 7, 9, 11
  const bool computes = earnings::regime_test(call, earnings::kItemizedRegime);
  // Stays at its defaults, null pointers included, when the regime test fails; nothing may read it
  // before the early return below.
  earnings::CommonInputs in;
  std::int32_t focal_channel = 0;
  // Each firm's price input holds one more value than there are channels, so 20 channels need 21
  // prices. The sum is formed in 64 bits to keep the extra one from overflowing.
  if (computes) {
    in = earnings::read_common_inputs(
        call, d, {std::int64_t{d.n_channels} + 1,
                  "n_channels + 1: the price of each channel, then base_price",
                  earnings::UtilityLayout::rows_by_channels, 16, true});
    // 1-based, and bounded by the row count of channel_fees.
    focal_channel = call.integer(18, 1, d.n_channels, "the focal channel");
  }

  const earnings::LeadingOutputs out = earnings::create_leading_outputs(call);
  // No output number is passed, so the creation order must follow the documented output list:
  // shares, then purchases, then fee revenue last.
  double* shares_a = call.array({d.n_rows_a, 3, 2});
  double* shares_b = call.array({d.n_rows_b, 3, 2});
  double* purchase_a = call.array({d.n_rows_a, d.n_channels, 3});
  double* purchase_b = call.array({d.n_rows_b, d.n_channels, 3});
  double* channel_fee_revenue = earnings::create_channel_fee_revenue(call, d);
  // On another regime the outputs go back as created, with neg_chosen_profit at 0.0.
  if (!computes) return;

  earnings::itemized_earnings_focal(
      out.neg_chosen_profit, out.profit_by_firm, shares_a, shares_b, purchase_a, purchase_b,
      channel_fee_revenue, in.chosen_firm, in.firm_prices[0], in.firm_prices[1],
      in.firm_prices[2], in.firm_prices[3], in.carriage, in.price_coef_a,
      in.channel_utility_a, in.price_coef_b, in.channel_utility_b, in.channel_fees,
      in.outer_scale, in.population_weights, in.fee_revenue_switch, in.firm_constants,
      in.outside_term, focal_channel, d.n_channels, d.n_rows_a, d.n_rows_b);
}
