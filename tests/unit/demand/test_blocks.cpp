/*
 * Tests the fixed point that solves a share system block by block, partly against the form that
 * solves all rows together. Blocks come from the aggregate ranges: a row whose range starts at
 * that very row opens a block, and the rows covered by the range belong to it. The first tests
 * check the fault finder and the planned work on hand-made ranges. The others build a random
 * Problem, run it through solve() and compare estimates and report. Estimates are two columns
 * stored one after the other, so 0-based row m owns entries m and m + n.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/row_ranges.hpp"
#include "demand/meanutil_fixpoint.hpp"
#include "demand/meanutil_fixpoint_blocks.hpp"
#include "tests/unit/demand/fixpoint_problem.hpp"

namespace {

using demand::BlockFault;
using Kind = demand::BlockFault::Kind;

frame::RowRangeTable table(const std::vector<std::int32_t>& first,
                           const std::vector<std::int32_t>& last) {
  return frame::RowRangeTable(first, last);
}

TEST(BlockCheck, FindsTheFirstRowThatBreaksTheBlocks) {
  struct Case {
    const char* what;
    // Ranges are 1-based with both ends included, one entry per row; last < first means empty. In
    // the second case rows 2 and 3 have the empty ranges 2..1 and 3..2 inside block 1..4 and pass,
    // so the fault found is row 4, whose range 4..6 opens a block before the first has ended.
    std::vector<std::int32_t> cs_first, cs_last, ar_first, ar_last;
    Kind kind;
    // row is the 1-based row at fault, and named_first and named_last are the range it gave; all
    // three are 0 when there is no fault. In the fourth case row 5 lies in block 4..6 but its
    // choice set is 3..6, so 5, 3 and 6 are expected.
    std::int32_t row, named_first, named_last;
  };
  // Six rows; the blocks are taken from aggregate_range.
  const Case cases[] = {
      {"two sound blocks and a row in none",
       {1, 1, 1, 4, 4, 2}, {3, 3, 3, 5, 5, 9},
       {1, 1, 2, 4, 4, 1}, {3, 3, 3, 5, 5, 3}, Kind::none, 0, 0, 0},
      {"empty ranges and an empty block inside a block are sound",
       {2, 1, 1, 1, 1, 6}, {1, 3, 3, 0, 0, 6},
       {1, 2, 3, 4, 5, 6}, {4, 1, 2, 6, 4, 6}, Kind::overlap, 4, 4, 6},
      {"a block starting inside another",
       {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1},
       {1, 1, 3, 3, 5, 6}, {4, 4, 3, 3, 5, 6}, Kind::overlap, 3, 3, 3},
      {"a choice set reaching past its block",
       {1, 1, 1, 4, 3, 4}, {3, 3, 3, 6, 6, 6},
       {1, 1, 1, 4, 4, 4}, {3, 3, 3, 6, 6, 6}, Kind::choice_set_outside, 5, 3, 6},
      {"an aggregate range reaching before its block",
       {1, 1, 1, 4, 4, 4}, {3, 3, 3, 6, 6, 6},
       {1, 1, 1, 4, 4, 2}, {3, 3, 3, 6, 6, 6}, Kind::aggregate_outside, 6, 2, 6},
      {"a row in no block may name any rows",
       {1, 1, 1, 1, 2, 2}, {2, 2, 6, 6, 6, 6},
       {1, 1, 2, 2, 2, 2}, {2, 2, 6, 6, 6, 6}, Kind::none, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const BlockFault f = demand::find_block_fault(table(c.cs_first, c.cs_last),
                                                  table(c.ar_first, c.ar_last), 6);
    EXPECT_EQ(f.kind, c.kind) << c.what;
    EXPECT_EQ(f.row, c.row) << c.what;
    EXPECT_EQ(f.named_first, c.named_first) << c.what;
    EXPECT_EQ(f.named_last, c.named_last) << c.what;
  }
}

// The planned work grows with the threads' block-local copies: a thread
// holds the largest block it has solved, so with more blocks than threads
// only the largest blocks count (12 two-row blocks of 30 here).
TEST(BlockCheck, PlannedWorkCountsTheBlocksTheTeamCanHoldAtOnce) {
  const std::int32_t n = 60;
  std::vector<std::int32_t> none_first(n, 1), none_last(n, 0), one_first(n, 1),
      one_last(n, n), pair_first, pair_last;
  for (std::int32_t m = 0; m < n; ++m) {
    // Rows pair up by integer division: m = 4 and m = 5 both give the range 5..6.
    pair_first.push_back(m / 2 * 2 + 1);
    pair_last.push_back(m / 2 * 2 + 2);
  }
  const auto bytes = [&](const std::vector<std::int32_t>& first,
                         const std::vector<std::int32_t>& last) {
    // Only the sizes and the aggregate ranges are filled in, so the estimate has to come from
    // these alone.
    demand::FixpointInputs in;
    in.n_rows = n;
    in.n_draws = 10;
    in.aggregate_range = table(first, last);
    return demand::meanutil_fixpoint_blocks_work_bytes(in);
  };
  const std::int64_t none = bytes(none_first, none_last);
  const std::int64_t one = bytes(one_first, one_last);
  const std::int64_t pairs = bytes(pair_first, pair_last);
  EXPECT_GT(one, none);
  // Twelve blocks of two rows hold 24 rows, against 60 for the single block, so the extra bytes
  // stand as 24 to 60. Cross-multiplying keeps the check in exact integers.
  EXPECT_EQ((pairs - none) * n, (one - none) * 24);
}

// A random share system of n_rows rows and n_draws draws with the given
// ranges; solve() runs either fixed point on it.
struct Problem : test_support::FixpointProblem {
  // The arrays are filled from one generator in a fixed order, so a seed fixes the whole system.
  // Adding or moving a draw changes the data of every test that uses it.
  Problem(std::int32_t rows, std::int32_t draws, frame::RowRangeTable choice_set_ranges,
          frame::RowRangeTable aggregate_ranges, unsigned seed) {
    n_rows = rows;
    n_draws = draws;
    choice_sets = std::move(choice_set_ranges);
    aggregates = std::move(aggregate_ranges);
    std::mt19937 gen(seed);
    std::normal_distribution<double> normal(0.0, 0.3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t cells = static_cast<std::size_t>(rows) * draws;
    for (auto* v : {&f1a, &f2a, &f1b, &f2b, &base}) v->resize(cells);
    // All factors are positive and base is at least 1. With zero draws the loop does not run and
    // these arrays stay empty.
    for (std::size_t k = 0; k < cells; ++k) {
      f1a[k] = std::exp(normal(gen));
      f2a[k] = std::exp(normal(gen));
      f1b[k] = 0.5 + unit(gen);
      f2b[k] = 0.5 + unit(gen);
      base[k] = 1.0 + unit(gen);
    }
    E0.assign(2 * static_cast<std::size_t>(rows), 1.0);
    w.assign(rows, 0.2);
    // Observed shares lie in about 0.02 to 0.07 and 0.01 to 0.03; a test that needs an unreachable
    // share overwrites them.
    for (std::int32_t m = 0; m < rows; ++m) {
      obs1.push_back(0.02 + 0.05 * unit(gen));
      obs2.push_back(0.01 + 0.02 * unit(gen));
    }
  }

  // Runs one of the two forms from E0 and returns the estimates in a new vector. E0 is only read,
  // so p.E0 = p.solve(true) is valid: the assignment happens after the run has ended.
  std::vector<double> solve(bool blocked, demand::FixpointReport* report = nullptr) const {
    std::vector<double> E(2 * static_cast<std::size_t>(n_rows));
    const auto run = blocked ? demand::meanutil_fixpoint_blocks : demand::meanutil_fixpoint;
    const demand::FixpointInputs in = inputs();
    demand::FixpointOutputs out;
    out.exp_mean_utility = E.data();
    const demand::FixpointReport r = run(in, out);
    if (report) *report = r;
    return E;
  }
};

// Ranges of sets of `size` consecutive rows covering rows 1..n.
frame::RowRangeTable sets_of(std::int32_t n, std::int32_t size) {
  std::vector<std::int32_t> first, last;
  for (std::int32_t m = 0; m < n; ++m) {
    // With n = 10 and size = 4, m = 9 gives first 9 and last min(10, 12) = 10, so the final set is
    // cut off at n.
    first.push_back(m / size * size + 1);
    last.push_back(std::min(n, m / size * size + size));
  }
  return frame::RowRangeTable(first, last);
}

TEST(BlockedFixpoint, OneBlockOverAllRowsMatchesTheUnblockedFixpoint) {
  const std::int32_t n = 24;
  // Each row names 1..n, so row 1 opens a block that covers everything and both forms face the
  // same system.
  std::vector<std::int32_t> ar_first(n, 1), ar_last(n, n);
  Problem p(n, 10, sets_of(n, 4), frame::RowRangeTable(ar_first, ar_last), 3);
  // Start both near the solution, a few passes away from the test.
  p.E0 = p.solve(true);
  // Scales the entries by 1, 1.01 and 1.02 in turn; a start left at the solution could stop too
  // early to compare the passes.
  for (std::size_t k = 0; k < p.E0.size(); ++k) p.E0[k] *= 1.0 + 0.01 * (k % 3);
  demand::FixpointReport blocked_report, plain_report;
  const std::vector<double> blocked = p.solve(true, &blocked_report);
  const std::vector<double> plain = p.solve(false, &plain_report);
  // Equal pass counts show that both forms step and stop alike, not just that they end near the
  // same values.
  EXPECT_EQ(blocked_report.passes, plain_report.passes);
  EXPECT_GT(plain_report.passes, 2);
  EXPECT_EQ(blocked_report.blocks, 1);
  for (std::size_t k = 0; k < plain.size(); ++k)
    EXPECT_NEAR(blocked[k], plain[k], 1e-12 * std::fabs(plain[k])) << "entry " << k;
}

TEST(BlockedFixpoint, UpdatesRowsBelowTheGuardThatTheUnblockedFormFreezes) {
  const std::int32_t n = 8;
  std::vector<std::int32_t> ar_first(n, 1), ar_last(n, n);
  Problem p(n, 10, sets_of(n, 4), frame::RowRangeTable(ar_first, ar_last), 5);
  p.E0 = p.solve(true);  // a few passes from the end
  // Only column one of row 3 is tiny, while column two is an ordinary 1.0. The unblocked form must
  // still leave both columns exactly as they were.
  p.E0[2] = 1e-301;
  p.E0[2 + n] = 1.0;
  const std::vector<double> blocked = p.solve(true);
  const std::vector<double> plain = p.solve(false);
  EXPECT_EQ(plain[2], 1e-301);
  EXPECT_EQ(plain[2 + n], 1.0);
  EXPECT_NE(blocked[2], 1e-301);
  EXPECT_NE(blocked[2 + n], 1.0);
}

TEST(BlockedFixpoint, LateBlocksAreSolvedAsFullyAsEarlyOnesAndUncoveredRowsKeepTheirStart) {
  // Rows 1-20 and rows 40-59 form blocks with the same data; rows 21-39 and
  // 60 lie in no block (row 60 starts an empty block).
  const std::int32_t n = 60, draws = 12;
  std::vector<std::int32_t> cs_first(n), cs_last(n), ar_first(n), ar_last(n);
  for (std::int32_t m = 1; m <= n; ++m) {
    const bool early = m <= 20, late = m >= 40 && m <= 59;
    // Uncovered rows start their empty range at m + 1, not m, because a range that starts at its
    // own row would open a block and be counted.
    const std::int32_t f = early ? 1 : late ? 40 : m + 1;
    ar_first[m - 1] = f;
    ar_last[m - 1] = early ? 20 : late ? 59 : m;  // m + 1 > m: empty
    // choice sets of 5 rows inside the blocks
    cs_first[m - 1] = early || late ? f + (m - f) / 5 * 5 : 1;
    // Row 47 gets 45..49: 40 + 7 / 5 * 5 = 45. Rows in no block name 1..n, across both blocks,
    // which is allowed as they are not solved.
    cs_last[m - 1] = early || late ? cs_first[m - 1] + 4 : n;
  }
  ar_first[59] = 60;
  ar_last[59] = 59;
  Problem p(n, draws, frame::RowRangeTable(cs_first, cs_last),
            frame::RowRangeTable(ar_first, ar_last), 11);
  for (std::int32_t r = 0; r < draws; ++r)
    for (std::int32_t k = 0; k < 20; ++k) {
      const std::size_t from = static_cast<std::size_t>(r) * n + k, to = from + 39;
      // Draws are stored column by column, so within each draw row k + 1 is copied to row k + 40,
      // its twin in the late block.
      for (auto* v : {&p.f1a, &p.f2a, &p.f1b, &p.f2b, &p.base}) (*v)[to] = (*v)[from];
    }
  for (std::int32_t k = 0; k < 20; ++k) {
    p.obs1[k + 39] = p.obs1[k];
    p.obs2[k + 39] = p.obs2[k];
  }
  // A different start in each row, so a value kept in the wrong row would show.
  for (std::int32_t m = 20; m < 39; ++m) p.E0[m] = p.E0[m + n] = 0.5 + m;
  p.E0[59] = p.E0[119] = 7.0;

  demand::FixpointReport report;
  const std::vector<double> E = p.solve(true, &report);
  EXPECT_EQ(report.blocks, 3);  // two solved blocks and the empty one
  EXPECT_EQ(report.capped, 0);
  for (std::int32_t k = 0; k < 20; ++k) {
    // Exact equality holds only if a block's result depends on its own rows alone, including when
    // it stops.
    EXPECT_EQ(E[k + 39], E[k]) << "row " << k + 40;
    EXPECT_EQ(E[k + 39 + n], E[k + n]) << "row " << k + 40;
    EXPECT_NE(E[k], 1.0);
  }
  for (std::int32_t m = 20; m < 39; ++m) {
    EXPECT_EQ(E[m], 0.5 + m);
    EXPECT_EQ(E[m + n], 0.5 + m);
  }
  EXPECT_EQ(E[59], 7.0);
  EXPECT_EQ(E[119], 7.0);
}

TEST(BlockedFixpoint, ABlockThatNeverConvergesStopsAtThePassCapAlone) {
  // Row 1 forms a block whose observed share (1.001) no share can reach: its
  // value grows by at least 0.1 percent in every pass. Rows 2-3 converge.
  Problem p(3, 2, frame::RowRangeTable({1, 2, 2}, {1, 3, 3}),
            frame::RowRangeTable({1, 2, 2}, {1, 3, 3}), 2);
  p.obs1[0] = 1.001;
  p.obs2[0] = 1e-6;
  demand::FixpointReport report;
  const std::vector<double> E = p.solve(true, &report);
  EXPECT_EQ(report.blocks, 2);
  EXPECT_EQ(report.capped, 1);
  // passes reports the cap although the other block converged, so one slow block is enough to set
  // it.
  EXPECT_EQ(report.passes, demand::kMaxPasses);
  EXPECT_GT(report.last_change, demand::kFixpointTolerance);
  EXPECT_TRUE(std::isfinite(E[0]));

  // The copy owns its arrays, and inputs() takes fresh pointers on each call, so p keeps its
  // unreachable share.
  Problem alone = p;
  alone.obs1[0] = 0.05;
  const std::vector<double> E_alone = alone.solve(true, &report);
  EXPECT_EQ(report.capped, 0);
  // With three rows, entries 1, 2, 4 and 5 are rows 2 and 3 in both columns. They must match bit
  // for bit whether or not their neighbour hits the cap.
  for (std::size_t k : {1, 2, 4, 5}) EXPECT_EQ(E[k], E_alone[k]) << "entry " << k;
}

TEST(BlockedFixpoint, NoDrawsEndsAfterOnePassWithNaNInColumnOne) {
  Problem p(4, 0, sets_of(4, 2), sets_of(4, 2), 1);
  demand::FixpointReport report;
  const std::vector<double> E = p.solve(true, &report);
  // The NaN must end the run at once instead of letting it go on to the pass cap.
  EXPECT_EQ(report.passes, 1);
  EXPECT_EQ(report.non_finite_rows, 4);
  for (int m = 0; m < 4; ++m) EXPECT_TRUE(std::isnan(E[m]));
}

}  // namespace
