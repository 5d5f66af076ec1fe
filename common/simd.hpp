// The one vector type of the project and the sums that must keep a fixed
// order whatever the vector width.
//
// `Vec` holds as many doubles as one register of the instruction set the
// build targets: 8 under AVX-512, 4 under AVX (AVX2), 2 otherwise (SSE2).
// Every operation on it is element by element, in IEEE double.
//
// Sums whose order is free are taken in an order fixed by the index alone:
// term j goes to logical lane j mod 8 (kOrderLanes), each lane adds its terms
// in index order, and the eight lanes are combined as
//   ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7)).
// The eight logical lanes live in 8 / kWidth physical registers (`Octet`),
// and that combine order is what folding the registers in halves gives on
// every width, so a sum is bit for bit the same under AVX-512, AVX2 and SSE2,
// wherever its terms lie in memory.
#pragma once

#include <cstddef>
#include <cstring>

namespace frame {

#if defined(__AVX512F__)
inline constexpr int kWidth = 8;
inline constexpr const char* kVectorIsa = "AVX-512";
#elif defined(__AVX__)
inline constexpr int kWidth = 4;
inline constexpr const char* kVectorIsa = "AVX2";
#else
inline constexpr int kWidth = 2;
inline constexpr const char* kVectorIsa = "SSE2";
#endif

typedef double Vec __attribute__((vector_size(kWidth * sizeof(double))));

inline Vec load(const double* p) noexcept {
  Vec v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(double* p, Vec v) noexcept { std::memcpy(p, &v, sizeof v); }

// The fixed number of logical partial sums of an ordered sum.
inline constexpr int kOrderLanes = 8;
inline constexpr int kOctetRegs = kOrderLanes / kWidth;

// Eight logical partial sums, lane l in register l / kWidth, element l % kWidth.
struct Octet {
  Vec r[kOctetRegs] = {};

  // lane l += x[l], l = 0..7
  void add(const double* x) noexcept {
    for (int k = 0; k < kOctetRegs; ++k) r[k] += load(x + k * kWidth);
  }
  // lane l += x[l] y[l], l = 0..7
  void add_product(const double* x, const double* y) noexcept {
    for (int k = 0; k < kOctetRegs; ++k) r[k] += load(x + k * kWidth) * load(y + k * kWidth);
  }
  // ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7))
  double combine() const noexcept {
    double l[kOrderLanes];
    spill(l);
    return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
  }
  // The combined sum after lane l += x[l] for the last n < 8 terms. Adding
  // them one by one equals adding a zero-padded group: a lane starts at +0,
  // never holds -0, and x + 0 = x for every other x, NaN and infinities
  // included.
  double combine_with_tail(const double* x, std::ptrdiff_t n) const noexcept {
    double l[kOrderLanes];
    spill(l);
    for (std::ptrdiff_t t = 0; t < n; ++t) l[t] += x[t];
    return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
  }
  // The same with lane l += x[l] y[l] for the last n < 8 terms.
  double combine_with_tail(const double* x, const double* y, std::ptrdiff_t n) const noexcept {
    double l[kOrderLanes];
    spill(l);
    for (std::ptrdiff_t t = 0; t < n; ++t) l[t] += x[t] * y[t];
    return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
  }
  void spill(double* l) const noexcept {
    for (int k = 0; k < kOctetRegs; ++k) store(l + k * kWidth, r[k]);
  }
};

// The combine order of an Octet for eight lanes held in a plain array.
inline double combine_lanes(const double* l) noexcept {
  return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
}

// The last n < 8 terms of x, padded with zeros, so that a tail goes through
// the same lanes as a full group.
inline void pad_tail(const double* x, std::ptrdiff_t n, double* tail) noexcept {
  for (int l = 0; l < kOrderLanes; ++l) tail[l] = l < n ? x[l] : 0.0;
}

// sum_j x(j), j = 0..n-1, in the fixed lane order
inline double ordered_sum(const double* x, std::ptrdiff_t n) noexcept {
  Octet acc;
  std::ptrdiff_t j = 0;
  for (; j + kOrderLanes <= n; j += kOrderLanes) acc.add(x + j);
  return acc.combine_with_tail(x + j, n - j);
}

// sum_j x(j) y(j), j = 0..n-1, in the fixed lane order
inline double ordered_dot(const double* x, const double* y, std::ptrdiff_t n) noexcept {
  Octet acc;
  std::ptrdiff_t j = 0;
  for (; j + kOrderLanes <= n; j += kOrderLanes) acc.add_product(x + j, y + j);
  return acc.combine_with_tail(x + j, y + j, n - j);
}

// dot[m] = sum_j x_m(j) y(j) for three vectors against one y, in one pass,
// each in the lane order of ordered_dot.
inline void ordered_dot3(const double* x0, const double* x1, const double* x2,
                         const double* y, std::ptrdiff_t n, double* dot) noexcept {
  Octet a0, a1, a2;
  std::ptrdiff_t j = 0;
  for (; j + kOrderLanes <= n; j += kOrderLanes) {
    a0.add_product(x0 + j, y + j);
    a1.add_product(x1 + j, y + j);
    a2.add_product(x2 + j, y + j);
  }
  if (j < n) {
    double t0[kOrderLanes], t1[kOrderLanes], t2[kOrderLanes], ty[kOrderLanes];
    pad_tail(x0 + j, n - j, t0);
    pad_tail(x1 + j, n - j, t1);
    pad_tail(x2 + j, n - j, t2);
    pad_tail(y + j, n - j, ty);
    a0.add_product(t0, ty);
    a1.add_product(t1, ty);
    a2.add_product(t2, ty);
  }
  dot[0] = a0.combine();
  dot[1] = a1.combine();
  dot[2] = a2.combine();
}

}  // namespace frame
