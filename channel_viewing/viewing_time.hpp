// The viewing-time kernel shared by pick_viewing, itemized_viewing_focal and
// itemized_viewing.
//
// A row h of a population chooses, with probability Z(h, t), one of n_slabs
// offers t. Within offer t it divides its viewing among the offer's channels
// and the outside option in proportion to the channel terms T(h, j, t) and its
// outside weight P(h, n_channels + 1):
//   D(h, t) = (sum_j T(h, j, t)) + P(h, n_channels + 1)        sum_denominators
//   V(h, j) = sum_t (T(h, j, t) / D(h, t)) Z(h, t), t in order   fill_viewing_time
// and the output mixes the two populations' row means of V:
//   out(j)  = S_b(j) b / n_rows_b + S_a(j) a / n_rows_a,          mix_population_means
//   a = w1 / (w2 + w1), b = w2 / (w2 + w1), S(j) = sum_h V(h, j).
//
// The routines are defined element by element over a block of rows and a
// range of channels, so that they serve a whole population (blocks of
// channels, rows innermost) as well as a single row. Every array is addressed
// column-major with its own leading dimension, BLAS style: a block of rows
// starting at row h0 of a population's array is the array's pointer plus h0
// with the population's row count as leading dimension; a one-row scratch has
// leading dimension 1.
//
// Channel terms come from a terms source, one channel and block of rows at a
// time:
//   auto column = source.column(j, h0, n, buffer);
//   const double* column.slab(t)
// slab(t) returns the address of T(h0 .. h0 + n - 1, j, t), either where the
// terms are held or in `buffer` (kernel_buffer_size(n_slabs) values) where the
// column forms them on demand. Both give the same values: a source that forms
// a term computes it with the same operations as the one that would have
// stored it. The column owns the buffer while it lives: it alone decides where
// in it each slab is formed and which slabs share one formed slice, so the
// kernel may ask for the slabs in any order, or for one slab twice.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/market.hpp"

namespace channel_viewing {

// The inputs of pick_viewing, itemized_viewing_focal and itemized_viewing, by
// module input number (input 7 is not read). Extents are column-major.
struct ViewingTimeInputs {
  std::int32_t n_channels = 0;                 // columns of input 2 less one
  std::int32_t n_rows_a = 0;                   // rows of input 2
  std::int32_t n_rows_b = 0;                   // rows of input 1
  const double* viewing_weights_b = nullptr;   // n_rows_b x (n_channels + 1), P, input 1
  const double* viewing_weights_a = nullptr;   // n_rows_a x (n_channels + 1), P, input 2
  const double* purchase_b = nullptr;          // n_rows_b x n_channels x 3, Y, input 3
  const double* purchase_a = nullptr;          // n_rows_a x n_channels x 3, Y, input 4
  const double* shares_b = nullptr;            // n_rows_b x n_slabs, Z, input 5
  const double* shares_a = nullptr;            // n_rows_a x n_slabs, Z, input 6
  const double* population_weights = nullptr;  // 2 values (w1 A, w2 B), input 8
  const double* carriage = nullptr;            // n_channels x 4, C, input 9 (pick, focal)
  std::int32_t focal_channel = 0;              // K, 1-based, truncated, input 10 (focal)
};

struct ViewingTimeOutputs {
  double* channel_viewing_time = nullptr;  // n_channels, out, output 1
};

// Rows are taken in blocks of this many: long enough that every input column
// is read in long contiguous runs, short enough that a block of each
// denominator and viewing-time column stays in the second-level cache.
constexpr std::ptrdiff_t kRowBlock = 4096;

// Values of the scratch buffer that the kernel routines take.
constexpr std::ptrdiff_t kernel_buffer_size(int n_slabs) { return n_slabs * kRowBlock; }

// Offers of the pick and focal regimes: slab t = 3 (p - 1) + s for product p,
// firm slot s; of the itemized regime: slab t = s.
constexpr int kPairSlabs = 6;
constexpr int kSlotSlabs = 3;

// C(., f(s)) for the slots s = 1..3 of a population: the columns of carriage
// (n_channels x 4) of its firms, f(s) = firm_set_a(s) or firm_set_b(s).
struct SlotCarriage {
  SlotCarriage(const double* carriage, std::ptrdiff_t n_channels, market::Population population) {
    for (int s = 0; s < market::kSlots; ++s)
      column[s] = carriage + n_channels * market::firm_column(population, s);
  }
  const double* column[market::kSlots];  // slot index s - 1
};

// Channel terms held in memory: T(h, j, t) of an array of leading dimension
// ld, n_channels columns per slab.
class StoredTerms {
 public:
  StoredTerms(const double* channel_terms,  // ld x n_channels x n_slabs
              std::ptrdiff_t ld,
              std::int32_t n_channels)
      : data_(channel_terms), ld_(ld), n_channels_(n_channels) {}

  class Column {
   public:
    Column(const double* first_slab, std::ptrdiff_t slab_stride)
        : first_(first_slab), stride_(slab_stride) {}
    const double* slab(int t) const { return first_ + t * stride_; }

