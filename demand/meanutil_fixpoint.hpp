#pragma once

#include <cstdint>

#include "demand/fixpoint.hpp"

namespace demand {

// Share-inversion fixed point on exponentiated mean utilities E (n_rows x 2):
//   u1(i,r) = f1a(i,r) f1b(i,r) E(i,1),  u2(i,r) = f2a(i,r) f2b(i,r) E(i,2)
//   D(i,r)  = base(i,r) + u2(i,r) + sum_{k in choice_set(i)} u1(k,r)
//   s1 = u1 / D,  s2 = u2 / D,  S1(i), S2(i) = draw means
//   A2(m)   = sum_{k in aggregate(m)} w(k) S2(k)
//   E(m,1) <- E(m,1) (obs1(m) / S1(m)),  E(m,2) <- E(m,2) (obs2(m) / A2(m))
// A row with E(m,1) or E(m,2) below 1e-300 (or NaN) keeps its values.
// Stops when max_m |log E_next(m,1) - log E(m,1)| <= 1e-4, or at the pass cap.
FixpointReport meanutil_fixpoint(const FixpointInputs& in, const FixpointOutputs& out);

// Bytes of the work arrays meanutil_fixpoint holds for these inputs.
std::int64_t meanutil_fixpoint_work_bytes(const FixpointInputs& in);

}  // namespace demand
