#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/row_ranges.hpp"
#include "demand/share_derivs.hpp"

namespace {

constexpr double kUntouched = -7.0;

demand::ShareDerivOutputs outputs(std::vector<double>& P, std::vector<double>& Q) {
  demand::ShareDerivOutputs out;
  out.share_derivative_utility = P.data();
  out.share_derivative_scaled = Q.data();
  return out;
}

struct Problem {
  std::int32_t n_rows, n_draws;
  double c = 0.7;
  std::vector<double> x, s;
  std::vector<std::int32_t> first, last;

  Problem(std::int32_t rows, std::int32_t draws, std::vector<std::int32_t> f,
          std::vector<std::int32_t> l, unsigned seed)
      : n_rows(rows), n_draws(draws), first(std::move(f)), last(std::move(l)) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::int64_t k = 0; k < std::int64_t{rows} * draws; ++k) {
      x.push_back(unit(gen) - 0.3);
      s.push_back(0.3 * unit(gen));
    }
  }

  void run(std::vector<double>& P, std::vector<double>& Q) const {
    P.assign(static_cast<std::size_t>(n_rows) * n_rows, kUntouched);
    Q = P;
    demand::share_derivs(inputs(), outputs(P, Q));
  }

  demand::ShareDerivInputs inputs() const {
    demand::ShareDerivInputs in;
    in.n_rows = n_rows;
    in.n_draws = n_draws;
    in.scaling_coefficient = &c;
    in.draw_factor = x.data();
    in.draw_share = s.data();
    in.choice_set_range = frame::RowRangeTable(first, last);
    return in;
  }

  // The formulas entry by entry, terms added in draw order.
  void reference(std::vector<double>& P, std::vector<double>& Q) const {
    const std::int64_t n = n_rows;
    P.assign(static_cast<std::size_t>(n * n), kUntouched);
    Q = P;
    for (std::int64_t i = 0; i < n; ++i)
      for (std::int64_t j = first[i] - 1; j < last[i]; ++j) {
        double p = 0.0, q = 0.0;
        for (std::int64_t r = 0; r < n_draws; ++r) {
          const double si = s[i + r * n], sj = s[j + r * n];
          const double other = j == i ? 1.0 - si : sj;
          p += si * other;
          q += ((c * x[i + r * n]) * si) * other;
        }
        P[i + j * n] = p / n_draws;
        Q[i + j * n] = q / n_draws;
      }
  }
};

TEST(ShareDerivs, FillsExactlyTheEntriesOfEachRangeWithTheDrawMeans) {
  // Rows 1-3 share a set, row 4's range holds it, row 5 is alone, row 6's
  // range misses row 6, row 7's is empty, rows 8-9 share one; then one set of
  // 300 rows, wider than a tile both ways.
  Problem small(9, 13, {1, 1, 1, 2, 5, 1, 8, 7, 7}, {3, 3, 3, 6, 5, 2, 7, 9, 9}, 4);
  std::vector<std::int32_t> first(300, 1), last(300, 300);
  first[150] = 140;
  last[150] = 171;  // a row inside the set with a range of its own
  Problem large(300, 40, first, last, 8);
  for (const Problem* p : {&small, &large}) {
    std::vector<double> P, Q, P_ref, Q_ref;
    p->run(P, Q);
    p->reference(P_ref, Q_ref);
    for (std::size_t k = 0; k < P.size(); ++k) {
      ASSERT_EQ(P[k], P_ref[k]) << "plain entry " << k << " of " << p->n_rows;
      ASSERT_EQ(Q[k], Q_ref[k]) << "scaled entry " << k << " of " << p->n_rows;
    }
  }
  // Row 3 of the small problem, range (2, 4) for row 4: entries (4,2..6).
  std::vector<double> P, Q;
  small.run(P, Q);
  EXPECT_GT(P[3 + 1 * 9], 0.0);  // off the diagonal: s_i s_j, no minus sign
  EXPECT_EQ(P[3 + 0 * 9], kUntouched);
  EXPECT_EQ(P[3 + 6 * 9], kUntouched);
  EXPECT_EQ(P[5 + 5 * 9], kUntouched);  // row 6 has no diagonal entry
}

