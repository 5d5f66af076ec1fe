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
  earnings::ItemizedInputs in;
  earnings::profit_dims(call, in);  // rows of inputs 7, 9, 11
  const bool computes = earnings::regime_test(call, earnings::kItemizedRegime);
  if (computes) {
    earnings::read_common_inputs(call, earnings::CommonInputSpec::itemized(in.n_channels), in);
    in.focal_channel = call.integer(18, 1, in.n_channels, "the focal channel");
  }

  // Work, when it computes: the row profits and, with fee revenue on, the
  // row fee payments of both populations.
  const std::int64_t rows = std::int64_t{in.n_rows_a} + in.n_rows_b;
  const bool fees_on = earnings::fee_revenue_on(in.fee_revenue_switch) && in.n_channels >= 1;
  const std::int64_t work = computes ? rows * (3 + (fees_on ? in.n_channels : 0)) * 8 : 0;
  call.plan_memory({{1, 1},
                    {4, 1},
                    {in.n_rows_a, 3, 2},
                    {in.n_rows_b, 3, 2},
                    {in.n_rows_a, in.n_channels, 3},
                    {in.n_rows_b, in.n_channels, 3},
                    {in.n_channels, 1}},
                   work);
  earnings::ItemizedOutputs out;
  earnings::create_leading_outputs(call, out);
  out.shares_a = call.array({in.n_rows_a, 3, 2});
  out.shares_b = call.array({in.n_rows_b, 3, 2});
  out.purchase_a = call.array({in.n_rows_a, in.n_channels, 3});
  out.purchase_b = call.array({in.n_rows_b, in.n_channels, 3});
  earnings::create_channel_fee_revenue(call, in, out);
  if (!computes) return;

  earnings::itemized_earnings_focal(in, out);
}
