#include "earnings/menu_profit.hpp"

#include <algorithm>

#include "common/parallel.hpp"
#include "common/tile_sums.hpp"
#include "common/vector_math.hpp"
#include "common/work.hpp"

namespace earnings {

using market::kFirms;
using market::kSlots;
using market::Population;

namespace {

constexpr int kAttributes = 5;
constexpr int kBasePrice = 5;  // 0-based entry of base_price in a firm's prices

using frame::kTileRegs;
using frame::kTileRows;
using frame::kWidth;
using frame::Vec;

// row_profit(i, s) = sum over j of margin(j, f_s) shares(i, j, s), j in
// order, for the n rows of one tile (shares and row_profit with column
// stride rows).
void tile_row_profit(const double* shares, const double* margin, Population p,
                     std::ptrdiff_t n, std::ptrdiff_t rows, std::ptrdiff_t bundles,
                     double* row_profit) {
  for (int s = 0; s < kSlots; ++s) {
    const double* m = margin + market::firm_column(p, s) * bundles;
    double* profit = row_profit + s * rows;
    std::fill(profit, profit + n, 0.0);
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double* sh = shares + (j + s * bundles) * rows;
      for (std::ptrdiff_t i = 0; i < n; ++i) profit[i] += m[j] * sh[i];
    }
  }
}

// row_fee(i, k) for the kTileRows rows of one tile, from its shares tile
// (column stride ld; column j + n_bundles s holds shares(., j, s)); writes
// the first n rows of each channel column of row_fee (column stride rows).
void tile_row_fees(const double* shares, std::ptrdiff_t ld,
                   const double* carriage, const double* channel_fees,
                   const double* bundle_channels, Population p, std::ptrdiff_t channels,
                   std::ptrdiff_t bundles, std::ptrdiff_t n, std::ptrdiff_t rows,
                   double* row_fee) {
  const std::ptrdiff_t col[kSlots] = {market::firm_column(p, 0), market::firm_column(p, 1),
                                      market::firm_column(p, 2)};
  const double* sh1 = shares;
  const double* sh2 = shares + bundles * ld;
  const double* sh3 = shares + 2 * bundles * ld;
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    const double c1 = carriage[k + col[0] * channels], e1 = channel_fees[k + col[0] * channels];
    const double c2 = carriage[k + col[1] * channels], e2 = channel_fees[k + col[1] * channels];
    const double c3 = carriage[k + col[2] * channels], e3 = channel_fees[k + col[2] * channels];
    const double* b = bundle_channels + k * bundles;
    Vec sum[kTileRegs] = {};
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double bj = b[j];
      for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) {
        const std::ptrdiff_t at = j * ld + l * kWidth;
        // fee_detail = bundle_channels(j, k) x ((sh1 T1) F1 + (sh2 T2) F2 + (sh3 T3) F3)
        const Vec paid = ((frame::load(sh1 + at) * c1) * e1 +
                          (frame::load(sh2 + at) * c2) * e2) +
                         (frame::load(sh3 + at) * c3) * e3;
        sum[l] += bj * paid;
      }
    }
    double total[kTileRows];
    for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) frame::store(total + l * kWidth, sum[l]);
    std::copy(total, total + n, row_fee + k * rows);
  }
}

// pi(i, s), then shares(i, j, s) = pi(i, s) within_prob(i, j, s), for rows
// lo..lo+n-1 (n <= kTileRows).
void form_tile_shares(const ShareFactors& f, std::ptrdiff_t lo, std::ptrdiff_t n,
                      std::ptrdiff_t rows, std::ptrdiff_t bundles, double* shares) {
  static_assert(kTileRows <= kChoiceBlock, "one call of menu_firm_choices per tile");
  double choice[kSlots][kTileRows];
  const double* const w[kSlots] = {f.within_sum[0] + lo, f.within_sum[1] + lo,
                                   f.within_sum[2] + lo};
  double* const tile_choice[kSlots] = {choice[0], choice[1], choice[2]};
  menu_firm_choices(w, f.price_coef + lo, f.slots, f.inv_scale, f.outside_term + lo, n,
                    tile_choice);
  for (int s = 0; s < kSlots; ++s) {
    const double* pi = choice[s];
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double* prob = f.within_prob[s] + j * rows + lo;
      double* column = shares + (j + s * bundles) * rows + lo;
      for (std::ptrdiff_t i = 0; i < n; ++i) column[i] = pi[i] * prob[i];
    }
  }
}

