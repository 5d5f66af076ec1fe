// Offer totals, viewing times and their row sums of the two regimes with six
// offers per row (pick and itemized with a focal channel), once a
// population's terms source is ready: D(h, t) for every row on the calling
// thread, then, in parallel over channels, V(all rows, j) summed over the rows
// at once into S(j). V feeds nothing but S, so each thread holds one column
// of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "channel_viewing/viewing_time.hpp"
#include "common/parallel.hpp"
#include "common/work.hpp"

namespace channel_viewing {

struct PairColumnScratch {
  explicit PairColumnScratch(std::ptrdiff_t n_rows)
      : viewing_time(n_rows), block(kernel_buffer_size(kPairSlabs)) {}
  frame::WorkArray<double> viewing_time;  // V(., j) of the channel at hand
  frame::WorkArray<double> block;         // kernel buffer
};

// Leaves S(j) = sum_h V(h, j) in row_sums. denominators holds room for at
// least n_rows rows.
template <class Terms>
void pair_row_sums(double* row_sums,               // n_channels
                   double* denominators,           // n_rows x 6
                   const Terms& terms,             // T of the population's rows
                   const double* viewing_weights,  // n_rows x (n_channels + 1)
                   const double* shares,           // n_rows x 6
                   std::int32_t n_channels,
                   std::int32_t n_rows) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);

  // D(h, t) = (sum_j T(h, j, t)) + P(h, n_channels + 1), on the calling thread.
  frame::WorkArray<double> block(kernel_buffer_size(kPairSlabs));
  sum_denominators(denominators, rows, terms, viewing_weights + channels * rows, rows,
                   n_channels, kPairSlabs, block.data());

  // V(h, j) = sum_t (T(h, j, t) / D(h, t)) Z(h, t) and S(j) = sum_h V(h, j),
  // parallel over channels.
  // Each channel reads its six terms, the six denominators and six shares
  // of every row.
  const frame::LoopWork work{frame::LoopKind::streaming, 18 * rows * channels};
  frame::parallel_for_static_scratch(
      channels, [rows] { return PairColumnScratch(rows); },
      [&](PairColumnScratch& scratch, std::int64_t j) {
        const std::int32_t channel = static_cast<std::int32_t>(j);
        fill_viewing_time(scratch.viewing_time.data(), rows, terms, denominators, rows, shares,
                          rows, rows, kPairSlabs, channel, channel + 1, scratch.block.data());
        row_sums[j] = row_sum(scratch.viewing_time.data(), rows);
      },
      work);
}

}  // namespace channel_viewing
