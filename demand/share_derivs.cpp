#include "demand/share_derivs.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "common/work.hpp"

namespace demand {

namespace {

// A tile of entries (i, j), rows i0..i0+ni-1 and columns j0..j0+nj-1, is
// accumulated over draws in registers: P(i,j) += s(i,r) s(j,r) and
// Q(i,j) += a(i,r) s(j,r) with a(i,r) = (c x(i,r)) s(i,r), each entry in
// draw order, then divided by n_draws.
constexpr int kTileRows = 8;
constexpr int kTileCols = 4;

// Edge tiles (fewer than kTileRows rows or kTileCols columns).
void accumulate_edge_tile(int ni, int nj, const double* s, const double* a,
                          std::ptrdiff_t rows, std::ptrdiff_t draws, std::ptrdiff_t i0,
                          std::ptrdiff_t j0, double draws_count, double* P, double* Q) {
  double p[kTileCols][kTileRows] = {};
  double q[kTileCols][kTileRows] = {};
  for (std::ptrdiff_t r = 0; r < draws; ++r) {
    const double* s_i = s + r * rows + i0;
    const double* a_i = a + r * rows + i0;
    const double* s_j = s + r * rows + j0;
    for (int u = 0; u < nj; ++u)
      for (int t = 0; t < ni; ++t) {
        p[u][t] += s_i[t] * s_j[u];  // s(i,r) s(j,r)
        q[u][t] += a_i[t] * s_j[u];  // ((c x(i,r)) s(i,r)) s(j,r)
      }
  }
  for (int u = 0; u < nj; ++u)
    for (int t = 0; t < ni; ++t) {
      P[(j0 + u) * rows + i0 + t] = p[u][t] / draws_count;
      Q[(j0 + u) * rows + i0 + t] = q[u][t] / draws_count;
    }
}

// Full tiles, the eight rows of a column held in one vector register.
using Rows8 = double __attribute__((vector_size(8 * sizeof(double))));

inline Rows8 load_rows(const double* p) {
  Rows8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A tile of NJ columns; its eight rows are read even where fewer (ni) are
// kept, so the caller makes sure that i0 + 8 rows exist.
template <int NJ>
void accumulate_tile(int ni, const double* s, const double* a, std::ptrdiff_t rows,
                     std::ptrdiff_t draws, std::ptrdiff_t i0, std::ptrdiff_t j0,
                     double draws_count, double* P, double* Q) {
  static_assert(kTileRows == 8 && NJ >= 1 && NJ <= kTileCols, "one register per column");
  Rows8 p[NJ] = {}, q[NJ] = {};
  for (std::ptrdiff_t r = 0; r < draws; ++r) {
    const Rows8 s_i = load_rows(s + r * rows + i0);
    const Rows8 a_i = load_rows(a + r * rows + i0);
    const double* s_j = s + r * rows + j0;
    for (int u = 0; u < NJ; ++u) {
      p[u] += s_i * s_j[u];  // s(i,r) s(j,r)
      q[u] += a_i * s_j[u];  // ((c x(i,r)) s(i,r)) s(j,r)
    }
  }
  for (int u = 0; u < NJ; ++u) {
    const Rows8 p_mean = p[u] / draws_count;
    const Rows8 q_mean = q[u] / draws_count;
    if (ni == kTileRows) {
      std::memcpy(P + (j0 + u) * rows + i0, &p_mean, sizeof p_mean);
      std::memcpy(Q + (j0 + u) * rows + i0, &q_mean, sizeof q_mean);
    } else {
      for (int t = 0; t < ni; ++t) {
        P[(j0 + u) * rows + i0 + t] = p_mean[t];
        Q[(j0 + u) * rows + i0 + t] = q_mean[t];
      }
    }
  }
}

using TileKernel = void (*)(int, const double*, const double*, std::ptrdiff_t,
                            std::ptrdiff_t, std::ptrdiff_t, std::ptrdiff_t, double, double*,
                            double*);
constexpr TileKernel kTileKernels[kTileCols + 1] = {
    nullptr, accumulate_tile<1>, accumulate_tile<2>, accumulate_tile<3>, accumulate_tile<4>};

}  // namespace

void share_derivs(double* share_derivative_utility, double* share_derivative_scaled,
                  const double* scaling_coefficient, const double* draw_factor,
                  const double* draw_share, const frame::RowRangeTable& choice_set_range,
                  std::int32_t n_rows, std::int32_t n_draws) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t draws = frame::extent(n_draws);
  const std::ptrdiff_t cells = rows * draws;
  const double draws_count = static_cast<double>(n_draws);
  const double* s = draw_share;
  const double* x = draw_factor;
  double* P = share_derivative_utility;
  double* Q = share_derivative_scaled;

  // a(i,r) = (c x(i,r)) s(i,r), the row factor of every scaled term.
  frame::WorkArray<double> scaled(cells);
  if (cells > 0) {
    const double c = scaling_coefficient[0];
    for (std::ptrdiff_t k = 0; k < cells; ++k) scaled[k] = (c * x[k]) * s[k];
  }
  const double* a = scaled.data();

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
        const int ni = static_cast<int>(std::min<std::ptrdiff_t>(kTileRows, i1 - ti));
        for (std::ptrdiff_t tj = b; tj < e; tj += kTileCols) {
          const int nj = static_cast<int>(std::min<std::ptrdiff_t>(kTileCols, e - tj));
          if (ti + kTileRows <= rows)
            kTileKernels[nj](ni, s, a, rows, draws, ti, tj, draws_count, P, Q);
          else
            accumulate_edge_tile(ni, nj, s, a, rows, draws, ti, tj, draws_count, P, Q);
        }
      }
      // The diagonal entries (i, i) of rows whose range holds i.
      for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(i0, b);
           i < std::min<std::ptrdiff_t>(i1, e); ++i) {
        double plain = 0.0, scaled_sum = 0.0;
        for (std::ptrdiff_t r = 0; r < draws; ++r) {
          const double s_i = s[r * rows + i];
          plain += s_i * (1.0 - s_i);                   // s(i,r) (1 - s(i,r))
          scaled_sum += a[r * rows + i] * (1.0 - s_i);  // ((c x(i,r)) s(i,r)) (1 - s(i,r))
        }
        P[i * rows + i] = plain / draws_count;
        Q[i * rows + i] = scaled_sum / draws_count;
      }
    }
    i0 = i1;
  }
}

}  // namespace demand
