// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   menu_earnings(chosen_firm, p1, p2, p3, p4, carriage, price_coef_a,
//                 channel_utility_a, price_coef_b, channel_utility_b, channel_fees,
//                 outer_scale, ~, population_weights, fee_revenue_switch,
//                 firm_constants, outside_term, bundle_channels, bundle_attributes)
#include "common/gateway.hpp"
#include "earnings/menu_earnings.hpp"
#include "earnings/profit_gateway.hpp"

const frame::ModuleInfo frame::module_info = {
    "menu_earnings",
    5,
    {"chosen_firm", "firm_prices_1", "firm_prices_2", "firm_prices_3", "firm_prices_4",
     "carriage", "price_coef_a", "channel_utility_a", "price_coef_b",
     "channel_utility_b", "channel_fees", "outer_scale", nullptr, "population_weights",
     "fee_revenue_switch", "firm_constants", "outside_term", "bundle_channels",
     "bundle_attributes"}};

void frame::gateway(Call& call) {
  const earnings::ProfitDims d = earnings::profit_dims(call);  // rows of inputs 7, 9, 11
  const std::int32_t n_bundles = call.rows(18);
  const earnings::CommonInputs in = earnings::read_common_inputs(
      call, d, {6, "the prices of 5 bundle attributes, then the base price",
                earnings::UtilityLayout::rows_by_channels, 16, true});
  const double* bundle_channels =
      call.values(18, std::int64_t{n_bundles} * d.n_channels, "n_bundles x n_channels");
  const double* bundle_attributes =
      call.values(19, 5 * std::int64_t{n_bundles}, "n_bundles x 5");

  const earnings::LeadingOutputs out = earnings::create_leading_outputs(call);
  double* shares_a = call.array({d.n_rows_a, n_bundles, 3});
  double* shares_b = call.array({d.n_rows_b, n_bundles, 3});
  double* channel_fee_revenue = earnings::create_channel_fee_revenue(call, d);

  earnings::menu_earnings(
      out.neg_chosen_profit, out.profit_by_firm, shares_a, shares_b, channel_fee_revenue,
      in.chosen_firm, in.firm_prices[0], in.firm_prices[1], in.firm_prices[2],
      in.firm_prices[3], in.carriage, in.price_coef_a, in.channel_utility_a,
      in.price_coef_b, in.channel_utility_b, in.channel_fees, in.outer_scale,
      in.population_weights, in.fee_revenue_switch, in.firm_constants, in.outside_term,
      bundle_channels, bundle_attributes, d.n_channels, d.n_rows_a, d.n_rows_b, n_bundles);
}
