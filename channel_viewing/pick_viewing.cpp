#include "channel_viewing/pick_viewing.hpp"

#include <algorithm>
#include <cstddef>

#include "channel_viewing/pair_row_sums.hpp"
#include "channel_viewing/viewing_time.hpp"
#include "common/market.hpp"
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
                        const SlotCarriage& carriage,   // C(., f(s))
                        std::ptrdiff_t n_rows,
                        std::ptrdiff_t n_channels,
                        std::ptrdiff_t j) {
  const double* p = viewing_weights + j * n_rows;
  for (int s = 0; s < market::kSlots; ++s) {
    const double c = carriage.column[s][j];
    const double* y = purchase + (s * n_channels + j) * n_rows;
    double* product_1 = pick_terms + (s * n_channels + j) * n_rows;
    for (std::ptrdiff_t h = 0; h < n_rows; ++h) product_1[h] = y[h] * p[h] * c;  // (Y P) C
  }
}

// The six slabs of the pick regime: product 1 held, product 2 formed, each
// slab 3 + s in its own slice of the kernel's buffer.
class PickTerms {
 public:
  PickTerms(const double* pick_terms,       // n_rows x n_channels x 3, product 1
            const double* viewing_weights,  // n_rows x (n_channels + 1), P
            const SlotCarriage& carriage,   // C(., f(s))
            std::ptrdiff_t n_rows,
            std::ptrdiff_t n_channels)
      : held_(pick_terms), p_(viewing_weights), c_(carriage), n_rows_(n_rows),
        n_channels_(n_channels) {}

  class Column {
   public:
    Column(const PickTerms& terms, std::int32_t j, std::ptrdiff_t h0, std::ptrdiff_t n,
           double* buffer)
        : terms_(terms), j_(j), h0_(h0), n_(n), buffer_(buffer) {}

    const double* slab(int t) const {
      const std::ptrdiff_t rows = terms_.n_rows_;
      if (t < 3) return terms_.held_ + (t * terms_.n_channels_ + j_) * rows + h0_;
      const double c = terms_.c_.column[t - 3][j_];
      const double* p = terms_.p_ + j_ * rows + h0_;
      double* slice = buffer_ + t * kRowBlock;
      for (std::ptrdiff_t i = 0; i < n_; ++i) slice[i] = p[i] * c;  // T(h, j, 3 + s) = P C
      return slice;
    }

   private:
    const PickTerms& terms_;
    std::ptrdiff_t j_;
    std::ptrdiff_t h0_;
    std::ptrdiff_t n_;
    double* buffer_;  // kernel_buffer_size(kPairSlabs) values
  };

  Column column(std::int32_t j, std::ptrdiff_t h0, std::ptrdiff_t n, double* buffer) const {
    return Column(*this, j, h0, n, buffer);
  }

 private:
  const double* held_;
  const double* p_;
  SlotCarriage c_;
  std::ptrdiff_t n_rows_;
  std::ptrdiff_t n_channels_;
};

// One population, parallel over channels: each iteration writes product 1's
// T(all rows, j, s) = (Y(h, j, s) P(h, j)) C(j, f(s)); then pair_row_sums
// leaves S(j) = sum_h V(h, j) in row_sums. pick_terms and denominators hold
// room for at least n_rows rows.
void population_row_sums(double* row_sums,               // n_channels
                         double* pick_terms,             // n_rows x n_channels x 3
                         double* denominators,           // n_rows x 6
                         const double* viewing_weights,  // n_rows x (n_channels + 1)
                         const double* purchase,         // n_rows x n_channels x 3
                         const double* shares,           // n_rows x 6
                         const SlotCarriage& carriage,   // C(., f(s))
                         std::int32_t n_channels,
                         std::int32_t n_rows) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  // Each channel's terms read a weight and three purchases and write three
  // terms per row.
  frame::parallel_for_static(
      channels,
      [&](std::int64_t j) {
        fill_channel_terms(pick_terms, viewing_weights, purchase, carriage, rows, channels, j);
      },
      frame::LoopWork{frame::LoopKind::streaming, 7 * rows * channels});
  const PickTerms terms(pick_terms, viewing_weights, carriage, rows, channels);
  pair_row_sums(row_sums, denominators, terms, viewing_weights, shares, n_channels, n_rows);
}

}  // namespace

void pick_viewing(const ViewingTimeInputs& in, const ViewingTimeOutputs& out) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t rows = std::max(frame::extent(in.n_rows_a), frame::extent(in.n_rows_b));
  // Population A's terms and sums end before population B's begin, so the two
  // share one set of channel terms and denominators, sized for the larger.
  frame::WorkArray<double> pick_terms(rows * channels * 3);
  frame::WorkArray<double> denominators(rows * kPairSlabs);
  frame::WorkArray<double> row_sum_a(channels), row_sum_b(channels);

  population_row_sums(row_sum_a.data(), pick_terms.data(), denominators.data(),
                      in.viewing_weights_a, in.purchase_a, in.shares_a,
                      SlotCarriage(in.carriage, channels, market::Population::a), in.n_channels,
                      in.n_rows_a);
  population_row_sums(row_sum_b.data(), pick_terms.data(), denominators.data(),
                      in.viewing_weights_b, in.purchase_b, in.shares_b,
                      SlotCarriage(in.carriage, channels, market::Population::b), in.n_channels,
                      in.n_rows_b);
  // out(j) = S_b(j) b / n_rows_b + S_a(j) a / n_rows_a
  mix_population_means(out.channel_viewing_time, row_sum_a.data(), row_sum_b.data(), in.n_rows_a,
                       in.n_rows_b, in.n_channels, in.population_weights);
}

}  // namespace channel_viewing
