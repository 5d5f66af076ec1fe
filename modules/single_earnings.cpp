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
  earnings::ProfitInputs in;
  earnings::profit_dims(call, in);  // rows of inputs 7, 9, 11
  const bool computes = earnings::regime_test(call, earnings::kSingleBundleRegime);
  if (computes)
    earnings::read_common_inputs(call, earnings::CommonInputSpec::single_bundle(), in);

  // Work: none of the size of an input or output (three padded carriage
  // columns, blocks of exponents on the stack).
  call.plan_memory({{1, 1}, {4, 1}, {in.n_rows_a, 3}, {in.n_rows_b, 3}, {in.n_channels, 1}});
  earnings::ProfitOutputs out;
  earnings::create_leading_outputs(call, out);
  out.shares_a = call.matrix(in.n_rows_a, 3);
  out.shares_b = call.matrix(in.n_rows_b, 3);
  earnings::create_channel_fee_revenue(call, in, out);
  if (!computes) return;

  earnings::single_earnings(in, out);
}
