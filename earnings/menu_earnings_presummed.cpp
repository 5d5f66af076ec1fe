#include "earnings/menu_earnings_presummed.hpp"

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/simd.hpp"
#include "common/work.hpp"
#include "earnings/menu_profit.hpp"

namespace earnings {

using market::kFirms;
using market::kSlots;
using market::Population;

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
void presummed_shares(const MenuInputs& in, Population p,
                      double* shares,                     // rows x n_bundles x 3
                      const double* price_coef,           // rows
                      const double* const* within_sum,    // 3 x (rows)
                      const double* const* within_prob,   // 3 x (rows x n_bundles)
                      std::ptrdiff_t rows) {
  const double inv_scale = 1.0 / in.outer_scale;
  const MenuSlots slots = menu_slots(p, in);
  const double* const outside_term = in.outside_term;  // rows
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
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

void menu_earnings_presummed(const PresummedInputs& in, const ProfitOutputs& out) {
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);

  frame::WorkArray<double> bundle_price(bundles, kFirms);
  menu_bundle_prices(in.bundle_attributes, in.firm_prices, bundles, bundle_price.data());

  presummed_shares(in, Population::a, out.shares_a, in.price_coef_a, in.within_sum_a,
                   in.within_prob_a, frame::extent(in.n_rows_a));
  presummed_shares(in, Population::b, out.shares_b, in.price_coef_b, in.within_sum_b,
                   in.within_prob_b, frame::extent(in.n_rows_b));

  menu_profits(in, out, bundle_price.data());
}

}  // namespace earnings
