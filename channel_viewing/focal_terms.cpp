/*
 * Fills a slice with channel terms for n rows from row h0; Column::slab picks the function and
 * each multiplies inputs elementwise.
 */
#include "channel_viewing/focal_terms.hpp"

#include <cstddef>

namespace channel_viewing {

void FocalTerms::Column::fill_focal(double* slice, int s, bool with_focal) const {
  const std::ptrdiff_t n = n_;
  if (!with_focal) {
    for (std::ptrdiff_t i = 0; i < n; ++i) slice[i] = 0.0;  // product 1 lacks K
    return;
  }
  const double c = terms_.c_.column[s][j_];
  const double* p = terms_.p_ + j_ * terms_.n_rows_ + h0_;
  for (std::ptrdiff_t i = 0; i < n; ++i) slice[i] = p[i] * c;  // P C
}

void FocalTerms::Column::fill_other(double* slice, int s) const {
  const std::ptrdiff_t n = n_;
  const double c = terms_.c_.column[s][j_];
  const double* p = terms_.p_ + j_ * terms_.n_rows_ + h0_;
  // The array is column-major with slots outermost: for s = 1, j = 2 and 49 channels the slice
  // starts in column 51.
  const double* y = terms_.y_ + (s * terms_.n_channels_ + j_) * terms_.n_rows_ + h0_;
  for (std::ptrdiff_t i = 0; i < n; ++i) slice[i] = y[i] * p[i] * c;  // (Y P) C
}

}  // namespace channel_viewing
