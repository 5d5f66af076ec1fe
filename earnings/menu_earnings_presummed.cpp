#include "earnings/menu_earnings_presummed.hpp"

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/simd.hpp"
#include "common/work.hpp"
#include "earnings/menu_profit.hpp"

namespace earnings {

namespace {

// The shares are written once here, by one thread, and read again only by
// the fee loop after both populations: stores that bypass the caches save
// reading every line of the output before writing it.
inline bool stream_aligned(const double* p) noexcept {
  return reinterpret_cast<std::uintptr_t>(p) % sizeof(frame::Vec) == 0;
}
inline void stream(double* p, frame::Vec v) noexcept {  // p aligned to sizeof(Vec)
#if defined(__AVX512F__)
  _mm512_stream_pd(p, v);
#elif defined(__AVX__)
  _mm256_stream_pd(p, v);
#else
  _mm_stream_pd(p, v);
#endif
}

// Shares of one population from its within-firm terms, on the calling thread.
void presummed_shares(double* shares,                     // rows x n_bundles x 3
                      const double* price_coef,           // rows
                      const double* const* within_sum,    // 3 x (rows)
                      const double* const* within_prob,   // 3 x (rows x n_bundles)
                      const MenuSlots& slots, double inv_scale,
                      const double* outside_term,         // rows
                      std::ptrdiff_t rows, std::ptrdiff_t bundles) {
  frame::WorkArray<double> choice(rows, kSlots);  // pi(i, s)
  for (std::ptrdiff_t lo = 0; lo < rows; lo += kChoiceBlock) {
    const std::ptrdiff_t n = std::min(kChoiceBlock, rows - lo);
    const double* const w[kSlots] = {within_sum[0] + lo, within_sum[1] + lo, within_sum[2] + lo};
    double* const pi[kSlots] = {choice.data() + lo, choice.data() + lo + rows,
                                choice.data() + lo + 2 * rows};
    menu_firm_choices(w, price_coef + lo, slots, inv_scale, outside_term + lo, n, pi);
  }
  for (int s = 0; s < kSlots; ++s) {
    const double* pi = choice.data() + s * rows;
    for (std::ptrdiff_t j = 0; j < bundles; ++j) {
      const double* prob = within_prob[s] + j * rows;
      double* column = shares + (j + s * bundles) * rows;
      // shares(i, j, s) = pi(i, s) within_prob(i, j, s)
      std::ptrdiff_t i = 0;
      for (; i < rows && !stream_aligned(column + i); ++i) column[i] = pi[i] * prob[i];
      for (; i + frame::kWidth <= rows; i += frame::kWidth)
        stream(column + i, frame::load(pi + i) * frame::load(prob + i));
      for (; i < rows; ++i) column[i] = pi[i] * prob[i];
    }
  }
  _mm_sfence();  // the streamed shares are in memory before any thread reads them
}

}  // namespace

void menu_earnings_presummed(
    double* neg_chosen_profit, double* profit_by_firm, double* shares_a, double* shares_b,
    double* channel_fee_revenue, std::int32_t chosen_firm, const double* firm_prices_1,
    const double* firm_prices_2, const double* firm_prices_3, const double* firm_prices_4,
    const double* carriage, const double* price_coef_a, const double* price_coef_b,
    const double* channel_fees, double outer_scale, const double* population_weights,
    double fee_revenue_switch, const double* firm_constants, const double* outside_term,
    const double* bundle_channels, const double* bundle_attributes,
    const double* const* within_sum_a, const double* const* within_prob_a,
    const double* const* within_sum_b, const double* const* within_prob_b,
    std::int32_t n_channels, std::int32_t n_rows_a, std::int32_t n_rows_b,
    std::int32_t n_bundles) {
  const double inv_scale = 1.0 / outer_scale;  // once per call
  const std::ptrdiff_t bundles = frame::extent(n_bundles);
  const double* const firm_prices[kFirms] = {firm_prices_1, firm_prices_2, firm_prices_3,
                                             firm_prices_4};

  frame::WorkArray<double> bundle_price(bundles, kFirms);
  menu_bundle_prices(bundle_attributes, firm_prices, bundles, bundle_price.data());

  presummed_shares(shares_a, price_coef_a, within_sum_a, within_prob_a,
                   menu_slots(Population::a, firm_prices, firm_constants), inv_scale,
                   outside_term, frame::extent(n_rows_a), bundles);
  presummed_shares(shares_b, price_coef_b, within_sum_b, within_prob_b,
                   menu_slots(Population::b, firm_prices, firm_constants), inv_scale,
                   outside_term, frame::extent(n_rows_b), bundles);

  menu_profits(neg_chosen_profit, profit_by_firm, channel_fee_revenue, shares_a, shares_b,
               bundle_price.data(), firm_prices, chosen_firm, carriage, channel_fees,
               population_weights, fee_revenue_switch, bundle_channels, n_channels, n_rows_a,
               n_rows_b, n_bundles);
}

}  // namespace earnings
