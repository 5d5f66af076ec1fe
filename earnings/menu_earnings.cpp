#include "earnings/menu_earnings.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/parallel.hpp"
#include "common/tile_sums.hpp"
#include "common/vector_math.hpp"
#include "common/work.hpp"
#include "earnings/menu_profit.hpp"

namespace earnings {

namespace {

using frame::kTileRows;

// Terms t = j + n_bundles s whose channel sums run together over a tile.
constexpr int kTermGroup = frame::kTileTerms;
static_assert(kTileRows <= kChoiceBlock, "one call of menu_firm_choices per tile");

// Within-firm logit and distributor level of one population. The shares
// output holds, in turn, within_prob(i, j, s) and the shares:
//   exp_utility_loop (tiles of rows): e (in the thread's scratch, one tile at
//     a time, its exponentials by frame::exp_array), W, within_prob and
//     pi(i, s) of its rows;
//   share_loop (bundles): shares(i, j, s) = pi(i, s) within_prob(i, j, s).
void population_shares(double* shares,                  // rows x n_bundles x 3
                       const double* price_coef,        // rows
                       const double* channel_utility,   // rows x n_channels
                       const double* carriage,          // n_channels x 4
                       const double* bundle_channels,   // n_bundles x n_channels
                       const double* bundle_price,      // n_bundles x 4
                       const MenuSlots& slots,
                       double inv_scale,
                       const double* outside_term,      // rows (row numbers of this population)
                       std::ptrdiff_t channels, std::ptrdiff_t rows, std::ptrdiff_t bundles) {
  const std::ptrdiff_t terms = kSlots * bundles;
  // C(j + n_bundles s, k) = carriage(k, f_s) bundle_channels(j, k), and the
  // price of term t, bundle_price(j, f_s).
  frame::WorkArray<double> channel_weight(terms, channels), term_price(terms);
  double* const C = channel_weight.data();
  for (int s = 0; s < kSlots; ++s) {
    const std::ptrdiff_t f = slots.column[s];
    for (std::ptrdiff_t j = 0; j < bundles; ++j)
      term_price[j + s * bundles] = bundle_price[j + f * bundles];
    for (std::ptrdiff_t k = 0; k < channels; ++k) {
      const double carried = carriage[k + f * channels];
      for (std::ptrdiff_t j = 0; j < bundles; ++j)
        C[j + s * bundles + k * terms] = carried * bundle_channels[j + k * bundles];
    }
  }
  frame::WorkArray<double> choice(rows, kSlots);  // pi(i, s)

  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  const std::ptrdiff_t grouped = terms - terms % kTermGroup;
  frame::parallel_for_static_scratch(
      tiles, [terms] { return frame::WorkArray<double>(terms * kTileRows); },
      [&](frame::WorkArray<double>& exponents, std::int64_t tile) {
    const std::ptrdiff_t lo = tile * kTileRows;
    const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
    const double* v = channel_utility + lo;
    const double* y = price_coef + lo;
    double* sh = shares + lo;
    // u(r, t) = bundle_price(t) y(r) + sum over k of C(t, k) v(r, k), then
    // e = exp(u) in place; column t at e + t kTileRows.
    double* const e = exponents.data();
    double sum[kTermGroup][kTileRows];
    std::ptrdiff_t t = 0;
    if (n == kTileRows)
      for (; t < grouped; t += kTermGroup) {
        frame::tile_sums<kTermGroup>(v, rows, C + t, terms, channels, sum);
        for (int q = 0; q < kTermGroup; ++q)
          for (std::ptrdiff_t r = 0; r < kTileRows; ++r)
            e[(t + q) * kTileRows + r] = term_price[t + q] * y[r] + sum[q][r];
      }
    for (; t < terms; ++t) {
      frame::tile_sums_partial(v, rows, C + t, terms, channels, n, sum[0]);
      for (std::ptrdiff_t r = 0; r < n; ++r)
        e[t * kTileRows + r] = term_price[t] * y[r] + sum[0][r];
      std::fill(e + t * kTileRows + n, e + (t + 1) * kTileRows, 0.0);  // rows past the last
    }
    frame::exp_array(e, e, terms * kTileRows);
    // W(i, s) = sum over j of e(i, j, s), j in order; within_prob = e / W.
    double within[kSlots][kTileRows];
    for (int s = 0; s < kSlots; ++s) {
      double* w = within[s];
      std::fill(w, w + n, 0.0);
      for (std::ptrdiff_t j = 0; j < bundles; ++j) {
        const double* et = e + (j + s * bundles) * kTileRows;
        for (std::ptrdiff_t r = 0; r < n; ++r) w[r] += et[r];
      }
      for (std::ptrdiff_t j = 0; j < bundles; ++j) {
        const double* et = e + (j + s * bundles) * kTileRows;
        double* prob = sh + (j + s * bundles) * rows;
        for (std::ptrdiff_t r = 0; r < n; ++r) prob[r] = et[r] / w[r];
      }
    }
    // The distributor level: pi(i, s) from W(i, 1..3).
    const double* const tile_within[kSlots] = {within[0], within[1], within[2]};
    double* const tile_choice[kSlots] = {choice.data() + lo, choice.data() + lo + rows,
                                         choice.data() + lo + 2 * rows};
    menu_firm_choices(tile_within, y, slots, inv_scale, outside_term + lo, n, tile_choice);
  });

  frame::parallel_for_static(bundles, [&](std::int64_t j) {
    for (int s = 0; s < kSlots; ++s) {
      double* column = shares + (j + s * bundles) * rows;
      const double* pi = choice.data() + s * rows;
      // shares(i, j, s) = pi(i, s) within_prob(i, j, s)
      for (std::ptrdiff_t i = 0; i < rows; ++i) column[i] = pi[i] * column[i];
    }
  });
}

}  // namespace

void menu_earnings(double* neg_chosen_profit, double* profit_by_firm, double* shares_a,
                   double* shares_b, double* channel_fee_revenue, std::int32_t chosen_firm,
                   const double* firm_prices_1, const double* firm_prices_2,
                   const double* firm_prices_3, const double* firm_prices_4,
                   const double* carriage, const double* price_coef_a,
                   const double* channel_utility_a, const double* price_coef_b,
                   const double* channel_utility_b, const double* channel_fees,
                   double outer_scale, const double* population_weights,
                   double fee_revenue_switch, const double* firm_constants,
                   const double* outside_term, const double* bundle_channels,
                   const double* bundle_attributes, std::int32_t n_channels,
                   std::int32_t n_rows_a, std::int32_t n_rows_b, std::int32_t n_bundles) {
  const double inv_scale = 1.0 / outer_scale;  // once per call
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const std::ptrdiff_t bundles = frame::extent(n_bundles);
  const double* const firm_prices[kFirms] = {firm_prices_1, firm_prices_2, firm_prices_3,
                                             firm_prices_4};

  frame::WorkArray<double> bundle_price(bundles, kFirms);
  menu_bundle_prices(bundle_attributes, firm_prices, bundles, bundle_price.data());

  population_shares(shares_a, price_coef_a, channel_utility_a, carriage, bundle_channels,
                    bundle_price.data(), menu_slots(Population::a, firm_prices, firm_constants),
                    inv_scale, outside_term, channels, frame::extent(n_rows_a), bundles);
  population_shares(shares_b, price_coef_b, channel_utility_b, carriage, bundle_channels,
                    bundle_price.data(), menu_slots(Population::b, firm_prices, firm_constants),
                    inv_scale, outside_term, channels, frame::extent(n_rows_b), bundles);

  menu_profits(neg_chosen_profit, profit_by_firm, channel_fee_revenue, shares_a, shares_b,
               bundle_price.data(), firm_prices, chosen_firm, carriage, channel_fees,
               population_weights, fee_revenue_switch, bundle_channels, n_channels, n_rows_a,
               n_rows_b, n_bundles);
}

}  // namespace earnings
