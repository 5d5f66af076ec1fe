#include "demand/share_derivs.hpp"

#include <algorithm>
#include <cstddef>

#include "common/work.hpp"

namespace demand {

namespace {

// Entries are accumulated over draws tile by tile, so that a tile of both
// outputs stays in cache while every draw passes over it.
constexpr std::ptrdiff_t kTileRows = 128;
constexpr std::ptrdiff_t kTileCols = 32;

}  // namespace

void share_derivs(double* share_derivative_utility, double* share_derivative_scaled,
                  const double* scaling_coefficient, const double* draw_factor,
                  const double* draw_share, const frame::RowRangeTable& choice_set_range,
                  std::int32_t n_rows, std::int32_t n_draws) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t draws = frame::extent(n_draws);
  const double draws_count = static_cast<double>(n_draws);
  const double c = draws ? scaling_coefficient[0] : 0.0;
  const double* s = draw_share;
  const double* x = draw_factor;
  double* P = share_derivative_utility;
  double* Q = share_derivative_scaled;

  // Scaled factor of the current draw for the rows of a tile: (c x(i,r)) s(i,r).
  frame::WorkArray<double> scaled(kTileRows);

  // Rows i0..i1-1 share the range [b, e): one block of entries (i, j).
  std::ptrdiff_t i0 = 0;
  while (i0 < rows) {
    const auto range = static_cast<std::int32_t>(i0);
    const std::int64_t b = choice_set_range.begin(range);
    const std::int64_t e = choice_set_range.end(range);
    std::ptrdiff_t i1 = i0 + 1;
    while (i1 < rows && choice_set_range.begin(static_cast<std::int32_t>(i1)) == b &&
           choice_set_range.end(static_cast<std::int32_t>(i1)) == e)
      ++i1;
    if (e > b) {
      for (std::ptrdiff_t ti = i0; ti < i1; ti += kTileRows) {
        const std::ptrdiff_t ni = std::min(kTileRows, i1 - ti);
        for (std::ptrdiff_t tj = b; tj < e; tj += kTileCols) {
          const std::ptrdiff_t tj_end = std::min<std::ptrdiff_t>(e, tj + kTileCols);
          for (std::ptrdiff_t j = tj; j < tj_end; ++j) {
            std::fill(P + j * rows + ti, P + j * rows + ti + ni, 0.0);
            std::fill(Q + j * rows + ti, Q + j * rows + ti + ni, 0.0);
          }
          for (std::ptrdiff_t r = 0; r < draws; ++r) {
            const double* s_r = s + r * rows;
            const double* x_r = x + r * rows;
            for (std::ptrdiff_t k = 0; k < ni; ++k)
              scaled[k] = (c * x_r[ti + k]) * s_r[ti + k];  // (c x(i,r)) s(i,r)
            for (std::ptrdiff_t j = tj; j < tj_end; ++j) {
              const double s_j = s_r[j];
              double* P_j = P + j * rows + ti;
              double* Q_j = Q + j * rows + ti;
              for (std::ptrdiff_t k = 0; k < ni; ++k) {
                P_j[k] += s_r[ti + k] * s_j;  // s(i,r) s(j,r)
                Q_j[k] += scaled[k] * s_j;    // ((c x(i,r)) s(i,r)) s(j,r)
              }
            }
          }
          for (std::ptrdiff_t j = tj; j < tj_end; ++j)
            for (std::ptrdiff_t k = 0; k < ni; ++k) {
              P[j * rows + ti + k] /= draws_count;
              Q[j * rows + ti + k] /= draws_count;
            }
        }
      }
      // The diagonal entries (i, i) of rows whose range holds i.
      for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(i0, b);
           i < std::min<std::ptrdiff_t>(i1, e); ++i) {
        double plain = 0.0, scaled_sum = 0.0;
        for (std::ptrdiff_t r = 0; r < draws; ++r) {
          const double s_i = s[r * rows + i];
          plain += s_i * (1.0 - s_i);                          // s(i,r) (1 - s(i,r))
          scaled_sum += ((c * x[r * rows + i]) * s_i) * (1.0 - s_i);  // ((c x) s) (1 - s)
        }
        P[i * rows + i] = plain / draws_count;
        Q[i * rows + i] = scaled_sum / draws_count;
      }
    }
    i0 = i1;
  }
}

}  // namespace demand
