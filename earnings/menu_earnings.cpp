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

using market::kFirms;
using market::kSlots;
using market::Population;

namespace {

using frame::kTileRows;

// Terms t = j + n_bundles s whose channel sums run together over a tile.
constexpr int kTermGroup = frame::kTileTerms;
static_assert(kTileRows <= kChoiceBlock, "one call of menu_firm_choices per tile");

// Within-firm logit, distributor level and shares of one population, one
// tile of rows per iteration: e (in the thread's scratch, its exponentials by
// frame::exp_array), W, pi(i, s) and, while e is hot,
// shares(i, j, s) = pi(i, s) within_prob(i, j, s), within_prob = e / W.
void population_shares(const MenuInputs& in, Population p,
                       double* shares,                  // rows x n_bundles x 3
                       const double* price_coef,        // rows
                       const double* channel_utility,   // rows x n_channels
                       std::ptrdiff_t rows,
                       const double* bundle_price) {    // n_bundles x 4
  const double* const carriage = in.carriage;
  const double* const bundle_channels = in.bundle_channels;
  const double* const outside_term = in.outside_term;  // row numbers of this population
  const double inv_scale = 1.0 / in.outer_scale;
  const MenuSlots slots = menu_slots(p, in);
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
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

  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  const std::ptrdiff_t grouped = terms - terms % kTermGroup;
  // Work: the exponentials e(i, j, s), one per row and term (the channel
  // sums before them and the distributor level after add to it).
  const frame::LoopWork exp_work{frame::LoopKind::transcendental, rows * terms};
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
    // W(i, s) = sum over j of e(i, j, s), j in order.
    double within[kSlots][kTileRows];
    for (int s = 0; s < kSlots; ++s) {
      double* w = within[s];
      std::fill(w, w + n, 0.0);
      for (std::ptrdiff_t j = 0; j < bundles; ++j) {
        const double* et = e + (j + s * bundles) * kTileRows;
        for (std::ptrdiff_t r = 0; r < n; ++r) w[r] += et[r];
      }
    }
    // The distributor level: pi(i, s) from W(i, 1..3).
    double choice[kSlots][kTileRows];
    const double* const tile_within[kSlots] = {within[0], within[1], within[2]};
    double* const tile_choice[kSlots] = {choice[0], choice[1], choice[2]};
    menu_firm_choices(tile_within, y, slots, inv_scale, outside_term + lo, n, tile_choice);
    // shares(i, j, s) = pi(i, s) within_prob(i, j, s), within_prob = e / W
    for (int s = 0; s < kSlots; ++s) {
      const double* w = within[s];
      const double* pi = choice[s];
      for (std::ptrdiff_t j = 0; j < bundles; ++j) {
        const double* et = e + (j + s * bundles) * kTileRows;
        double* column = sh + (j + s * bundles) * rows;
        for (std::ptrdiff_t r = 0; r < n; ++r) {
          const double within_prob = et[r] / w[r];
          column[r] = pi[r] * within_prob;
        }
      }
    }
  }, exp_work);
}

}  // namespace

void menu_earnings(const MenuInputs& in, const ProfitOutputs& out) {
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);

  frame::WorkArray<double> bundle_price(bundles, kFirms);
  menu_bundle_prices(in.bundle_attributes, in.firm_prices, bundles, bundle_price.data());

  population_shares(in, Population::a, out.shares_a, in.price_coef_a, in.channel_utility_a,
                    frame::extent(in.n_rows_a), bundle_price.data());
  population_shares(in, Population::b, out.shares_b, in.price_coef_b, in.channel_utility_b,
                    frame::extent(in.n_rows_b), bundle_price.data());

  menu_profits(in, out, bundle_price.data());
}

}  // namespace earnings
