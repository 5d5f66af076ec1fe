/*
 * Checks the shared frame helpers: reading doubles as integers and flags, row range tables, work
 * arrays, the parallel loop forms and the error type. In several loop tests an iteration writes
 * only the array element of its own index, and the array is checked after the loop has returned,
 * so a skipped or repeated index shows. A LoopWork value passed last decides whether a loop forks
 * or stays on the calling thread.
 */
#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "common/errors.hpp"
#include "common/integer.hpp"
#include "common/parallel.hpp"
#include "common/row_ranges.hpp"
#include "common/work.hpp"

namespace {

TEST(IntegerInput, TruncatesTowardZeroAndRejectsWhatHasNoInt32Value) {
  struct Case { double v; bool ok; std::int32_t want; };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {2.9, true, 2},          {-2.7, true, -2},         {-0.5, true, 0},
      {3.99, true, 3},         {-0.99, true, 0},         {-0.0, true, 0},
      {2147483647.9, true, 2147483647}, {-2147483648.9, true, -2147483647 - 1},
      {2147483648.0, false, 0}, {-2147483649.0, false, 0},
      {nan, false, 0},          {INFINITY, false, 0},     {-INFINITY, false, 0},
  };
  for (const Case& c : cases) {
    // No case expects 12345, so a conversion that returns true without storing a value fails the
    // check below.
    std::int32_t got = 12345;
    EXPECT_EQ(frame::to_int32(c.v, &got), c.ok) << "value " << c.v;
    if (c.ok) {
      EXPECT_EQ(got, c.want) << "value " << c.v;
    }
  }
}

TEST(FlagInput, OnlyExactEqualityCounts) {
  EXPECT_TRUE(frame::flag_is(1.0, 1.0));
  EXPECT_FALSE(frame::flag_is(std::nextafter(1.0, 2.0), 1.0));
  EXPECT_FALSE(frame::flag_is(std::numeric_limits<double>::quiet_NaN(), 1.0));
  EXPECT_FALSE(frame::flag_is(4.0, 1.0));
}

TEST(RowRangeTable, EmptyRangesRunZeroTimesAndMaxRowSkipsThem) {
  // The lists hold 1-based first and last rows, both included, while begin() is 0-based and end()
  // is one past the last row: 3..5 becomes [2, 5).
  frame::RowRangeTable t({3, 5, 1}, {5, 2, 1});
  EXPECT_FALSE(t.empty(0));
  EXPECT_EQ(t.begin(0), 2);
  EXPECT_EQ(t.end(0), 5);
  EXPECT_TRUE(t.empty(1));
  EXPECT_LE(t.end(1), t.begin(1));
  EXPECT_EQ(t.max_row(), 5);
  // The only range, 9..2, is empty, so its 9 must not count as a row in use.
  EXPECT_EQ(frame::RowRangeTable({9}, {2}).max_row(), 0);
}

TEST(WorkArray, NegativeExtentsGiveEmptyArrays) {
  EXPECT_EQ(frame::WorkArray<double>(-3).size(), 0);
  EXPECT_EQ(frame::WorkArray<double>(4, -1).size(), 0);
  EXPECT_EQ(frame::WorkArray<double>(4, 3).size(), 12);
}

TEST(ParallelLoops, EveryIndexRunsExactlyOnceInEachForm) {
  // 10007 is no multiple of 50, 500 or 3000, the sizes given to the dynamic loops, so a short
  // remainder at the end is covered too.
  const std::int64_t n = 10007;
  std::vector<int> hits(n, 0);
  // Each loop adds its own power of ten, so a wrong total names the loop at fault: 1011 would mean
  // the 100 loop missed that index.
  frame::parallel_for_static(n, [&](std::int64_t i) { hits[i] += 1; });
  const auto no_scratch = [] { return 0; };
  frame::parallel_for_dynamic_scratch(12, 500, n, no_scratch,
                                      [&](int&, std::int64_t i) { hits[i] += 10; });
  // Both loops of the region update the same elements with a plain +=, so the second may not start
  // on an index before the first is done with it.
  frame::parallel_region(6, [&](frame::Region& region) {
    region.for_dynamic_scratch(n, 50, no_scratch, [&](int&, std::int64_t i) { hits[i] += 100; });
    region.for_dynamic_scratch(n, 3000, no_scratch,
                               [&](int&, std::int64_t i) { hits[i] += 1000; });
  });
  for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(hits[i], 1111) << "index " << i;
  frame::parallel_for_static(0, [&](std::int64_t) { FAIL(); });
}