   private:
    const double* first_;  // T(h0, j, 1)
    std::ptrdiff_t stride_;
  };

  Column column(std::int32_t j, std::ptrdiff_t h0, std::ptrdiff_t, double*) const {
    return Column(data_ + j * ld_ + h0, n_channels_ * ld_);
  }

 private:
  const double* data_;
  std::ptrdiff_t ld_;
  std::ptrdiff_t n_channels_;
};

// D(h, t) = (sum_{j = 1..n_channels} T(h, j, t)) + P(h, n_channels + 1) for
// the n_rows rows of the block and every slab.
template <class Terms>
void sum_denominators(double* denominators,        // n_rows x n_slabs, leading dim ld_denominators
                      std::ptrdiff_t ld_denominators,
                      const Terms& channel_terms,  // T of the block's rows
                      const double* outside_weight,  // n_rows, P(., n_channels + 1)
                      std::ptrdiff_t n_rows,
                      std::int32_t n_channels,
                      int n_slabs,
                      double* buffer) {            // kernel_buffer_size(n_slabs) values
  for (std::ptrdiff_t h0 = 0; h0 < n_rows; h0 += kRowBlock) {
    const std::ptrdiff_t n = std::min(kRowBlock, n_rows - h0);
    double* d = denominators + h0;
    for (int t = 0; t < n_slabs; ++t)
      for (std::ptrdiff_t i = 0; i < n; ++i) d[t * ld_denominators + i] = 0.0;
    // Channel by channel, every slab of a channel at once, so that the inputs
    // a source reads for one channel are read while they are hot.
    for (std::int32_t j = 0; j < n_channels; ++j) {
      auto column = channel_terms.column(j, h0, n, buffer);
      for (int t = 0; t < n_slabs; ++t) {
        const double* c = column.slab(t);
        double* dt = d + t * ld_denominators;
        for (std::ptrdiff_t i = 0; i < n; ++i) dt[i] += c[i];  // sum_j T(h, j, t)
      }
    }
    const double* o = outside_weight + h0;
    for (int t = 0; t < n_slabs; ++t) {
      double* dt = d + t * ld_denominators;
      for (std::ptrdiff_t i = 0; i < n; ++i) dt[i] += o[i];  // + outside weight, once per offer
    }
  }
}

// V(h, j) = sum_{t = 1..n_slabs} (T(h, j, t) / D(h, t)) Z(h, t), each quotient
// multiplied by its share before it is added, slabs in order; for the n_rows
// rows of the block and channels channel_begin <= j < channel_end.
// viewing_time(i, j - channel_begin) receives V(h0 + i, j).
template <class Terms>
void fill_viewing_time(double* viewing_time,       // n_rows x (channel_end - channel_begin)
                       std::ptrdiff_t ld_viewing_time,
                       const Terms& channel_terms,  // T of the block's rows
                       const double* denominators,  // n_rows x n_slabs
                       std::ptrdiff_t ld_denominators,
                       const double* shares,        // n_rows x n_slabs, Z
                       std::ptrdiff_t ld_shares,
                       std::ptrdiff_t n_rows,
                       int n_slabs,
                       std::int32_t channel_begin,
                       std::int32_t channel_end,
                       double* buffer) {            // kernel_buffer_size(n_slabs) values
  for (std::int32_t j = channel_begin; j < channel_end; ++j) {
    double* v_col = viewing_time + (j - channel_begin) * ld_viewing_time;
    for (std::ptrdiff_t h0 = 0; h0 < n_rows; h0 += kRowBlock) {
      const std::ptrdiff_t n = std::min(kRowBlock, n_rows - h0);
      double* v = v_col + h0;
      for (std::ptrdiff_t i = 0; i < n; ++i) v[i] = 0.0;
      auto column = channel_terms.column(j, h0, n, buffer);
      for (int t = 0; t < n_slabs; ++t) {
        const double* c = column.slab(t);
        const double* d = denominators + t * ld_denominators + h0;
        const double* z = shares + t * ld_shares + h0;
        for (std::ptrdiff_t i = 0; i < n; ++i) v[i] += (c[i] / d[i]) * z[i];  // (T / D) Z
      }
    }
  }
}

// S(j) = sum over the rows of V(h, j), rows in order.
inline double row_sum(const double* viewing_time_column,  // n_rows
                      std::ptrdiff_t n_rows) {
  double s = 0.0;
  for (std::ptrdiff_t h = 0; h < n_rows; ++h) s += viewing_time_column[h];
  return s;
}

// out(j) = S_b(j) b / n_rows_b + S_a(j) a / n_rows_a with
// a = w1 / (w2 + w1), b = w2 / (w2 + w1). The weights are used as given: an
// empty population (0 / 0) or weights that sum to 0 give NaN or infinities.
void mix_population_means(double* channel_viewing_time,     // n_channels, output 1
                          const double* row_sum_a,          // n_channels, S_a
                          const double* row_sum_b,          // n_channels, S_b
                          std::int32_t n_rows_a,
                          std::int32_t n_rows_b,
                          std::int32_t n_channels,
                          const double* population_weights);  // 2 values: w1 (A), w2 (B)

}  // namespace channel_viewing
