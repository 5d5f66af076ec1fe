#include "channel_viewing/itemized_viewing_focal.hpp"

#include <cstddef>

#include "channel_viewing/pair_row_sums.hpp"
#include "channel_viewing/viewing_time.hpp"
#include "common/work.hpp"

namespace channel_viewing {

namespace {

// fill_channel_terms of the focal regime for channel j, slab t and rows
// h0 .. h0 + n - 1 (0-based j; focal is K - 1, matching no channel when K is
// outside 1..n_channels):
//   j != K:  T(h, j, s) = T(h, j, 3 + s) = (Y(h, j, s) P(h, j)) C(j, f(s))
//   j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
void fill_channel_terms(double* terms,                  // n, T(h0.., j, t)
                        const double* viewing_weights,  // n_rows x (n_channels + 1), P
                        const double* purchase,         // n_rows x n_channels x 3, Y
                        const double* const* carriage_columns,  // C(., f(s)) for s = 1..3
                        std::ptrdiff_t focal,
                        std::ptrdiff_t n_rows,
                        std::ptrdiff_t n_channels,
                        std::ptrdiff_t j,
                        int t,
                        std::ptrdiff_t h0,
                        std::ptrdiff_t n) {
  const int s = t % 3;
  const bool with_focal = t >= 3;  // product 2
  const double c = carriage_columns[s][j];
  const double* p = viewing_weights + j * n_rows + h0;
  if (j == focal) {
    if (with_focal) {
      for (std::ptrdiff_t i = 0; i < n; ++i) terms[i] = p[i] * c;  // P C
    } else {
      for (std::ptrdiff_t i = 0; i < n; ++i) terms[i] = 0.0;  // product 1 lacks K
    }
    return;
  }
  const double* y = purchase + (s * n_channels + j) * n_rows + h0;
  for (std::ptrdiff_t i = 0; i < n; ++i) terms[i] = y[i] * p[i] * c;  // (Y P) C
}

// The focal regime's terms as a terms source: they are products of inputs,
// so they are formed where the kernel reads them instead of being held (the
// offer totals and the viewing times get the same values either way).
class FocalTerms {
 public:
  FocalTerms(const double* viewing_weights,  // n_rows x (n_channels + 1), P
             const double* purchase,         // n_rows x n_channels x 3, Y
             const double* carriage,         // n_channels x 4, C
             const int* firm_columns,        // f(s)
             std::int32_t focal_channel,     // K, 1-based
             std::ptrdiff_t n_rows,
             std::ptrdiff_t n_channels)
      : p_(viewing_weights), y_(purchase), n_rows_(n_rows), n_channels_(n_channels),
        focal_(static_cast<std::ptrdiff_t>(focal_channel) - 1) {
    for (int s = 0; s < 3; ++s) c_[s] = carriage + n_channels * firm_columns[s];
  }

  // Away from the focal channel both products hold the same terms: slab
  // 3 + s returns the slice that slab s of the same channel and rows filled
  // just before (the kernel's order of requests).
  const double* column(std::int32_t j, int t, std::ptrdiff_t h0, std::ptrdiff_t n,
                       double* slice) const {
    if (t >= 3 && j != focal_) return slice - 3 * kRowBlock;
    fill_channel_terms(slice, p_, y_, c_, focal_, n_rows_, n_channels_, j, t, h0, n);
    return slice;
  }

 private:
  const double* p_;
  const double* y_;
  const double* c_[3];
  std::ptrdiff_t n_rows_;
  std::ptrdiff_t n_channels_;
  std::ptrdiff_t focal_;  // 0-based; outside 0..n_channels - 1 it matches no channel
};

}  // namespace

void itemized_viewing_focal(double* channel_viewing_time, const double* viewing_weights_b,
                            const double* viewing_weights_a, const double* purchase_b,
                            const double* purchase_a, const double* shares_b,
                            const double* shares_a, const double* population_weights,
                            const double* carriage, std::int32_t focal_channel,
                            std::int32_t n_channels, std::int32_t n_rows_a,
                            std::int32_t n_rows_b) {
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const std::ptrdiff_t rows_a = frame::extent(n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(n_rows_b);
  frame::WorkArray<double> denominators_a(rows_a * kPairSlabs);
  frame::WorkArray<double> denominators_b(rows_b * kPairSlabs);
  frame::WorkArray<double> row_sum_a(channels), row_sum_b(channels);

  const FocalTerms terms_a(viewing_weights_a, purchase_a, carriage, kFirmSetA, focal_channel,
                           rows_a, channels);
  pair_row_sums(row_sum_a.data(), denominators_a.data(), terms_a, viewing_weights_a, shares_a,
                n_channels, n_rows_a);
  const FocalTerms terms_b(viewing_weights_b, purchase_b, carriage, kFirmSetB, focal_channel,
                           rows_b, channels);
  pair_row_sums(row_sum_b.data(), denominators_b.data(), terms_b, viewing_weights_b, shares_b,
                n_channels, n_rows_b);
  // Step 4.
  mix_population_means(channel_viewing_time, row_sum_a.data(), row_sum_b.data(), n_rows_a,
                       n_rows_b, n_channels, population_weights);
}

}  // namespace channel_viewing
