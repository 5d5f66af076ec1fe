#include "channel_viewing/pick_viewing.hpp"

#include <algorithm>
#include <cstddef>

#include "channel_viewing/pair_row_sums.hpp"
#include "channel_viewing/viewing_time.hpp"
#include "common/parallel.hpp"
#include "common/work.hpp"

namespace channel_viewing {

namespace {

// fill_channel_terms of the pick regime for channel j, all rows: the terms of
// product 1, T(h, j, s) = (Y(h, j, s) P(h, j)) C(j, f(s)), are held; those of
// product 2, T(h, j, 3 + s) = P(h, j) C(j, f(s)), are products of two inputs
// and are formed where the kernel reads them (PickTerms), with the same values.
void fill_channel_terms(double* pick_terms,             // n_rows x n_channels x 3, product 1
                        const double* viewing_weights,  // n_rows x (n_channels + 1), P
                        const double* purchase,         // n_rows x n_channels x 3, Y
                        const double* carriage,         // n_channels x 4, C
                        const int* firm_columns,        // 3 carriage columns, f(s)
                        std::ptrdiff_t n_rows,
                        std::ptrdiff_t n_channels,
                        std::ptrdiff_t j) {
  const double* p = viewing_weights + j * n_rows;
  for (int s = 0; s < 3; ++s) {
    const double c = carriage[j + n_channels * firm_columns[s]];
    const double* y = purchase + (s * n_channels + j) * n_rows;
    double* product_1 = pick_terms + (s * n_channels + j) * n_rows;
    for (std::ptrdiff_t h = 0; h < n_rows; ++h) product_1[h] = y[h] * p[h] * c;  // (Y P) C
  }
}

// The six slabs of the pick regime: product 1 held, product 2 formed.
class PickTerms {
 public:
  PickTerms(const double* pick_terms,       // n_rows x n_channels x 3, product 1
            const double* viewing_weights,  // n_rows x (n_channels + 1), P
            const double* carriage,         // n_channels x 4, C
            const int* firm_columns,        // f(s)
            std::ptrdiff_t n_rows,
            std::ptrdiff_t n_channels)
      : held_(pick_terms), p_(viewing_weights), n_rows_(n_rows), n_channels_(n_channels) {
    for (int s = 0; s < 3; ++s) c_[s] = carriage + n_channels * firm_columns[s];
  }

  const double* column(std::int32_t j, int t, std::ptrdiff_t h0, std::ptrdiff_t n,
                       double* slice) const {
    if (t < 3) return held_ + (t * n_channels_ + j) * n_rows_ + h0;
    const double c = c_[t - 3][j];
    const double* p = p_ + j * n_rows_ + h0;
    for (std::ptrdiff_t i = 0; i < n; ++i) slice[i] = p[i] * c;  // T(h, j, 3 + s) = P C
    return slice;
  }

 private:
  const double* held_;
  const double* p_;
  const double* c_[3];
  std::ptrdiff_t n_rows_;
  std::ptrdiff_t n_channels_;
};

// Step 1 for one population, parallel over channels: each iteration writes
// T(all rows, j, .); then steps 2 and 3, leaving S(j) = sum_h V(h, j) in
// row_sums. pick_terms and denominators hold room for at least n_rows rows.
void population_row_sums(double* row_sums,               // n_channels
                         double* pick_terms,             // n_rows x n_channels x 3
                         double* denominators,           // n_rows x 6
                         const double* viewing_weights,  // n_rows x (n_channels + 1)
                         const double* purchase,         // n_rows x n_channels x 3
                         const double* shares,           // n_rows x 6
                         const double* carriage,         // n_channels x 4
                         const int* firm_columns,
                         std::int32_t n_channels,
                         std::int32_t n_rows) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  frame::parallel_for_static(channels, [&](std::int64_t j) {
    fill_channel_terms(pick_terms, viewing_weights, purchase, carriage, firm_columns, rows,
                       channels, j);
  });
  const PickTerms terms(pick_terms, viewing_weights, carriage, firm_columns, rows, channels);
  pair_row_sums(row_sums, denominators, terms, viewing_weights, shares, n_channels, n_rows);
}

}  // namespace

void pick_viewing(double* channel_viewing_time, const double* viewing_weights_b,
                  const double* viewing_weights_a, const double* purchase_b,
                  const double* purchase_a, const double* shares_b, const double* shares_a,
                  const double* population_weights, const double* carriage,
                  std::int32_t n_channels, std::int32_t n_rows_a, std::int32_t n_rows_b) {
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const std::ptrdiff_t rows = std::max(frame::extent(n_rows_a), frame::extent(n_rows_b));
  // Population A's steps end before population B's begin, so the two share
  // one set of channel terms and denominators, sized for the larger.
  frame::WorkArray<double> pick_terms(rows * channels * 3);
  frame::WorkArray<double> denominators(rows * kPairSlabs);
  frame::WorkArray<double> row_sum_a(channels), row_sum_b(channels);

  population_row_sums(row_sum_a.data(), pick_terms.data(), denominators.data(),
                      viewing_weights_a, purchase_a, shares_a, carriage, kFirmSetA, n_channels,
                      n_rows_a);
  population_row_sums(row_sum_b.data(), pick_terms.data(), denominators.data(),
                      viewing_weights_b, purchase_b, shares_b, carriage, kFirmSetB, n_channels,
                      n_rows_b);
  // Step 4.
  mix_population_means(channel_viewing_time, row_sum_a.data(), row_sum_b.data(), n_rows_a,
                       n_rows_b, n_channels, population_weights);
}

}  // namespace channel_viewing
