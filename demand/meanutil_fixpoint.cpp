#include "demand/meanutil_fixpoint.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "common/interrupt.hpp"
#include "common/parallel.hpp"
#include "common/work.hpp"

namespace demand {

namespace {
constexpr double kExpMeanUtilityGuard = 1e-300;
constexpr std::ptrdiff_t kRowBlock = 256;  // rows per task of the draw means
}

FixpointReport meanutil_fixpoint(
    double* exp_mean_utility, const double* exp_mean_utility_start,
    const double* draw_factor_1a, const double* draw_factor_2a,
    const double* draw_factor_1b, const double* draw_factor_2b,
    const double* denominator_base, const frame::RowRangeTable& choice_set_range,
    const frame::RowRangeTable& aggregate_range, const double* aggregate_weight,
    const double* observed_share_1, const double* observed_share_2, std::int32_t n_rows,
    std::int32_t n_draws, std::int64_t max_passes) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t draws = frame::extent(n_draws);
  const std::ptrdiff_t cells = rows * draws;

  // The draw factors do not change across passes: f1a f1b and f2a f2b are
  // formed once, and u = (f_a f_b) E keeps the left-to-right product.
  frame::WorkArray<double> factor_1(cells), factor_2(cells);
  frame::WorkArray<double> draw_share_1(cells), draw_share_2(cells);
  frame::WorkArray<double> mean_share_1(rows), mean_share_2(rows);
  frame::WorkArray<double> next(2 * rows);
  // Per-column scratch of the draw loop: the column of u1.
  const auto make_column = [rows] { return frame::WorkArray<double>(rows); };

  double* E = exp_mean_utility;
  std::copy(exp_mean_utility_start, exp_mean_utility_start + 2 * rows, E);

  frame::parallel_for_static(draws, [&](std::int64_t r) {
    const std::ptrdiff_t col = r * rows;
    for (std::ptrdiff_t i = 0; i < rows; ++i) {
      factor_1[col + i] = draw_factor_1a[col + i] * draw_factor_1b[col + i];
      factor_2[col + i] = draw_factor_2a[col + i] * draw_factor_2b[col + i];
    }
  });

  FixpointReport report;
  const double draws_count = static_cast<double>(n_draws);
  for (;;) {
    frame::poll_interrupt();  // between passes, on the calling thread
    ++report.passes;
    // One region per pass. First the utility terms, denominators and draw
    // shares of column r, one column per iteration; a row's choice-set sum
    // is reused by the next row when both name the same range (rows of one
    // choice set share it). Then, after the loop's barrier, the draw means:
    // each row's shares added in draw order from 0 and divided by n_draws,
    // rows split over the team.
    frame::parallel_region([&](frame::Region& region) {
      region.for_static_scratch(
          draws, make_column, [&](frame::WorkArray<double>& u1, std::int64_t r) {
            const std::ptrdiff_t col = r * rows;
            for (std::ptrdiff_t i = 0; i < rows; ++i) u1[i] = factor_1[col + i] * E[i];
            std::int64_t sum_begin = 0, sum_end = -1;
            double range_sum = 0.0;
            for (std::ptrdiff_t i = 0; i < rows; ++i) {
              const std::int64_t b = choice_set_range.begin(static_cast<std::int32_t>(i));
              const std::int64_t e = choice_set_range.end(static_cast<std::int32_t>(i));
              if (b != sum_begin || e != sum_end) {
                range_sum = 0.0;
                for (std::int64_t k = b; k < e; ++k) range_sum += u1[k];
                sum_begin = b;
                sum_end = e;
              }
              const double u2 = factor_2[col + i] * E[i + rows];
              const double denominator = denominator_base[col + i] + u2 + range_sum;
              draw_share_1[col + i] = u1[i] / denominator;
              draw_share_2[col + i] = u2 / denominator;
            }
          });
      region.for_static((rows + kRowBlock - 1) / kRowBlock, [&](std::int64_t block) {
        const std::ptrdiff_t lo = block * kRowBlock;
        const std::ptrdiff_t hi = std::min<std::ptrdiff_t>(rows, lo + kRowBlock);
        for (std::ptrdiff_t i = lo; i < hi; ++i) mean_share_1[i] = mean_share_2[i] = 0.0;
        for (std::ptrdiff_t r = 0; r < draws; ++r) {
          const double* s1 = draw_share_1.data() + r * rows;
          const double* s2 = draw_share_2.data() + r * rows;
          for (std::ptrdiff_t i = lo; i < hi; ++i) {
            mean_share_1[i] += s1[i];
            mean_share_2[i] += s2[i];
          }
        }
        for (std::ptrdiff_t i = lo; i < hi; ++i) {
          mean_share_1[i] /= draws_count;
          mean_share_2[i] /= draws_count;
        }
      });
    });

    // Update, serial over rows, and the largest change of log E(m,1).
    double max_change = rows ? -std::numeric_limits<double>::infinity() : no_rows_change();
    std::int64_t agg_begin = 0, agg_end = -1;
    double aggregate_share_2 = 0.0;
    for (std::ptrdiff_t m = 0; m < rows; ++m) {
      const std::int64_t b = aggregate_range.begin(static_cast<std::int32_t>(m));
      const std::int64_t e = aggregate_range.end(static_cast<std::int32_t>(m));
      if (b != agg_begin || e != agg_end) {
        aggregate_share_2 = 0.0;
        for (std::int64_t k = b; k < e; ++k)
          aggregate_share_2 += aggregate_weight[k] * mean_share_2[k];
        agg_begin = b;
        agg_end = e;
      }
      const double e1 = E[m], e2 = E[m + rows];
      if (e1 >= kExpMeanUtilityGuard && e2 >= kExpMeanUtilityGuard) {
        next[m] = e1 * (observed_share_1[m] / mean_share_1[m]);
        next[m + rows] = e2 * (observed_share_2[m] / aggregate_share_2);
      } else {
        next[m] = e1;
        next[m + rows] = e2;
      }
      fold_log_change(next[m], e1, &max_change);
    }
    std::copy(next.data(), next.data() + 2 * rows, E);

    if (!(max_change > kFixpointTolerance)) break;
    if (report.passes >= max_passes) {
      report.capped = 1;
      report.last_change = max_change;
      break;
    }
  }
  report.non_finite_rows = count_non_finite_rows(E, n_rows);
  return report;
}

}  // namespace demand