// row_profit(i, s) and, when row_fee is not null, row_fee(i, k) of every row
// of one population, one tile of rows per iteration; with factors, the
// tile's shares are formed first. The fee detail of a row is not held: its
// sum over bundles is formed while the tile's shares are hot. A last,
// partial tile is copied into zero-padded scratch for the fee sums.
void population_row_terms(const MenuInputs& in, Population p,
                          double* shares,  // rows x n_bundles x 3
                          std::ptrdiff_t rows,
                          const double* margin,          // n_bundles x 4
                          const ShareFactors* factors,   // or nullptr: shares as written
                          double* row_profit,            // rows x 3
                          double* row_fee) {             // rows x n_channels, or nullptr
  const double* const carriage = in.carriage;
  const double* const channel_fees = in.channel_fees;
  const double* const bundle_channels = in.bundle_channels;
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
  const std::ptrdiff_t terms = kSlots * bundles;
  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  // Work: each share formed (three doubles) where factors are given, read
  // once for the row profits and, with the fees, once more per channel.
  const frame::LoopWork work{frame::LoopKind::streaming,
                             rows * terms * ((factors ? 3 : 0) + 1 + (row_fee ? channels : 0))};
  frame::parallel_for_static_scratch(
      tiles, [terms] { return frame::WorkArray<double>(kTileRows * terms); },
      [&](frame::WorkArray<double>& pad, std::int64_t tile) {
        const std::ptrdiff_t lo = tile * kTileRows;
        const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
        if (factors) form_tile_shares(*factors, lo, n, rows, bundles, shares);
        tile_row_profit(shares + lo, margin, p, n, rows, bundles, row_profit + lo);
        if (!row_fee) return;
        if (n == kTileRows) {
          tile_row_fees(shares + lo, rows, carriage, channel_fees, bundle_channels, p,
                        channels, bundles, n, rows, row_fee + lo);
          return;
        }
        for (std::ptrdiff_t t = 0; t < terms; ++t) {
          double* column = pad.data() + t * kTileRows;
          std::copy(shares + lo + t * rows, shares + lo + t * rows + n, column);
          std::fill(column + n, column + kTileRows, 0.0);
        }
        tile_row_fees(pad.data(), kTileRows, carriage, channel_fees, bundle_channels, p,
                      channels, bundles, n, rows, row_fee + lo);
      },
      work);
}

}  // namespace

void menu_bundle_prices(const double* bundle_attributes, const double* const* firm_prices,
                        std::ptrdiff_t bundles, double* bundle_price) {
  for (int f = 0; f < kFirms; ++f)
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      // bundle_price(j, f) = sum over m = 1..5 of attributes(j, m) p_f(m), m in order
      double price = 0.0;
      for (int m = 0; m < kAttributes; ++m)
        price += bundle_attributes[j + m * bundles] * firm_prices[f][m];
      bundle_price[j + f * bundles] = price;
    }
}

void menu_bundle_margins(const double* bundle_price, const double* const* firm_prices,
                         const double* carriage, const double* channel_fees,
                         const double* bundle_channels, std::ptrdiff_t channels,
                         std::ptrdiff_t bundles, double* margin) {
  for (int f = 0; f < kFirms; ++f) {
    double* m = margin + f * bundles;
    std::fill(m, m + bundles, 0.0);
    for (std::ptrdiff_t k = 0; k < channels; ++k) {
      // fee_cost(j, f) = sum over k of (fees(k, f) carriage(k, f)) bundle_channels(j, k)
      const double fee = channel_fees[k + f * channels] * carriage[k + f * channels];
      const double* b = bundle_channels + k * bundles;
      for (std::ptrdiff_t j = 0; j < bundles; ++j) m[j] += fee * b[j];
    }
    const double base_price = firm_prices[f][kBasePrice];
    for (std::ptrdiff_t j = 0; j < bundles; ++j)
      m[j] = (bundle_price[j + f * bundles] + base_price) - m[j];  // margin(j, f)
  }
}

