/*
 * Takes population A and then B through the same two steps: build a FocalTerms source over its
 * inputs, then let pair_row_sums reduce it to one sum per channel. The mix at the end reads both
 * sums, so it must come last.
 */
#include "channel_viewing/itemized_viewing_focal.hpp"

#include <cstddef>

#include "channel_viewing/focal_terms.hpp"
#include "channel_viewing/pair_row_sums.hpp"
#include "channel_viewing/viewing_time.hpp"
#include "common/market.hpp"
#include "common/work.hpp"

namespace channel_viewing {

void itemized_viewing_focal(const ViewingTimeInputs& in, const ViewingTimeOutputs& out) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  // Six offers per row, so 5 rows take 30 values; sum_denominators zeroes each block before
  // adding, so no fill is needed here.
  frame::WorkArray<double> denominators_a(rows_a * kPairSlabs);
  frame::WorkArray<double> denominators_b(rows_b * kPairSlabs);
  frame::WorkArray<double> row_sum_a(channels), row_sum_b(channels);

  const FocalTerms terms_a(in.viewing_weights_a, in.purchase_a, in.carriage,
                           market::Population::a, in.focal_channel, rows_a, channels);
  pair_row_sums(row_sum_a.data(), denominators_a.data(), terms_a, in.viewing_weights_a,
                in.shares_a, in.n_channels, in.n_rows_a);
  // Arrays, population tag and row count must agree: A's and B's have the same types, so a mix-up
  // still compiles.
  const FocalTerms terms_b(in.viewing_weights_b, in.purchase_b, in.carriage,
                           market::Population::b, in.focal_channel, rows_b, channels);
  pair_row_sums(row_sum_b.data(), denominators_b.data(), terms_b, in.viewing_weights_b,
                in.shares_b, in.n_channels, in.n_rows_b);
  // out(j) = S_b(j) b / n_rows_b + S_a(j) a / n_rows_a
  mix_population_means(out.channel_viewing_time, row_sum_a.data(), row_sum_b.data(), in.n_rows_a,
                       in.n_rows_b, in.n_channels, in.population_weights);
}

}  // namespace channel_viewing
