#include "demand/share_derivs.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "common/simd.hpp"
#include "common/work.hpp"

namespace demand {

namespace {

using frame::kWidth;
using frame::Vec;

// A tile of entries (i, j) is accumulated over draws in registers:
// P(i,j) += s(i,r) s(j,r) and Q(i,j) += a(i,r) s(j,r), a(i,r) = (c x(i,r)) s(i,r),
// each entry in draw order from 0, then divided by n_draws. Its rows are one
// panel of kWidth rows (one vector), its columns up to kTileCols broadcasts:
// 2 kTileCols accumulators plus s(i,r), a(i,r) and one broadcast must stay in
// registers (16 on AVX2 and SSE2: 6 columns; AVX-512 keeps 8 rows x 4 columns).
constexpr int kTileCols = kWidth == 8 ? 4 : 6;

// Panels of one choice set, each draws x width contiguous, element (t, r) at
// r * width + t, rows past the set padded with zeros:
//   s_rows, a_rows: kWidth rows of s and of a, the rows i of the tile;
//   s_cols: kTileCols rows of s, the columns j of the tile.
// Full rows are stored whole; an edge panel keeps its first ni rows.
template <int NJ>
void accumulate_tile(int ni, const double* s_rows, const double* a_rows, const double* s_cols,
                     std::ptrdiff_t draws, double draws_count, double* P, double* Q,
                     std::ptrdiff_t rows) {
  Vec p[NJ] = {}, q[NJ] = {};
  for (std::ptrdiff_t r = 0; r < draws; ++r) {
    const Vec s_i = frame::load(s_rows + r * kWidth);
    const Vec a_i = frame::load(a_rows + r * kWidth);
    const double* s_j = s_cols + r * kTileCols;
    for (int u = 0; u < NJ; ++u) {
      p[u] += s_i * s_j[u];  // s(i,r) s(j,r)
      q[u] += a_i * s_j[u];  // ((c x(i,r)) s(i,r)) s(j,r)
    }
  }
  for (int u = 0; u < NJ; ++u) {
    const Vec p_mean = p[u] / draws_count;
    const Vec q_mean = q[u] / draws_count;
    if (ni == kWidth) {
      frame::store(P + u * rows, p_mean);
      frame::store(Q + u * rows, q_mean);
    } else {
      for (int t = 0; t < ni; ++t) {
        P[u * rows + t] = p_mean[t];
        Q[u * rows + t] = q_mean[t];
      }
    }
  }
}

using TileKernel = void (*)(int, const double*, const double*, const double*, std::ptrdiff_t,
                            double, double*, double*, std::ptrdiff_t);

template <int... NJ>
constexpr auto tile_kernels(std::integer_sequence<int, NJ...>) {
  return std::array<TileKernel, sizeof...(NJ)>{accumulate_tile<NJ + 1>...};
}
// kTileKernels[nj - 1] accumulates a tile of nj columns.
constexpr auto kTileKernels = tile_kernels(std::make_integer_sequence<int, kTileCols>{});

std::ptrdiff_t round_up(std::ptrdiff_t n, std::ptrdiff_t m) { return (n + m - 1) / m * m; }

}  // namespace

void share_derivs(const ShareDerivInputs& in, const ShareDerivOutputs& out) {
  const std::int32_t n_draws = in.n_draws;
  const double* scaling_coefficient = in.scaling_coefficient;
  const frame::RowRangeTable& choice_set_range = in.choice_set_range;
  const std::ptrdiff_t rows = frame::extent(in.n_rows);
  const std::ptrdiff_t draws = frame::extent(n_draws);
  const double draws_count = static_cast<double>(n_draws);
  const double* s = in.draw_share;
  const double* x = in.draw_factor;
  double* P = out.share_derivative_utility;
  double* Q = out.share_derivative_scaled;

  // Rows i0..i1-1 share the range [b, e): one block of entries (i, j).
  struct Block {
    std::ptrdiff_t i0, i1, b, e;
  };
  const auto next_block = [&](std::ptrdiff_t i0) {
    const auto range = static_cast<std::int32_t>(i0);
    Block k{i0, i0 + 1, choice_set_range.begin(range), choice_set_range.end(range)};
    while (k.i1 < rows && choice_set_range.begin(static_cast<std::int32_t>(k.i1)) == k.b &&
           choice_set_range.end(static_cast<std::int32_t>(k.i1)) == k.e)
      ++k.i1;
    return k;
  };

  // The panels of the largest block, allocated once.
  std::ptrdiff_t most_rows = 0, most_cols = 0;
  for (std::ptrdiff_t i0 = 0; i0 < rows;) {
    const Block k = next_block(i0);
    if (k.e > k.b) {
      most_rows = std::max(most_rows, round_up(k.i1 - k.i0, kWidth));
      most_cols = std::max(most_cols, round_up(k.e - k.b, kTileCols));
    }
    i0 = k.i1;
  }
  frame::WorkArray<double> s_rows(most_rows, draws), a_rows(most_rows, draws),
      s_cols(most_cols, draws);
  const double c = draws > 0 && most_rows > 0 ? scaling_coefficient[0] : 0.0;

  for (std::ptrdiff_t i0 = 0; i0 < rows;) {
    const Block k = next_block(i0);
    i0 = k.i1;
    if (k.e <= k.b) continue;
    const std::ptrdiff_t m = k.i1 - k.i0, n = k.e - k.b;

    // Pack the set: s(i,r) and a(i,r) = (c x(i,r)) s(i,r) of its rows, s(j,r)
    // of its columns.
    for (std::ptrdiff_t t0 = 0; t0 < m; t0 += kWidth) {
      double* s_panel = s_rows.data() + t0 * draws;
      double* a_panel = a_rows.data() + t0 * draws;
      const std::ptrdiff_t nt = std::min<std::ptrdiff_t>(kWidth, m - t0);
      const std::ptrdiff_t i = k.i0 + t0;
      for (std::ptrdiff_t r = 0; r < draws; ++r) {
        if (nt == kWidth) {
          const Vec s_ir = frame::load(s + r * rows + i);
          frame::store(s_panel + r * kWidth, s_ir);
          frame::store(a_panel + r * kWidth, (c * frame::load(x + r * rows + i)) * s_ir);
        } else {
          for (std::ptrdiff_t t = 0; t < kWidth; ++t) {
            const double s_ir = t < nt ? s[r * rows + i + t] : 0.0;
            s_panel[r * kWidth + t] = s_ir;
            a_panel[r * kWidth + t] = t < nt ? (c * x[r * rows + i + t]) * s_ir : 0.0;
          }
        }
      }
    }
    for (std::ptrdiff_t u0 = 0; u0 < n; u0 += kTileCols) {
      double* s_panel = s_cols.data() + u0 * draws;
      const std::ptrdiff_t nu = std::min<std::ptrdiff_t>(kTileCols, n - u0);
      const std::ptrdiff_t j = k.b + u0;
      for (std::ptrdiff_t r = 0; r < draws; ++r) {
        if (nu == kTileCols) {
          std::memcpy(s_panel + r * kTileCols, s + r * rows + j, sizeof(double) * kTileCols);
        } else {
          for (std::ptrdiff_t u = 0; u < kTileCols; ++u)
            s_panel[r * kTileCols + u] = u < nu ? s[r * rows + j + u] : 0.0;
        }
      }
    }

    for (std::ptrdiff_t tj = 0; tj < n; tj += kTileCols) {
      const int nj = static_cast<int>(std::min<std::ptrdiff_t>(kTileCols, n - tj));
      const double* cols = s_cols.data() + tj * draws;
      for (std::ptrdiff_t ti = 0; ti < m; ti += kWidth) {
        const int ni = static_cast<int>(std::min<std::ptrdiff_t>(kWidth, m - ti));
        const std::ptrdiff_t out = (k.b + tj) * rows + k.i0 + ti;
        kTileKernels[nj - 1](ni, s_rows.data() + ti * draws, a_rows.data() + ti * draws, cols,
                             draws, draws_count, P + out, Q + out, rows);
      }
    }

    // The diagonal entries (i, i) of rows whose range holds i, a panel of
    // rows at a time, each entry in draw order.
    const std::ptrdiff_t d0 = std::max(k.i0, k.b), d1 = std::min(k.i1, k.e);
    for (std::ptrdiff_t t0 = (d0 - k.i0) / kWidth * kWidth; d0 < d1 && k.i0 + t0 < d1;
         t0 += kWidth) {
      const double* s_panel = s_rows.data() + t0 * draws;
      const double* a_panel = a_rows.data() + t0 * draws;
      Vec plain = {}, scaled_sum = {};
      for (std::ptrdiff_t r = 0; r < draws; ++r) {
        const Vec s_ir = frame::load(s_panel + r * kWidth);
        const Vec rest = 1.0 - s_ir;
        plain += s_ir * rest;                                    // s(i,r) (1 - s(i,r))
        scaled_sum += frame::load(a_panel + r * kWidth) * rest;  // ((c x(i,r)) s(i,r)) (1 - s(i,r))
      }
      const Vec p_mean = plain / draws_count, q_mean = scaled_sum / draws_count;
      for (int t = 0; t < kWidth; ++t) {
        const std::ptrdiff_t i = k.i0 + t0 + t;
        if (i < d0 || i >= d1) continue;
        P[i * rows + i] = p_mean[t];
        Q[i * rows + i] = q_mean[t];
      }
    }
  }
}

}  // namespace demand