TEST(ParallelLoops, ScratchIsMadeOncePerThreadAndReused) {
  // Atomic because several threads may run the factory at the same time.
  std::atomic<int> made{0};
  std::vector<double> out(20000);
  frame::parallel_for_dynamic_scratch(
      4, 100, 20000,
      [&] { ++made; return frame::WorkArray<double>(8); },
      [&](frame::WorkArray<double>& s, std::int64_t i) {
        // The value goes through the scratch and back, so two threads sharing one buffer could
        // spoil each other's result.
        s[0] = static_cast<double>(i);
        out[i] = s[0] * 2.0;
      });
  // A range, since OpenMP may supply fewer threads than the 4 asked for.
  EXPECT_GE(made.load(), 1);
  EXPECT_LE(made.load(), 4);
  for (std::int64_t i = 0; i < 20000; ++i) ASSERT_EQ(out[i], 2.0 * i);
}

// A loop whose stated work is below its kind's threshold runs on the calling
// thread, outside any parallel region, in index order; at the threshold it
// forks as before. Either way every index runs once and an exception reaches
// the caller.
TEST(ParallelLoops, SmallWorkRunsOnTheCallingThreadInIndexOrder) {
  const frame::LoopWork small{frame::LoopKind::streaming, 10};
  const frame::LoopWork large{frame::LoopKind::streaming,
                              frame::kSerialBelow[static_cast<int>(frame::LoopKind::streaming)]};
  EXPECT_FALSE(small.forks());
  EXPECT_TRUE(large.forks());
  const std::int64_t n = 5000;
  const auto no_scratch = [] { return 0; };
  // The vector is appended to without a lock, which is valid only while the loops stay on one
  // thread.
  std::vector<std::int64_t> order;
  bool outside_region = true;
  const auto record = [&](std::int64_t i) {
    outside_region = outside_region && !omp_in_parallel();
    order.push_back(i);
  };
  frame::parallel_for_static(n, record, small);
  frame::parallel_for_dynamic_scratch(12, 50, n, no_scratch,
                                      [&](int&, std::int64_t i) { record(i); }, small);
  frame::parallel_region(
      6,
      [&](frame::Region& region) {
        region.for_dynamic_scratch(n, 3000, no_scratch, [&](int&, std::int64_t i) { record(i); });
      },
      small);
  frame::parallel_region(
      [&](frame::Region& region) {
        region.for_static_scratch(n, no_scratch, [&](int&, std::int64_t i) { record(i); });
      },
      small);
  EXPECT_TRUE(outside_region);
  // Four loops append n indices each, so position 5003 must hold index 3 of the second loop.
  ASSERT_EQ(order.size(), static_cast<std::size_t>(4 * n));
  for (std::size_t k = 0; k < order.size(); ++k)
    ASSERT_EQ(order[k], static_cast<std::int64_t>(k % n)) << "position " << k;

  std::vector<int> hits(n, 0);
  frame::parallel_for_static(n, [&](std::int64_t i) { hits[i] += 1; }, large);
  for (std::int64_t i = 0; i < n; ++i) ASSERT_EQ(hits[i], 1) << "index " << i;

  EXPECT_THROW(frame::parallel_for_static(
                   n, [](std::int64_t i) { if (i == 77) throw std::runtime_error("boom"); },
                   small),
               std::runtime_error);
  EXPECT_THROW(frame::parallel_region(
                   [](frame::Region&) { throw std::bad_alloc(); }, small),
               std::bad_alloc);
}

TEST(ParallelLoops, AnExceptionInsideAnIterationIsRethrownAfterTheJoin) {
  EXPECT_THROW(frame::parallel_for_static(1000,
                                          [](std::int64_t i) {
                                            if (i == 777) throw std::runtime_error("boom");
                                          }),
               std::runtime_error);
  // Here the scratch factory throws, before any iteration has run; that exception has to reach the
  // caller as well.
  EXPECT_THROW(frame::parallel_for_dynamic_scratch(
                   12, 3, 100, []() -> int { throw std::bad_alloc(); },
                   [](int&, std::int64_t) {}),
               std::bad_alloc);
}

TEST(Errors, FailCarriesReasonAndFormattedMessage) {
  try {
    frame::fail(frame::Reason::tooShort, "input %d (%s): holds %d", 3, "x", 2);
    // Reached only if fail() returns instead of throwing.
    FAIL() << "fail returned";
  } catch (const frame::CallerError& e) {
    EXPECT_EQ(e.reason(), frame::Reason::tooShort);
    EXPECT_STREQ(e.what(), "input 3 (x): holds 2");
    EXPECT_STREQ(frame::reason_name(e.reason()), "tooShort");
  }
}

}  // namespace
