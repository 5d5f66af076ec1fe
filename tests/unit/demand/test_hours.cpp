/*
 * Checks demand::hours_by_segment on a small problem with hand-computed values, on empty
 * dimensions, and on a random problem large enough to split the row loop into chunks. Each test
 * passes a HoursProblem to run, which allocates the outputs, makes the call and returns them as a
 * Result. Arrays are column-major with rows running fastest, and the ten segment means of one item
 * are adjacent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "demand/hours_by_segment.hpp"
#include "tests/unit/demand/hours_problem.hpp"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Result {
  std::vector<double> mean, hours, weight;
};

Result run(const test_support::HoursProblem& p) {
  Result r;
  // The -1.0 fill marks entries the routine has not written: a skipped mean would show up as -1.0,
  // not as a plausible value or NaN.
  r.mean.assign(10 * static_cast<std::size_t>(p.n_items), -1.0);
  r.hours.assign(static_cast<std::size_t>(p.n_cell_rows) * p.n_cell_columns * p.n_items, -1.0);
  r.weight = r.hours;
  const demand::HoursInputs in = p.inputs();
  demand::HoursOutputs out;
  out.segment_mean_hours = r.mean.data();
  out.hours_long = r.hours.data();
  out.weight_long = r.weight.data();
  demand::hours_by_segment(in, out);
  return r;
}

TEST(HoursBySegment, OnlyExactOnesMakeMembersAndTheLongTablesListCellsByColumn) {
  // 2 rows x 2 cell columns, 2 items: input 1 has 25 columns (the last 5 are
  // not read), input 2 has 5 (the last is not read).
  const std::int32_t rows = 2, G = 2;
  std::vector<double> indicator(rows * 25, 1.0);  // columns 21-25 stay 1.0, unread
  for (int k = 0; k < 10; ++k)
    for (int c = 0; c < 4; ++c) indicator[c + k * 4] = 0.0;
  // Zero-based access to segment k, row i, cell column g. With rows = G = 2, member(1, 0, 1) is
  // element 0 + (1 + 1 * 2) * 2 = 6.
  auto member = [&](int k, int i, int g) -> double& { return indicator[i + (g + k * G) * rows]; };
  // cells: (i, g) = (0,0), (1,0), (0,1), (1,1)
  member(0, 0, 0) = 1.0;  // segment 1: cells (0,0) and (1,1)
  member(0, 1, 1) = 1.0;
  member(0, 1, 0) = 2.0;  // not members
  member(0, 0, 1) = 0.5;
  member(1, 0, 0) = kNaN;
  member(1, 1, 0) = std::nextafter(1.0, 2.0);
  member(1, 0, 1) = 1.0;  // segment 2: cell (0,1) only; it is also in segment 10
  member(9, 0, 1) = 1.0;
  // segments 3 to 9: no member cell
  const std::vector<double> fraction = {0.1, 0.2, 0.3, 0.4,   // item 1: g = 1, g = 2
                                        0.5, 0.6, 0.7, 0.8,   // item 2
                                        99, 99};              // column 5, unread
  const std::vector<double> weight = {1.0, 2.0, 3.0, 4.0};
  const Result r = run({rows, G, 2, indicator, fraction, weight});

  // segment 1: cells (0,0) w 1 and (1,1) w 4
  EXPECT_DOUBLE_EQ(r.mean[0], (0.1 * 168 * 1 + 0.4 * 168 * 4) / 5);
  // By hand, (84 + 537.6) / 5 = 124.32.
  EXPECT_DOUBLE_EQ(r.mean[0 + 10], (0.5 * 168 * 1 + 0.8 * 168 * 4) / 5);
  // With a single member cell the weight cancels, but multiplying and dividing by 3 can round, so
  // the expected value repeats those steps for an exact comparison.
  EXPECT_EQ(r.mean[1], (0.3 * 168.0) * 3.0 / 3.0);
  EXPECT_EQ(r.mean[9], r.mean[1]);
  EXPECT_EQ(r.mean[9 + 10], r.mean[1 + 10]);
  for (int k = 2; k < 9; ++k)
    for (int q = 0; q < 2; ++q) EXPECT_TRUE(std::isnan(r.mean[k + 10 * q])) << k << "," << q;

  for (int p = 0; p < 8; ++p) EXPECT_EQ(r.hours[p], fraction[p] * 168.0) << p;
  // Weights do not vary by item, so the long table repeats the same four for the second item,
  // hence p % 4.
  for (int p = 0; p < 8; ++p) EXPECT_EQ(r.weight[p], weight[p % 4]) << p;
}

TEST(HoursBySegment, NoRowsGivesNaNMeansAndNoItemsGivesNothing) {
  // No cell contributes any weight, so all 10 * 4 means must be NaN.
  const Result none = run({0, 3, 4, {}, {}, {}});
  for (double v : none.mean) EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(none.hours.empty());
  const Result no_items = run({2, 1, 0, std::vector<double>(20, 1.0), {}, {1.0, 1.0}});
  EXPECT_TRUE(no_items.mean.empty());
}

TEST(HoursBySegment, ChunkSumsAgreeWithTheSumsPerCellColumn) {
  // 7000 rows: three chunks of the row loop. The reference sums over rows
  // per cell column, then over cell columns.
  const std::int32_t rows = 7000, G = 3, items = 4;
  std::mt19937 gen(9);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> indicator(rows * 10 * G), fraction(rows * G * items), weight(rows * G);
  for (double& v : indicator) v = unit(gen) < 0.3 ? 1.0 : 0.0;
  for (double& v : fraction) v = unit(gen);
  for (double& v : weight) v = unit(gen);
  const Result r = run({rows, G, items, indicator, fraction, weight});
  for (int q = 0; q < items; ++q)
    for (int k = 0; k < 10; ++k) {
      double hours = 0.0, w = 0.0;
      for (int g = 0; g < G; ++g) {
        double column_hours = 0.0, column_weight = 0.0;
        for (std::int64_t i = 0; i < rows; ++i)
          if (indicator[i + (g + k * G) * rows] == 1.0) {
            column_hours += (fraction[i + (g + q * G) * rows] * 168.0) * weight[i + g * rows];
            column_weight += weight[i + g * rows];
          }
        hours += column_hours;
        w += column_weight;
      }
      // The two summation orders round differently, so the tolerance is relative to the mean
      // instead of demanding equal bits.
      EXPECT_NEAR(r.mean[k + 10 * q], hours / w, 1e-12 * hours / w) << k << "," << q;
    }
}

}  // namespace
