// [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] =
//   pick_earnings(chosen_firm, prices_1, prices_2, prices_3, prices_4, carriage,
//                 price_coef_a, channel_utility_a, price_coef_b,
//                 channel_utility_b, channel_fees, outer_scale, firm_constants,
//                 population_weights, fee_revenue_switch, pick_lists,
//                 pick_membership)
#include <vector>

#include "common/gateway.hpp"
#include "common/integer.hpp"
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
// 3 and 4's for every row of A, firm 2's for the rows of B; the others are
// never read and stay 0.
std::vector<std::int32_t> read_pick_lists(frame::Call& call, const earnings::ProfitDims& d) {
  const std::int64_t rows = d.n_rows_a;
  const std::int64_t per_firm = rows * earnings::kPickSize;
  const double* lists =
      call.values(16, per_firm * earnings::kFirms, "n_rows_a x 15 x 4 channel numbers");
  std::vector<std::int32_t> index(static_cast<std::size_t>(per_firm * earnings::kFirms), 0);
  for (int f = 0; f < earnings::kFirms; ++f) {
    const std::int64_t used = (f == 1) ? d.n_rows_b : rows;  // firm 2 serves only B
    for (int k = 0; k < earnings::kPickSize; ++k)
      for (std::int64_t r = 0; r < used; ++r) {
        const std::int64_t e = r + rows * k + per_firm * f;
        std::int32_t channel = 0;
        if (!frame::to_int32(lists[e], &channel))
          call.fail_input(16, frame::Reason::notInteger,
                          "row %lld, pick %d, firm %d is %.17g, not an integer value in the "
                          "32-bit range",
                          static_cast<long long>(r + 1), k + 1, f + 1, lists[e]);
        if (channel < 1 || channel > d.n_channels)
          call.fail_input(16, frame::Reason::indexOutOfRange,
                          "row %lld, pick %d, firm %d gives channel %d, but channels are "
                          "numbered 1..%d",
                          static_cast<long long>(r + 1), k + 1, f + 1, channel, d.n_channels);
        index[static_cast<std::size_t>((r * earnings::kFirms + f) * earnings::kPickSize + k)] =
            channel;
      }
  }
  return index;
}

}  // namespace

void frame::gateway(Call& call) {
  const earnings::ProfitDims d = earnings::profit_dims(call);  // rows of inputs 7, 9, 11
  const earnings::CommonInputs in = earnings::read_common_inputs(
      call, d, {2, "2: pick_price, then carried_price",
                earnings::UtilityLayout::rows_by_channels, 13, false});
  if (d.n_rows_b > d.n_rows_a)
    call.fail_input(9, Reason::indexOutOfRange,
                    "population B has %d rows, but its rows read pick_lists and "
                    "pick_membership, which have n_rows_a = %d rows",
                    d.n_rows_b, d.n_rows_a);
  const std::vector<std::int32_t> pick_index = read_pick_lists(call, d);
  // pick_membership feeds only the fee payments: read only with the switch on.
  const double* pick_membership = nullptr;
  if (earnings::fee_revenue_on(in.fee_revenue_switch) && d.n_channels >= 1)
    pick_membership = call.values(17, std::int64_t{d.n_rows_a} * d.n_channels * earnings::kFirms,
                                  "n_rows_a x n_channels x 4");

  const earnings::LeadingOutputs out = earnings::create_leading_outputs(call);
  double* shares_a = call.array({d.n_rows_a, 2, 3});
  double* shares_b = call.array({d.n_rows_b, 2, 3});
  double* channel_fee_revenue = earnings::create_channel_fee_revenue(call, d);

  earnings::pick_earnings(
      out.neg_chosen_profit, out.profit_by_firm, shares_a, shares_b, channel_fee_revenue,
      in.chosen_firm, in.firm_prices[0], in.firm_prices[1], in.firm_prices[2],
      in.firm_prices[3], in.carriage, in.price_coef_a, in.channel_utility_a,
      in.price_coef_b, in.channel_utility_b, in.channel_fees, in.outer_scale,
      in.firm_constants, in.population_weights, in.fee_revenue_switch, pick_index.data(),
      pick_membership, d.n_channels, d.n_rows_a, d.n_rows_b);
}
