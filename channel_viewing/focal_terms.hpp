// The channel terms of the itemized regime with a focal channel K, as a terms
// source (viewing_time.hpp), slab t = 3 (p - 1) + s for product p, slot s:
//   j != K:  T(h, j, s) = T(h, j, 3 + s) = (Y(h, j, s) P(h, j)) C(j, f(s))
//   j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
// They are products of inputs, so they are formed where the kernel reads them
// instead of being held (the offer totals and the viewing times get the same
// values either way).
#pragma once

#include <cstddef>
#include <cstdint>

#include "channel_viewing/viewing_time.hpp"
#include "common/market.hpp"

namespace channel_viewing {

class FocalTerms {
 public:
  FocalTerms(const double* viewing_weights,  // n_rows x (n_channels + 1), P
             const double* purchase,         // n_rows x n_channels x 3, Y
             const double* carriage,         // n_channels x 4, C
             market::Population population,  // gives f(s)
             std::int32_t focal_channel,     // K, 1-based
             std::ptrdiff_t n_rows,
             std::ptrdiff_t n_channels)
      : p_(viewing_weights), y_(purchase), c_(carriage, n_channels, population), n_rows_(n_rows),
        n_channels_(n_channels), focal_(static_cast<std::ptrdiff_t>(focal_channel) - 1) {}

  // T(h0 .. h0 + n - 1, j, .) of one channel j (0-based). Away from the focal
  // channel both products hold the same terms: slabs s and 3 + s share the
  // slice of slot s, formed by whichever of the two is asked for first.
  class Column {
   public:
    Column(const FocalTerms& terms, std::int32_t j, std::ptrdiff_t h0, std::ptrdiff_t n,
           double* buffer)
        : terms_(terms), j_(j), h0_(h0), n_(n), buffer_(buffer) {}

    const double* slab(int t) {
      const int s = t % 3;
      if (j_ == terms_.focal_) {
        double* slice = buffer_ + t * kRowBlock;
        fill_focal(slice, s, t >= 3);
        return slice;
      }
      double* slice = buffer_ + s * kRowBlock;
      if (!formed_[s]) {
        fill_other(slice, s);
        formed_[s] = true;
      }
      return slice;
    }

   private:
    // Out of line (focal_terms.cpp), as the kernels' loops run faster when
    // the fills are not inlined into them.
    // T(h, K, s) = 0 (product 1 lacks K), T(h, K, 3 + s) = P(h, K) C(K, f(s)).
    void fill_focal(double* slice, int s, bool with_focal) const;
    // T(h, j, s) = (Y(h, j, s) P(h, j)) C(j, f(s)) for j != K.
    void fill_other(double* slice, int s) const;

    const FocalTerms& terms_;
    std::ptrdiff_t j_;
    std::ptrdiff_t h0_;
    std::ptrdiff_t n_;
    double* buffer_;  // kernel_buffer_size(kPairSlabs) values
    bool formed_[market::kSlots] = {false, false, false};  // slice of slot s holds T(., j, s)
  };

  Column column(std::int32_t j, std::ptrdiff_t h0, std::ptrdiff_t n, double* buffer) const {
    return Column(*this, j, h0, n, buffer);
  }

 private:
  const double* p_;
  const double* y_;
  SlotCarriage c_;  // C(., f(s))
  std::ptrdiff_t n_rows_;
  std::ptrdiff_t n_channels_;
  std::ptrdiff_t focal_;  // 0-based; outside 0..n_channels - 1 it matches no channel
};

}  // namespace channel_viewing
