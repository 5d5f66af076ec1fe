#pragma once

#include <cstdint>

namespace earnings {

// Distributor profits when channels are sold one by one and one channel, the
// focal channel c, is set apart. For row i of a population and slot s with
// firm f (a = a(i), v(k) = v(i, k), b(f) the base price, p_f(k) the price of
// channel k, T = carriage):
//   purchase: Y(k) = 1 when p_f(k) <= v(k) / (0 - a) and T(k, f) == 1 (k != c),
//             Y(c) = T(c, f) (the focal channel is not tested);
//   P = sum_k p_f(k) Y(k),  V = sum_k v(k) Y(k),  F = sum_k fee(k, f) Y(k);
//   product 1 (without c), product 2 (with c at weight T(c, f)):
//     x1 = ((P + (0 - p_f(c) T(c, f))) a + ((0 - T(c, f) v(c)) + V)) / lambda
//     x2 = (P a + V) / lambda,  lambda = nest_lambda = 0.3
//     r_p = e_p / W,  e_p = exp(x_p),  W = e1 + e2;
//   nest term N(s) = exp(((a b(f) + xi(f)) + log(W) lambda) q),  q = 1 / outer_scale;
//   D = N(1) + N(2) + N(3) + o(i);  share(i, s, p) = (N(s) / D) r_p;
//   margins m1 = ((b - (p_f(c) - fee(c, f)) T(c, f)) + P) - F,  m2 = (b + P) - F;
//   row profit pi(i, s) = m1 share(i, s, 1) + m2 share(i, s, 2);
//   fee payments (switch on), slots added in order:
//     F(i, k) = sum_s ((share(i, s, 1) + share(i, s, 2)) T(k, f_s)) fee(k, f_s) Y(i, k, s)
//     F(i, c) = sum_s ((share(i, s, 2) T(c, f_s)) fee(c, f_s)) Y(i, c, s).
// One parallel region on a requested team of 6 holds the row loops of A and
// then B (dynamic, chunks of 500, no barrier between them); an iteration
// writes only its own row. Sums over rows run on the calling thread after the
// join. Called only when regime_code is 4.0 (the gateway's regime test).
void itemized_earnings_focal(
    double* neg_chosen_profit,          // 1, output 1
    double* profit_by_firm,             // 4, output 2
    double* shares_a,                   // n_rows_a x 3 x 2, output 3
    double* shares_b,                   // n_rows_b x 3 x 2, output 4
    double* purchase_a,                 // n_rows_a x n_channels x 3, output 5
    double* purchase_b,                 // n_rows_b x n_channels x 3, output 6
    double* channel_fee_revenue,        // n_channels, output 7
    std::int32_t chosen_firm,           // 1..4, input 1 truncated
    const double* firm_prices_1,        // n_channels + 1, input 2
    const double* firm_prices_2,        // n_channels + 1, input 3
    const double* firm_prices_3,        // n_channels + 1, input 4
    const double* firm_prices_4,        // n_channels + 1, input 5
    const double* carriage,             // n_channels x 4, input 6
    const double* price_coef_a,         // n_rows_a, input 7
    const double* channel_utility_a,    // n_rows_a x n_channels, input 8
    const double* price_coef_b,         // n_rows_b, input 9
    const double* channel_utility_b,    // n_rows_b x n_channels, input 10
    const double* channel_fees,         // n_channels x 4, input 11
    double outer_scale,                 // input 12
    const double* population_weights,   // 2, input 14
    double fee_revenue_switch,          // input 15
    const double* firm_constants,       // 4, input 16
    const double* outside_term,         // max(n_rows_a, n_rows_b), input 17
    std::int32_t focal_channel,         // 1..n_channels, input 18 truncated
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b);

}  // namespace earnings
