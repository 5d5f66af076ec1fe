// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   menu_earnings(chosen_firm, p1, p2, p3, p4, carriage, price_coef_a,
//                 channel_utility_a, price_coef_b, channel_utility_b, channel_fees,
//                 outer_scale, ~, population_weights, fee_revenue_switch,
//                 firm_constants, outside_term, bundle_channels, bundle_attributes)
#include "common/gateway.hpp"
#include "earnings/menu_earnings.hpp"
#include "earnings/profit_gateway.hpp"

// Computes profits, shares and channel fee revenue for two populations, A and B, that choose from
// menus of bundles. Sizes come first, because they are what the inputs are checked against;
// reading the inputs then yields the number of bundles, which in turn sizes the outputs. A name's
// place in the table is its input number, and the nullptr in place 13 marks an input that is not
// used.
const frame::ModuleInfo frame::module_info = {
    "menu_earnings",
    5,
    {"chosen_firm", "firm_prices_1", "firm_prices_2", "firm_prices_3", "firm_prices_4",
     "carriage", "price_coef_a", "channel_utility_a", "price_coef_b",
     "channel_utility_b", "channel_fees", "outer_scale", nullptr, "population_weights",
     "fee_revenue_switch", "firm_constants", "outside_term", "bundle_channels",
     "bundle_attributes"}};

void frame::gateway(Call& call) {
  earnings::MenuInputs in;
  earnings::profit_dims(call, in);  // rows of inputs 7, 9, 11
  earnings::read_menu_inputs(call, earnings::UtilityLayout::rows_by_channels, in);

  const earnings::ProfitOutputs out =
      earnings::create_menu_outputs(call, in, /*channel_weights=*/true);
  earnings::menu_earnings(in, out);
}
