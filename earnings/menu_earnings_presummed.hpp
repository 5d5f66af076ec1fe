#pragma once

#include <cstdint>

namespace earnings {

// Distributor profits under the bundle menu from the caller's within-firm
// terms: W(i, s) (within_sum) and within_prob(i, j, s) of each population, by
// slot, are used as given (neither normalised nor tested against each
// other). From there on as menu_earnings (earnings/menu_profit.hpp):
//   nest(i, s) = exp(((log W(i, s) + xi(f_s)) + y(i) base_price(f_s)) / outer_scale)
//   pi(i, s)   = nest(i, s) / (((nest(i, 1) + nest(i, 2)) + nest(i, 3)) + outside_term(i))
//   shares(i, j, s) = pi(i, s) within_prob(i, j, s)
// then margins, row profits, profit_by_firm, neg_chosen_profit and, when
// fee_revenue_switch is exactly 1.0, fee payments and channel_fee_revenue.
// The shares are formed on the calling thread; the row profits and fee
// payments run on the team, one tile of rows per iteration.
void menu_earnings_presummed(
    double* neg_chosen_profit,          // 1, output 1
    double* profit_by_firm,             // 4, output 2
    double* shares_a,                   // n_rows_a x n_bundles x 3, output 3
    double* shares_b,                   // n_rows_b x n_bundles x 3, output 4
    double* channel_fee_revenue,        // n_channels, output 5
    std::int32_t chosen_firm,           // 1..4, input 1 truncated
    const double* firm_prices_1,        // 6, input 2
    const double* firm_prices_2,        // 6, input 3
    const double* firm_prices_3,        // 6, input 4
    const double* firm_prices_4,        // 6, input 5
    const double* carriage,             // n_channels x 4, input 6
    const double* price_coef_a,         // n_rows_a, input 7
    const double* price_coef_b,         // n_rows_b, input 9
    const double* channel_fees,         // n_channels x 4, input 11
    double outer_scale,                 // input 12
    const double* population_weights,   // 2, input 14
    double fee_revenue_switch,          // input 15
    const double* firm_constants,       // 4, input 16
    const double* outside_term,         // max(n_rows_a, n_rows_b), input 17
    const double* bundle_channels,      // n_bundles x n_channels, input 18
    const double* bundle_attributes,    // n_bundles x 5, input 19
    const double* const* within_sum_a,  // 3 x (n_rows_a), inputs 21, 22, 23
    const double* const* within_prob_a, // 3 x (n_rows_a x n_bundles), inputs 24, 25, 26
    const double* const* within_sum_b,  // 3 x (n_rows_b), inputs 28, 29, 30
    const double* const* within_prob_b, // 3 x (n_rows_b x n_bundles), inputs 31, 32, 33
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b,
    std::int32_t n_bundles);

}  // namespace earnings
