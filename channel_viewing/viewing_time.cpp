/*
 * Blends the two populations' per-channel row sums into one weighted mean viewing time per
 * channel, once both sums are complete.
 */
#include "channel_viewing/viewing_time.hpp"

namespace channel_viewing {

void mix_population_means(double* channel_viewing_time, const double* row_sum_a,
                          const double* row_sum_b, std::int32_t n_rows_a,
                          std::int32_t n_rows_b, std::int32_t n_channels,
                          const double* population_weights) {
  const double w1 = population_weights[0];  // population A
  const double w2 = population_weights[1];  // population B
  // Only the ratio of the weights matters: 1 and 3 give a = 0.25 and b = 0.75.
  const double a = w1 / (w2 + w1);
  const double b = w2 / (w2 + w1);
  const double rows_a = static_cast<double>(n_rows_a);
  const double rows_b = static_cast<double>(n_rows_b);
  // With a = 0.25 and b = 0.75, sums of 10 over 5 A rows and 8 over 2 B rows give 3 + 0.5 = 3.5.
  for (std::int32_t j = 0; j < n_channels; ++j)
    channel_viewing_time[j] = row_sum_b[j] * b / rows_b + row_sum_a[j] * a / rows_a;
}

}  // namespace channel_viewing
