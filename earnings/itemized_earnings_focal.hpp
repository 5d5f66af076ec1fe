#pragma once

#include <cstdint>

#include "earnings/profit_common.hpp"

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
//     x2 = (P a + V) / lambda,  lambda = 0.3 (market::kNestLambda)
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
//
// Reads inputs 1 to 12 and 14 to 17 (prices n_channels + 1 per firm: the
// price of each channel, then base_price; channel_utility rows x
// n_channels) and focal_channel; writes outputs 1 to 7.
struct ItemizedInputs : ProfitInputs {
  std::int32_t focal_channel = 0;  // c, 1..n_channels, input 18 truncated
};

// shares n_rows x 3 x 2; channel_fee_revenue is output 7.
struct ItemizedOutputs : ProfitOutputs {
  double* purchase_a = nullptr;  // n_rows_a x n_channels x 3, output 5
  double* purchase_b = nullptr;  // n_rows_b x n_channels x 3, output 6
};

void itemized_earnings_focal(const ItemizedInputs& in, const ItemizedOutputs& out);

}  // namespace earnings
