// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   menu_earnings_presummed(chosen_firm, p1, p2, p3, p4, carriage, price_coef_a, ~,
//                           price_coef_b, ~, channel_fees, outer_scale, ~,
//                           population_weights, fee_revenue_switch, firm_constants,
//                           outside_term, bundle_channels, bundle_attributes, ~,
//                           Wa1, Wa2, Wa3, Qa1, Qa2, Qa3, ~, Wb1, Wb2, Wb3, Qb1, Qb2, Qb3)
#include "common/gateway.hpp"
#include "common/market.hpp"
#include "earnings/menu_earnings_presummed.hpp"
#include "earnings/profit_gateway.hpp"

// Produces the same five outputs as menu_earnings, but takes sums and probabilities within bundles
// as inputs instead of channel utilities. The shared steps run in the same order: sizes, common
// and bundle inputs, outputs, kernel. The extra tables are read between the bundle inputs and the
// outputs, because their expected sizes depend on n_bundles. Each table is held as a pointer in an
// array indexed by slot 0 to 2, one set per population.
const frame::ModuleInfo frame::module_info = {
    "menu_earnings_presummed",
    5,
    {"chosen_firm", "firm_prices_1", "firm_prices_2", "firm_prices_3", "firm_prices_4",
     "carriage", "price_coef_a", nullptr, "price_coef_b", nullptr, "channel_fees",
     "outer_scale", nullptr, "population_weights", "fee_revenue_switch", "firm_constants",
     "outside_term", "bundle_channels", "bundle_attributes", nullptr,
     "within_sum_a_1", "within_sum_a_2", "within_sum_a_3",
     "within_prob_a_1", "within_prob_a_2", "within_prob_a_3", nullptr,
     "within_sum_b_1", "within_sum_b_2", "within_sum_b_3",
     "within_prob_b_1", "within_prob_b_2", "within_prob_b_3"}};

void frame::gateway(Call& call) {
  earnings::PresummedInputs in;
  earnings::profit_dims(call, in);  // rows of inputs 7, 9, 11
  earnings::read_menu_inputs(call, earnings::UtilityLayout::not_read, in);
  // Within sums and probabilities by slot: inputs 21..26 for population A,
  // 28..33 for population B.
  for (int s = 0; s < market::kSlots; ++s)
    in.within_sum_a[s] = call.values(21 + s, in.n_rows_a, "one per row of population A");
  for (int s = 0; s < market::kSlots; ++s)
    in.within_prob_a[s] = call.values(24 + s, std::int64_t{in.n_rows_a} * in.n_bundles,
                                      "n_rows_a x n_bundles");
  for (int s = 0; s < market::kSlots; ++s)
    in.within_sum_b[s] = call.values(28 + s, in.n_rows_b, "one per row of population B");
  for (int s = 0; s < market::kSlots; ++s)
    in.within_prob_b[s] = call.values(31 + s, std::int64_t{in.n_rows_b} * in.n_bundles,
                                      "n_rows_b x n_bundles");

  const earnings::ProfitOutputs out =
      earnings::create_menu_outputs(call, in, /*channel_weights=*/false);
  earnings::menu_earnings_presummed(in, out);
}
