// Eigen's dense core for the channel sums of the profit modules, set up so
// that a product gives the same bits on every call with the same extents:
// - every product runs Eigen's blocked kernel, which packs its operands, so
//   the result does not depend on where the arrays lie in memory (the
//   coefficient-wise path for small products peels to an aligned address);
// - Eigen starts no threads of its own (the modules own their teams);
// - Eigen's internal index checks are off (the build does not define NDEBUG,
//   and the checks cost more than the products).
// GCC 12 reports a false -Wmaybe-uninitialized inside Eigen's AVX-512
// horizontal sums; the diagnostic is silenced for Eigen's headers only.
// Include this header, not Eigen's, in earnings/.
#pragma once

#ifndef EIGEN_NO_DEBUG
#define EIGEN_NO_DEBUG
#endif
#ifndef EIGEN_DONT_PARALLELIZE
#define EIGEN_DONT_PARALLELIZE
#endif
#ifndef EIGEN_GEMM_TO_COEFFBASED_THRESHOLD
#define EIGEN_GEMM_TO_COEFFBASED_THRESHOLD 0
#endif

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <Eigen/Core>
#pragma GCC diagnostic pop
