#include "demand/meanutil_fixpoint_blocks.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

#include "common/interrupt.hpp"
#include "common/parallel.hpp"
#include "common/simd.hpp"
#include "common/work.hpp"

namespace demand {

namespace {

constexpr int kTeam = 12;
constexpr int kChunk = 3000;

// Adds the draw shares of one draw to the running sums of the block's rows.
// The arrays are distinct, which lets the loop run on vector registers.
void add_draw_shares(std::ptrdiff_t len,
                     const double* __restrict factor_2,  // f2a f2b of the draw
                     const double* __restrict E2,        // E(., 2)
                     const double* __restrict base,      // base of the draw
                     const double* __restrict set_sum,   // choice-set sums of u1
                     const double* __restrict u1,        // u1 of the draw
                     double* __restrict sum_1,           // running sums of s1
                     double* __restrict sum_2) {         // running sums of s2
  for (std::ptrdiff_t k = 0; k < len; ++k) {
    const double u2 = factor_2[k] * E2[k];                 // u2 = (f2a f2b) E2
    const double denominator = base[k] + u2 + set_sum[k];  // D = base + u2 + set sum
    sum_1[k] += u1[k] / denominator;                       // s1 = u1 / D, in draw order
    sum_2[k] += u2 / denominator;                          // s2 = u2 / D
  }
}

bool outside(const frame::RowRangeTable& table, std::int32_t i, std::int32_t first,
             std::int32_t last) {
  return !table.empty(i) && (table.first(i) < first || table.last(i) > last);
}

// Per-thread scratch of the block loop, sized by the largest block the
// thread has solved. Block-local arrays are laid out row-fastest, len x n_draws.
struct BlockScratch {
  std::vector<double> factor_1, factor_2, base;  // f1a f1b, f2a f2b, base of the block
  std::vector<double> u1;                        // u1(., r) of the current draw
  std::vector<double> set_sum;                   // choice-set sum of u1 per row, draw r
  std::vector<double> mean_share_1, mean_share_2;
  // Runs of consecutive rows that share one choice set, block-relative:
  // rows [row_begin, row_end) sum u1 over [sum_begin, sum_end).
  struct Run {
    std::ptrdiff_t row_begin, row_end, sum_begin, sum_end;
  };
  std::vector<Run> runs;
};

// Bytes of a thread's BlockScratch after a block of len rows.
std::int64_t block_scratch_bytes(std::int64_t len, std::int64_t draws) {
  return len * (static_cast<std::int64_t>(sizeof(double)) * (3 * draws + 4) +
                static_cast<std::int64_t>(sizeof(BlockScratch::Run)));
}

// Rows of the block that starts at row m (0-based), or -1 when m starts none.
std::ptrdiff_t block_length(const frame::RowRangeTable& aggregate_range, std::int64_t m) {
  const auto i = static_cast<std::int32_t>(m);
  if (aggregate_range.first(i) != i + 1) return -1;
  return std::max<std::int64_t>(0, aggregate_range.end(i) - m);
}

// Iterates the block of rows [f, f + len) to its own stopping test.
IterationEnd solve_block(BlockScratch& s, const FixpointInputs& in,
                         const FixpointOutputs& out, std::ptrdiff_t f, std::ptrdiff_t len) {
  const std::ptrdiff_t rows = frame::extent(in.n_rows);
  const std::ptrdiff_t draws = frame::extent(in.n_draws);
  const frame::RowRangeTable& choice_set_range = in.choice_set_range;
  const std::ptrdiff_t cells = len * draws;
  s.factor_1.resize(cells);
  s.factor_2.resize(cells);
  s.base.resize(cells);
  s.u1.resize(len);
  s.set_sum.resize(len);
  s.mean_share_1.resize(len);
  s.mean_share_2.resize(len);

  // The draw factors and the base do not change across passes: the block's
  // rows of f1a f1b, f2a f2b and base are gathered once.
  for (std::ptrdiff_t r = 0; r < draws; ++r) {
    draw_factor_products(in, r, f, len, s.factor_1.data() + r * len,
                         s.factor_2.data() + r * len);
    const double* base = in.denominator_base + r * rows + f;
    std::copy(base, base + len, s.base.data() + r * len);
  }
  s.runs.clear();
  for (std::ptrdiff_t k = 0; k < len; ++k) {
    const auto i = static_cast<std::int32_t>(f + k);
    std::ptrdiff_t b = 0, e = 0;  // an empty choice set sums to 0
    if (!choice_set_range.empty(i)) {
      b = choice_set_range.begin(i) - f;
      e = choice_set_range.end(i) - f;
    }
    if (!s.runs.empty() && s.runs.back().sum_begin == b && s.runs.back().sum_end == e)
      s.runs.back().row_end = k + 1;
    else
      s.runs.push_back({k, k + 1, b, e});
  }

  const double* E1 = out.exp_mean_utility + f;
  const double* E2 = out.exp_mean_utility + rows + f;
  const double draws_count = static_cast<double>(draws);
  return iterate_passes(in.max_passes, [&] {
    double* sum_1 = s.mean_share_1.data();
    double* sum_2 = s.mean_share_2.data();
    std::fill(sum_1, sum_1 + len, 0.0);
    std::fill(sum_2, sum_2 + len, 0.0);
    for (std::ptrdiff_t r = 0; r < draws; ++r) {
      const double* F1 = s.factor_1.data() + r * len;
      const double* F2 = s.factor_2.data() + r * len;
      const double* B = s.base.data() + r * len;
      double* u1 = s.u1.data();
      double* set_sum = s.set_sum.data();
      for (std::ptrdiff_t k = 0; k < len; ++k) u1[k] = F1[k] * E1[k];  // u1 = (f1a f1b) E1
      for (const BlockScratch::Run& run : s.runs) {
        // sum_{j in choice_set(k)} u1(j, r), once for the rows sharing the set
        const double sum = frame::ordered_sum(u1 + run.sum_begin, run.sum_end - run.sum_begin);
        for (std::ptrdiff_t k = run.row_begin; k < run.row_end; ++k) set_sum[k] = sum;
      }
      add_draw_shares(len, F2, E2, B, set_sum, u1, sum_1, sum_2);
    }
    for (std::ptrdiff_t k = 0; k < len; ++k) {
      sum_1[k] /= draws_count;  // S1 = sum_r s1 / n_draws
      sum_2[k] /= draws_count;  // S2 = sum_r s2 / n_draws
    }
    // Every row of the block is updated, whatever its values.
    return update_exp_mean_utility(in, out, f, len, sum_1, sum_2, SmallRows::updated);
  });
}

}  // namespace

BlockFault find_block_fault(const frame::RowRangeTable& choice_set_range,
                            const frame::RowRangeTable& aggregate_range,
                            std::int32_t n_rows) {
  BlockFault fault;
  // The block that holds row m, if any: rows block_first..block_last, with
  // block_last < m when m lies in no block.
  std::int32_t block_first = 0, block_last = 0;
  for (std::int32_t m = 1; m <= n_rows; ++m) {
    const std::int32_t i = m - 1;
    if (aggregate_range.first(i) == m && aggregate_range.last(i) >= m) {
      if (m <= block_last) {
        fault.kind = BlockFault::Kind::overlap;
        fault.row = m;
        fault.block_first = block_first;
        fault.block_last = block_last;
        fault.named_first = m;
        fault.named_last = aggregate_range.last(i);
        return fault;
      }
      block_first = m;
      block_last = aggregate_range.last(i);
    }
    if (m > block_last) continue;
    const frame::RowRangeTable* table = nullptr;
    if (outside(choice_set_range, i, block_first, block_last)) {
      table = &choice_set_range;
      fault.kind = BlockFault::Kind::choice_set_outside;
    } else if (outside(aggregate_range, i, block_first, block_last)) {
      table = &aggregate_range;
      fault.kind = BlockFault::Kind::aggregate_outside;
    }
    if (table) {
      fault.row = m;
      fault.block_first = block_first;
      fault.block_last = block_last;
      fault.named_first = table->first(i);
      fault.named_last = table->last(i);
      return fault;
    }
  }
  return fault;
}

std::int64_t meanutil_fixpoint_blocks_work_bytes(const FixpointInputs& in) {
  const std::int64_t rows = frame::extent(in.n_rows);
  const std::int64_t draws = frame::extent(in.n_draws);
  // A thread's scratch is sized by the largest block it has solved, and no
  // two threads solve the same block: at most the kTeam largest blocks.
  std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> largest;
  for (std::int64_t m = 0; m < rows; ++m) {
    const std::int64_t len = block_length(in.aggregate_range, m);
    if (len <= 0) continue;
    if (static_cast<int>(largest.size()) < kTeam) {
      largest.push(len);
    } else if (len > largest.top()) {
      largest.pop();
      largest.push(len);
    }
  }
  std::int64_t bytes = rows * static_cast<std::int64_t>(sizeof(std::int64_t) +
                                                         sizeof(unsigned char) + sizeof(double));
  for (; !largest.empty(); largest.pop()) bytes += block_scratch_bytes(largest.top(), draws);
  return bytes;
}

FixpointReport meanutil_fixpoint_blocks(const FixpointInputs& in, const FixpointOutputs& out) {
  const std::ptrdiff_t rows = frame::extent(in.n_rows);
  std::copy(in.exp_mean_utility_start, in.exp_mean_utility_start + 2 * rows,
            out.exp_mean_utility);

  // Iteration m writes only entry m of these: the outcome of the block that
  // starts at row m (0 passes where no block starts).
  frame::WorkArray<std::int64_t> block_passes(rows);
  frame::WorkArray<unsigned char> block_capped(rows);
  frame::WorkArray<double> block_change(rows);

  frame::interruptible_for_dynamic_scratch(
      kTeam, kChunk, rows, [] { return BlockScratch(); },
      [&](BlockScratch& scratch, std::int64_t m) {
        block_passes[m] = 0;
        block_capped[m] = 0;
        const std::ptrdiff_t len = block_length(in.aggregate_range, m);
        if (len < 0) return;  // row m starts no block
        const IterationEnd end = solve_block(scratch, in, out, m, len);
        block_passes[m] = end.passes;
        block_capped[m] = end.capped;
        block_change[m] = end.last_change;
      });

  FixpointReport report;
  report.blocks = 0;
  for (std::ptrdiff_t m = 0; m < rows; ++m) {
    if (!block_passes[m]) continue;
    ++report.blocks;
    report.passes = std::max(report.passes, block_passes[m]);
    if (block_capped[m]) {
      report.last_change =
          report.capped ? std::max(report.last_change, block_change[m]) : block_change[m];
      ++report.capped;
    }
  }
  report.non_finite_rows = count_non_finite_rows(out.exp_mean_utility, in.n_rows);
  return report;
}

}  // namespace demand
