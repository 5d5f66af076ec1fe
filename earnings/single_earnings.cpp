#include "earnings/single_earnings.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "common/vector_math.hpp"
#include "common/work.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

namespace {

constexpr std::ptrdiff_t kRowBlock = 256;  // rows whose exponents go through exp_array together

// Shares of one population, written into its rows x 3 output block by block
// of rows, and their sums by slot, share_sum[s] = sum_i share(i, s), in the
// lane order of lane_sum (row i to lane i mod 8), taken as the shares are
// formed.
void population_shares(double* shares,                 // rows x 3
                       double* share_sum,              // 3
                       const double* price_coef,       // rows
                       const double* channel_utility,  // n_channels x rows
                       const double* const* slot_carriage,  // 3 columns of T: T(., f_s)
                       const double* slot_price,       // 3: p(f_s)
                       const double* slot_constant,    // 3: xi(f_s)
                       const double* outside_term,     // rows
                       double q, std::int32_t n_channels, std::int32_t n_rows) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  double lane[kSlots][kLanes] = {};
  double e[kSlots][kRowBlock];  // exponents, then e(i, s)
  for (std::ptrdiff_t i0 = 0; i0 < rows; i0 += kRowBlock) {
    const std::ptrdiff_t n = std::min(kRowBlock, rows - i0);
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      const std::ptrdiff_t i = i0 + j;
      // t(i, s) = sum_k v(k, i) T(k, f_s), the three slots in one pass over
      // the row's contiguous channel values, in the lane order of lane_dot
      double t[kSlots];
      lane_dot3(slot_carriage[0], slot_carriage[1], slot_carriage[2],
                channel_utility + i * channels, channels, t);
      const double a = price_coef[i];
      // ((a p(f_s) + xi(f_s)) + t(i, s)) q
      for (int s = 0; s < kSlots; ++s)
        e[s][j] = ((a * slot_price[s] + slot_constant[s]) + t[s]) * q;
    }
    // e(i, s) = exp(((a p(f_s) + xi(f_s)) + t(i, s)) q)
    for (int s = 0; s < kSlots; ++s) frame::exp_array(e[s], e[s], n);
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      const std::ptrdiff_t i = i0 + j;
      const double denominator = e[0][j] + e[1][j] + e[2][j] + outside_term[i];  // D(i), left to right
      for (int s = 0; s < kSlots; ++s) {
        const double share = e[s][j] / denominator;  // share(i, s) = e(i, s) / D(i)
        shares[i + s * rows] = share;
        lane[s][i % kLanes] += share;
      }
    }
  }
  for (int s = 0; s < kSlots; ++s) share_sum[s] = combine_lanes(lane[s]);
}

}  // namespace

void single_earnings(double* neg_chosen_profit, double* profit_by_firm, double* shares_a,
                     double* shares_b, double* channel_fee_revenue, std::int32_t chosen_firm,
                     const double* firm_price_1, const double* firm_price_2,
                     const double* firm_price_3, const double* firm_price_4,
                     const double* carriage, const double* price_coef_a,
                     const double* channel_utility_a, const double* price_coef_b,
                     const double* channel_utility_b, const double* channel_fees,
                     double outer_scale, const double* population_weights,
                     double fee_revenue_switch, const double* firm_constants,
                     const double* outside_term, std::int32_t n_channels,
                     std::int32_t n_rows_a, std::int32_t n_rows_b) {
  const double q = 1.0 / outer_scale;  // q = 1 / outer_scale, once per call
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const double price[kFirms] = {firm_price_1[0], firm_price_2[0], firm_price_3[0],
                                firm_price_4[0]};

  double share_sum_a[kSlots], share_sum_b[kSlots];  // SA(s), SB(s)
  for (Population p : {Population::a, Population::b}) {
    const double* slot_carriage[kSlots];
    double slot_price[kSlots], slot_constant[kSlots];
    for (int s = 0; s < kSlots; ++s) {
      const std::ptrdiff_t f = firm_column(p, s);
      slot_carriage[s] = carriage + f * channels;
      slot_price[s] = price[f];
      slot_constant[s] = firm_constants[f];
    }
    if (p == Population::a)
      population_shares(shares_a, share_sum_a, price_coef_a, channel_utility_a, slot_carriage,
                        slot_price, slot_constant, outside_term, q, n_channels, n_rows_a);
    else
      population_shares(shares_b, share_sum_b, price_coef_b, channel_utility_b, slot_carriage,
                        slot_price, slot_constant, outside_term, q, n_channels, n_rows_b);
  }

  // Subscribers by firm from the population share sums by slot:
  //   N(1) = w(1) SA(1), N(2) = w(2) SB(1), N(f) = w(1) SA(s) + w(2) SB(s), f = 3, 4.
  double firm_subscribers[kFirms];
  aggregate_profit_by_firm(share_sum_a, share_sum_b, population_weights, firm_subscribers);

  for (int f = 0; f < kFirms; ++f) {
    // C(f) = sum_k fee(k, f) T(k, f)
    const double firm_fee_cost =
        lane_dot(channel_fees + f * channels, carriage + f * channels, channels);
    profit_by_firm[f] = (price[f] - firm_fee_cost) * firm_subscribers[f];  // Pi(f)
  }
  neg_chosen_profit[0] = earnings::neg_chosen_profit(profit_by_firm, chosen_firm);

  if (!fee_revenue_on(fee_revenue_switch)) return;
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    // R(k) = sum_f (T(k, f) N(f)) fee(k, f), firm 1 first
    double revenue = (carriage[k] * firm_subscribers[0]) * channel_fees[k];
    for (int f = 1; f < kFirms; ++f)
      revenue += (carriage[k + f * channels] * firm_subscribers[f]) *
                 channel_fees[k + f * channels];
    channel_fee_revenue[k] = revenue;
  }
}

}  // namespace earnings
