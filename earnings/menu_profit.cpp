#include "earnings/menu_profit.hpp"

#include <algorithm>
#include <cstring>

#include "common/parallel.hpp"
#include "common/tile_sums.hpp"
#include "common/work.hpp"

namespace earnings {

namespace {

constexpr int kAttributes = 5;
constexpr int kBasePrice = 5;  // 0-based entry of base_price in a firm's prices

using frame::kLanes;
using frame::kTileLanes;
using frame::kTileRows;
using frame::Lanes;

// row_profit(i, s) = sum over j of margin(j, f_s) shares(i, j, s), j in order,
// for every row of one population; serial on the calling thread.
void population_row_profit(const double* shares,   // rows x n_bundles x 3
                           const double* margin,   // n_bundles x 4
                           Population p, std::ptrdiff_t rows, std::ptrdiff_t bundles,
                           double* row_profit) {   // rows x 3
  for (int s = 0; s < kSlots; ++s) {
    const double* m = margin + firm_column(p, s) * bundles;
    double* profit = row_profit + s * rows;
    std::fill(profit, profit + rows, 0.0);
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double* sh = shares + (j + s * bundles) * rows;
      for (std::ptrdiff_t i = 0; i < rows; ++i) profit[i] += m[j] * sh[i];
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
  const std::ptrdiff_t col[kSlots] = {firm_column(p, 0), firm_column(p, 1),
                                      firm_column(p, 2)};
  const double* sh1 = shares;
  const double* sh2 = shares + bundles * ld;
  const double* sh3 = shares + 2 * bundles * ld;
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    const double c1 = carriage[k + col[0] * channels], e1 = channel_fees[k + col[0] * channels];
    const double c2 = carriage[k + col[1] * channels], e2 = channel_fees[k + col[1] * channels];
    const double c3 = carriage[k + col[2] * channels], e3 = channel_fees[k + col[2] * channels];
    const double* b = bundle_channels + k * bundles;
    Lanes sum[kTileLanes] = {};
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double bj = b[j];
      for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) {
        const std::ptrdiff_t at = j * ld + l * kLanes;
        // fee_detail = bundle_channels(j, k) x ((sh1 T1) F1 + (sh2 T2) F2 + (sh3 T3) F3)
        const Lanes paid = ((frame::load_lanes(sh1 + at) * c1) * e1 +
                            (frame::load_lanes(sh2 + at) * c2) * e2) +
                           (frame::load_lanes(sh3 + at) * c3) * e3;
        sum[l] += bj * paid;
      }
    }
    double total[kTileRows];
    for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) frame::store_lanes(total + l * kLanes, sum[l]);
    std::copy(total, total + n, row_fee + k * rows);
  }
}

// row_fee(i, k) of every row of one population, one tile of rows per
// iteration; the last, partial tile is copied into zero-padded scratch.
void population_row_fees(const double* shares, const double* carriage,
                         const double* channel_fees, const double* bundle_channels,
                         Population p, std::ptrdiff_t channels, std::ptrdiff_t rows,
                         std::ptrdiff_t bundles, double* row_fee) {
  const std::ptrdiff_t terms = kSlots * bundles;
  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  frame::parallel_for_static_scratch(
      tiles, [terms] { return frame::WorkArray<double>(kTileRows * terms); },
      [&](frame::WorkArray<double>& pad, std::int64_t tile) {
        const std::ptrdiff_t lo = tile * kTileRows;
        const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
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
      });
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

MenuSlots menu_slots(Population p, const double* const* firm_prices,
                     const double* firm_constants) {
  MenuSlots slots;
  for (int s = 0; s < kSlots; ++s) {
    const std::ptrdiff_t f = firm_column(p, s);
    slots.column[s] = f;
    slots.constant[s] = firm_constants[f];
    slots.base_price[s] = firm_prices[f][kBasePrice];
  }
  return slots;
}

void menu_profits(double* neg_chosen_profit, double* profit_by_firm,
                  double* channel_fee_revenue, const double* shares_a,
                  const double* shares_b, const double* margin, std::int32_t chosen_firm,
                  const double* carriage, const double* channel_fees,
                  const double* population_weights, double fee_revenue_switch,
                  const double* bundle_channels, std::int32_t n_channels,
                  std::int32_t n_rows_a, std::int32_t n_rows_b, std::int32_t n_bundles) {
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const std::ptrdiff_t rows_a = frame::extent(n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(n_rows_b);
  const std::ptrdiff_t bundles = frame::extent(n_bundles);

  frame::WorkArray<double> row_profit_a(rows_a, kSlots), row_profit_b(rows_b, kSlots);
  population_row_profit(shares_a, margin, Population::a, rows_a, bundles, row_profit_a.data());
  population_row_profit(shares_b, margin, Population::b, rows_b, bundles, row_profit_b.data());
  double slot_sum_a[kSlots], slot_sum_b[kSlots];
  sum_row_profit(row_profit_a.data(), n_rows_a, slot_sum_a);
  sum_row_profit(row_profit_b.data(), n_rows_b, slot_sum_b);
  aggregate_profit_by_firm(slot_sum_a, slot_sum_b, population_weights, profit_by_firm);
  neg_chosen_profit[0] = earnings::neg_chosen_profit(profit_by_firm, chosen_firm);

  if (!fee_revenue_on(fee_revenue_switch)) return;
  // One population at a time through one rows x n_channels array of row_fee.
  frame::WorkArray<double> row_fee(std::max(rows_a, rows_b), channels);
  frame::WorkArray<double> channel_sum_a(channels), channel_sum_b(channels);
  population_row_fees(shares_a, carriage, channel_fees, bundle_channels, Population::a,
                      channels, rows_a, bundles, row_fee.data());
  sum_row_fee_payments(row_fee.data(), n_rows_a, n_channels, channel_sum_a.data());
  population_row_fees(shares_b, carriage, channel_fees, bundle_channels, Population::b,
                      channels, rows_b, bundles, row_fee.data());
  sum_row_fee_payments(row_fee.data(), n_rows_b, n_channels, channel_sum_b.data());
  combine_fee_revenue(channel_sum_a.data(), channel_sum_b.data(), population_weights,
                      n_channels, channel_fee_revenue);
}

}  // namespace earnings
