// Integer-valued and flag inputs.
//
// An integer-valued input is a double that stands for an index, count or
// code: it is truncated toward zero (2.9 -> 2, -2.7 -> -2, -0.5 -> 0) into a
// 32-bit signed integer. NaN and values whose truncation leaves the 32-bit
// range have no integer value. A flag is a double compared with a fixed value
// for exact equality; anything else, NaN included, counts as off.
#pragma once

#include <cstdint>

namespace frame {

// Truncates v toward zero into *out; false (and *out untouched) when v is NaN
// or its truncation lies outside the 32-bit signed range.
inline bool to_int32(double v, std::int32_t* out) noexcept {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
  *out = static_cast<std::int32_t>(v);  // the conversion truncates toward zero
  return true;
}

inline bool flag_is(double value, double expected) noexcept {
  return value == expected;
}

}  // namespace frame
