#include "demand/meanutil_fixpoint.hpp"

#include <algorithm>
#include <cstddef>

#include "common/parallel.hpp"
#include "common/work.hpp"

namespace demand {

namespace {
constexpr std::ptrdiff_t kRowBlock = 256;  // rows per task of the draw means
}

std::int64_t meanutil_fixpoint_work_bytes(const FixpointInputs& in) {
  const std::int64_t rows = frame::extent(in.n_rows);
  const std::int64_t cells = rows * frame::extent(in.n_draws);
  // f1a f1b, f2a f2b, s1, s2 (n_rows x n_draws each); S1, S2 (n_rows each)
  return static_cast<std::int64_t>(sizeof(double)) * (4 * cells + 2 * rows);
}

FixpointReport meanutil_fixpoint(const FixpointInputs& in, const FixpointOutputs& out) {
  const std::ptrdiff_t rows = frame::extent(in.n_rows);
  const std::ptrdiff_t draws = frame::extent(in.n_draws);
  const std::ptrdiff_t cells = rows * draws;
  const double* denominator_base = in.denominator_base;
  const frame::RowRangeTable& choice_set_range = in.choice_set_range;

  frame::WorkArray<double> factor_1(cells), factor_2(cells);
  frame::WorkArray<double> draw_share_1(cells), draw_share_2(cells);
  frame::WorkArray<double> mean_share_1(rows), mean_share_2(rows);
  // Per-column scratch of the draw loop: the column of u1.
  const auto make_column = [rows] { return frame::WorkArray<double>(rows); };

  double* E = out.exp_mean_utility;
  std::copy(in.exp_mean_utility_start, in.exp_mean_utility_start + 2 * rows, E);

  // A pass reads f1, f2, E, the denominator base and its choice-set sums and
  // writes s1, s2 for every cell, then reads both again for the draw means:
  // about eight doubles per cell. A problem of a few rows does not pay for a
  // team at every pass.
  const frame::LoopWork pass_work{frame::LoopKind::streaming, 8 * cells};
  frame::parallel_for_static(
      draws,
      [&](std::int64_t r) {
        draw_factor_products(in, r, 0, rows, factor_1.data() + r * rows,
                             factor_2.data() + r * rows);
      },
      frame::LoopWork{frame::LoopKind::streaming, 6 * cells});

  const double draws_count = static_cast<double>(in.n_draws);
  const IterationEnd end = iterate_passes(in.max_passes, [&] {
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
    }, pass_work);
    // The update, serial over rows.
    return update_exp_mean_utility(in, out, 0, rows, mean_share_1.data(),
                                   mean_share_2.data(), SmallRows::kept);
  });

  FixpointReport report;
  report.passes = end.passes;
  report.capped = end.capped ? 1 : 0;
  report.last_change = end.last_change;
  report.non_finite_rows = count_non_finite_rows(E, in.n_rows);
  return report;
}

}  // namespace demand
