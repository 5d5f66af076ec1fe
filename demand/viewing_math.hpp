// Array helpers of the viewing model: its exp and log over arrays are
// frame::exp_array and frame::log_array (common/vector_math.hpp).
#pragma once

#include <cstddef>

#include "common/vector_math.hpp"

namespace demand {

// dst = src (n doubles) with stores that bypass the cache where the machine
// has them, for large outputs that are written once and not read back here;
// stream_fence() makes such stores visible before the loop's join.
void stream_copy(double* dst, const double* src, std::ptrdiff_t n);
void stream_fence();

}  // namespace demand
