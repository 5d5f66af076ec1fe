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
  const earnings::ProfitDims d = earnings::profit_dims(call);  // rows of inputs 7, 9, 11
  // The channel utilities, inputs 8 and 10, are expected with one row per population row and one
  // column per channel, the transpose of the layout that single_earnings asks for.
  const earnings::MenuInputs in =
      earnings::read_menu_inputs(call, d, earnings::UtilityLayout::rows_by_channels);
  const earnings::CommonInputs& c = in.common;

  // Must follow the reading of the inputs, since n_bundles is known only from there.
  const earnings::MenuOutputs out = earnings::create_menu_outputs(call, d, in.n_bundles);

  earnings::menu_earnings(
      out.leading.neg_chosen_profit, out.leading.profit_by_firm, out.shares_a, out.shares_b,
      out.channel_fee_revenue, c.chosen_firm, c.firm_prices[0], c.firm_prices[1],
      c.firm_prices[2], c.firm_prices[3], c.carriage, c.price_coef_a, c.channel_utility_a,
      c.price_coef_b, c.channel_utility_b, c.channel_fees, c.outer_scale,
      c.population_weights, c.fee_revenue_switch, c.firm_constants, c.outside_term,
      in.bundle_channels, in.bundle_attributes, d.n_channels, d.n_rows_a, d.n_rows_b,
      in.n_bundles);
}
