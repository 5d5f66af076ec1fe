// The warnings of one call reach the entry's fixed buffers whole: one slot
// per identifier, a repeated identifier joined to its message, none dropped.
#include <gtest/gtest.h>

#include "common/run_call.hpp"

TEST(CallOutcome, KeepsEveryWarning) {
  frame::CallOutcome out;
  out.add_warning("m:notConverged", "stopped after 100000 passes");
  out.add_warning("m:nonFinite", "3 of 10 rows hold NaN or infinite values");
  out.add_warning("m:notConverged", "block 2 stopped after 100000 passes");
  ASSERT_EQ(out.n_warnings, 2);
  EXPECT_STREQ(out.warnings[0].id, "m:notConverged");
  EXPECT_STREQ(out.warnings[0].message,
               "stopped after 100000 passes; block 2 stopped after 100000 passes");
  EXPECT_STREQ(out.warnings[1].id, "m:nonFinite");
  EXPECT_STREQ(out.warnings[1].message, "3 of 10 rows hold NaN or infinite values");

  // An identifier beyond the slots is kept in the last one.
  out.add_warning("m:other", "more");
  ASSERT_EQ(out.n_warnings, 2);
  EXPECT_STREQ(out.warnings[1].message, "3 of 10 rows hold NaN or infinite values; more");
}

TEST(CallOutcome, UnsupportedCpuIsAReason) {
  EXPECT_STREQ(frame::reason_name(frame::Reason::unsupportedCpu), "unsupportedCpu");
}