// Rows are packed a choice set at a time into panels of kWidth rows (4 or 8)
// and tiles of 4 or 6 columns, padded with zeros: set sizes on both sides of
// those heights, and sets ending at a last row that fills no panel.
TEST(ShareDerivs, PanelEdgesOfEverySetSizeMatchThePlainLoopBitForBit) {
  struct Run {
    std::int32_t rows, first, last;  // rows sharing one range; first 0: their own set
  };
  struct Case {
    const char* name;
    std::int32_t n_draws;
    std::vector<Run> runs;
  };
  const std::vector<Case> cases = {
      {"sets of 1", 9, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
      {"sets of 3", 17, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}}},
      {"sets of 4", 17, {{4, 0, 0}, {4, 0, 0}}},
      {"sets of 5", 17, {{5, 0, 0}, {5, 0, 0}, {5, 0, 0}}},
      {"sets of 50, 103 rows", 31, {{50, 0, 0}, {50, 0, 0}, {3, 0, 0}}},
      {"mixed sizes, 70 rows", 23, {{1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {50, 0, 0},
                                    {7, 0, 0}}},
      // 10 rows over a range of 3, 2 rows over one of 13, 6 rows over the last
      // 4 of them: the panels of the rows and of the columns differ in size
      // and place, and a panel holds rows without a diagonal entry.
      {"ranges other than the set", 11, {{10, 1, 3}, {2, 1, 13}, {1, 12, 12}, {6, 16, 19}}},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> first, last;
    for (const Run& run : c.runs) {
      const auto begin = static_cast<std::int32_t>(first.size()) + 1;
      for (std::int32_t k = 0; k < run.rows; ++k) {
        first.push_back(run.first ? run.first : begin);
        last.push_back(run.first ? run.last : begin + run.rows - 1);
      }
    }
    const Problem p(static_cast<std::int32_t>(first.size()), c.n_draws, first, last, 11);
    std::vector<double> P, Q, P_ref, Q_ref;
    p.run(P, Q);
    p.reference(P_ref, Q_ref);
    for (std::size_t k = 0; k < P.size(); ++k) {
      ASSERT_EQ(P[k], P_ref[k]) << c.name << ": plain entry " << k;
      ASSERT_EQ(Q[k], Q_ref[k]) << c.name << ": scaled entry " << k;
    }
  }
}

TEST(ShareDerivs, NoDrawsGivesNaNInsideTheRangesAndNoRowsGivesNothing) {
  Problem p(4, 0, {1, 1, 3, 5}, {2, 2, 4, 4}, 1);
  std::vector<double> P(16, kUntouched), Q(16, kUntouched);
  demand::ShareDerivInputs no_draws;  // c, x and s are not read
  no_draws.n_rows = 4;
  no_draws.choice_set_range = frame::RowRangeTable(p.first, p.last);
  demand::share_derivs(no_draws, outputs(P, Q));
  for (std::int64_t i = 0; i < 4; ++i)
    for (std::int64_t j = 0; j < 4; ++j) {
      const bool inside = j + 1 >= p.first[i] && j + 1 <= p.last[i];
      EXPECT_EQ(std::isnan(P[i + 4 * j]), inside) << i << "," << j;
      EXPECT_EQ(std::isnan(Q[i + 4 * j]), inside) << i << "," << j;
      if (!inside) {
        EXPECT_EQ(P[i + 4 * j], kUntouched);
      }
    }
  demand::ShareDerivInputs no_rows;
  no_rows.n_draws = 5;
  no_rows.scaling_coefficient = &p.c;
  demand::share_derivs(no_rows, {});
}

}  // namespace