void menu_firm_choices(const double* const* within_sum, const double* price_coef,
                       const MenuSlots& slots, double inv_scale, const double* outside_term,
                       std::ptrdiff_t n, double* const* choice) {
  double nest[kSlots][kChoiceBlock];
  for (int s = 0; s < kSlots; ++s) {
    double* x = nest[s];
    frame::log_array(within_sum[s], x, n);
    // ((log W(i, s) + xi(f_s)) + y(i) base_price(f_s)) inv_scale
    for (std::ptrdiff_t i = 0; i < n; ++i)
      x[i] = ((x[i] + slots.constant[s]) + price_coef[i] * slots.base_price[s]) * inv_scale;
    frame::exp_array(x, x, n);
  }
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const double denominator = ((nest[0][i] + nest[1][i]) + nest[2][i]) + outside_term[i];  // D(i)
    for (int s = 0; s < kSlots; ++s) choice[s][i] = nest[s][i] / denominator;           // pi(i, s)
  }
}

MenuSlots menu_slots(Population p, const MenuInputs& in) {
  MenuSlots slots;
  for (int s = 0; s < kSlots; ++s) {
    const std::ptrdiff_t f = market::firm_column(p, s);
    slots.column[s] = f;
    slots.constant[s] = in.firm_constants[f];
    slots.base_price[s] = in.firm_prices[f][kBasePrice];
  }
  return slots;
}

void menu_profits(const MenuInputs& in, const ProfitOutputs& out, const double* bundle_price,
                  const ShareFactors* factors_a, const ShareFactors* factors_b) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
  const double* const carriage = in.carriage;
  const double* const channel_fees = in.channel_fees;
  const double* const bundle_channels = in.bundle_channels;

  frame::WorkArray<double> margin_table(bundles, kFirms);
  menu_bundle_margins(bundle_price, in.firm_prices, carriage, channel_fees, bundle_channels,
                      channels, bundles, margin_table.data());
  const double* const margin = margin_table.data();

  const bool fees_on = fee_revenue_on(in.fee_revenue_switch);

  // One population at a time through one work array of each kind:
  // row_profit (rows x 3) and, with the switch on, row_fee (rows x n_channels).
  const std::ptrdiff_t rows = std::max(rows_a, rows_b);
  frame::WorkArray<double> row_profit(rows, kSlots);
  frame::WorkArray<double> row_fee(fees_on ? rows : 0, channels);
  frame::WorkArray<double> channel_sum_a(channels), channel_sum_b(channels);
  double slot_sum_a[kSlots], slot_sum_b[kSlots];

  population_row_terms(in, Population::a, out.shares_a, rows_a, margin, factors_a,
                       row_profit.data(), fees_on ? row_fee.data() : nullptr);
  sum_row_profit(row_profit.data(), in.n_rows_a, slot_sum_a);
  if (fees_on)
    sum_row_fee_payments(row_fee.data(), in.n_rows_a, in.n_channels, channel_sum_a.data());

  population_row_terms(in, Population::b, out.shares_b, rows_b, margin, factors_b,
                       row_profit.data(), fees_on ? row_fee.data() : nullptr);
  sum_row_profit(row_profit.data(), in.n_rows_b, slot_sum_b);
  if (fees_on)
    sum_row_fee_payments(row_fee.data(), in.n_rows_b, in.n_channels, channel_sum_b.data());

  aggregate_profit_by_firm(slot_sum_a, slot_sum_b, in.population_weights, out.profit_by_firm);
  out.neg_chosen_profit[0] = neg_chosen_profit(out.profit_by_firm, in.chosen_firm);
  if (fees_on)
    combine_fee_revenue(channel_sum_a.data(), channel_sum_b.data(), in.population_weights,
                        in.n_channels, out.channel_fee_revenue);
}

}  // namespace earnings
