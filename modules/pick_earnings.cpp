// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   pick_earnings(chosen_firm, prices_1, prices_2, prices_3, prices_4, carriage,
//                 price_coef_a, channel_utility_a, price_coef_b,
//                 channel_utility_b, channel_fees, outer_scale, firm_constants,
//                 population_weights, fee_revenue_switch, pick_lists,
//                 pick_membership)
#include <vector>

#include "common/gateway.hpp"
#include "common/market.hpp"
#include "earnings/pick_earnings.hpp"
#include "earnings/profit_gateway.hpp"

const frame::ModuleInfo frame::module_info = {
    "pick_earnings",
    5,
    {"chosen_firm", "firm_prices_1", "firm_prices_2", "firm_prices_3", "firm_prices_4",
     "carriage", "price_coef_a", "channel_utility_a", "price_coef_b",
     "channel_utility_b", "channel_fees", "outer_scale", "firm_constants",
     "population_weights", "fee_revenue_switch", "pick_lists", "pick_membership"}};

namespace {

// pick_lists (input 16), n_rows_a x 15 x 4, truncated to channel numbers and
// stored row by row: the 15 channels of row r at firm f at (4 r + f - 1) 15.
// Only the entries that a population reads are checked: firm 1's and firms
// 3 and 4's for every row of A, firm 2's for the rows of B (firm 2 serves
// only B); the others are never read and stay 0.
std::vector<std::int32_t> read_pick_lists(frame::Call& call, const earnings::PickInputs& in) {
  const std::int64_t rows = in.n_rows_a;
  const std::int64_t rows_read[market::kFirms] = {rows, in.n_rows_b, rows, rows};
  const std::vector<std::int32_t> lists = call.integer_slabs(
      16, {rows, earnings::kPickSize, market::kFirms}, rows_read, 1, in.n_channels,
      {"row", "pick", "firm"}, "channel", "n_rows_a x 15 x 4 channel numbers");
  // (r, k, f) as the caller lays it out -> (r, f, k), a row's picks together.
  std::vector<std::int32_t> index(lists.size());
  for (std::int64_t r = 0; r < rows; ++r)
    for (int f = 0; f < market::kFirms; ++f)
      for (int k = 0; k < earnings::kPickSize; ++k)
        index[static_cast<std::size_t>((r * market::kFirms + f) * earnings::kPickSize + k)] =
            lists[static_cast<std::size_t>(r + rows * (k + earnings::kPickSize * f))];
  return index;
}

}  // namespace

void frame::gateway(Call& call) {
  earnings::PickInputs in;
  earnings::profit_dims(call, in);  // rows of inputs 7, 9, 11
  earnings::read_common_inputs(call, earnings::CommonInputSpec::pick(), in);
  if (in.n_rows_b > in.n_rows_a)
    call.fail_input(9, Reason::indexOutOfRange,
                    "population B has %d rows, but its rows read pick_lists and "
                    "pick_membership, which have n_rows_a = %d rows",
                    in.n_rows_b, in.n_rows_a);
  const std::vector<std::int32_t> pick_index = read_pick_lists(call, in);
  in.pick_index = pick_index.data();
  // pick_membership feeds only the fee payments: read only with the switch on.
  const bool fees_on = earnings::fee_revenue_on(in.fee_revenue_switch) && in.n_channels >= 1;
  if (fees_on)
    in.pick_membership = call.values(
        17, std::int64_t{in.n_rows_a} * in.n_channels * market::kFirms, "n_rows_a x n_channels x 4");

  // Work: the row profits and, with fee revenue on, the row fee payments of
  // both populations (the pick index above is already held).
  const std::int64_t rows = std::int64_t{in.n_rows_a} + in.n_rows_b;
  call.plan_memory({{1, 1},
                    {4, 1},
                    {in.n_rows_a, 2, 3},
                    {in.n_rows_b, 2, 3},
                    {in.n_channels, 1}},
                   rows * (3 + (fees_on ? in.n_channels : 0)) * 8);
  earnings::ProfitOutputs out;
  earnings::create_leading_outputs(call, out);
  out.shares_a = call.array({in.n_rows_a, 2, 3});
  out.shares_b = call.array({in.n_rows_b, 2, 3});
  earnings::create_channel_fee_revenue(call, in, out);

  earnings::pick_earnings(in, out);
}
