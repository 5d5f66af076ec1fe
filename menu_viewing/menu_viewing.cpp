#include "menu_viewing/menu_viewing.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "common/market.hpp"
#include "common/parallel.hpp"
#include "common/tile_sums.hpp"
#include "common/work.hpp"

namespace menu {

namespace {

using frame::kTileRows;
using market::kSlots;

// Terms t whose denominator sums run together over the channels of a tile.
constexpr int kTermGroup = frame::kTileTerms;

// Tiles of G whose sums against one channel column run together: one tile
// (4 accumulators) under AVX-512, three (12 accumulators, enough independent
// additions to cover their latency) on 16 registers.
constexpr int kViewTiles = frame::kWidth == 8 ? 1 : 3;

// total[m][r] = sum over t of G_m(r, t) c(t), t = 0..terms-1 in order, for
// M consecutive tiles G_m (kTileRows x terms each, tile_size apart).
template <int M>
void tiles_times_column(const double* g, std::ptrdiff_t tile_size, const double* c,
                        std::ptrdiff_t terms, double (*total)[frame::kTileRows]) noexcept {
  using frame::kTileRegs;
  using frame::kWidth;
  frame::Vec acc[M][kTileRegs] = {};
  for (std::ptrdiff_t t = 0; t < terms; ++t) {
    const double ct = c[t];
    for (int m = 0; m < M; ++m) {
      const double* gt = g + m * tile_size + t * kTileRows;
      for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) acc[m][l] += frame::load(gt + l * kWidth) * ct;
    }
  }
  for (int m = 0; m < M; ++m)
    for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) frame::store(total[m] + l * kWidth, acc[m][l]);
}

// Values of the work arrays: C, and G in whole tiles of the larger population
// that is computed.
std::ptrdiff_t channel_weight_size(std::ptrdiff_t channels, std::ptrdiff_t bundles) {
  return kSlots * bundles * channels;
}
std::ptrdiff_t weighted_share_size(std::ptrdiff_t rows, std::ptrdiff_t bundles) {
  return (rows + kTileRows - 1) / kTileRows * kTileRows * kSlots * bundles;
}

// One population's expected viewing, written into view (rows x n_channels).
//
// The channel terms c(k, j, s) x vw(r, k) only feed the denominators and the
// viewing sums, so neither is held. With t = j + n_bundles s,
//   C(t, k) = c(k, j, s)                                   (3 n_bundles x n_channels)
//   D(r, t) = (sum over k of vw(r, k) C(t, k)) + vw(r, 50)
//   G(r, t) = shares(r, t) / D(r, t)                        (rows x 3 n_bundles)
//   view(r, k) = vw(r, k) x (sum over t of G(r, t) C(t, k))
// both sums are products of small matrices. Every loop runs down the rows,
// whose terms are independent, so each row's sums keep their order (channels
// 1..n_channels, then t = 1..3 n_bundles) however the loops are vectorised.
void population_viewing(double* view,                    // rows x n_channels
                        const double* shares,            // rows x n_bundles x 3
                        const double* viewing_weights,   // rows x max(50, n_channels)
                        const double* carriage,          // n_channels x 4
                        market::Population population,   // firm slots f_s of carriage
                        const double* bundle_channels,   // n_bundles x n_channels
                        std::ptrdiff_t channels, std::ptrdiff_t rows,
                        std::ptrdiff_t bundles,
                        double* channel_weight,          // 3 n_bundles x n_channels, work
                        double* weighted_share) {        // tiles x kTileRows x 3 n_bundles, work
  const std::ptrdiff_t terms = kSlots * bundles;
  double* const C = channel_weight;
  double* const G = weighted_share;
  const double* slot_carriage[kSlots];  // carriage(:, f_s), slot index s - 1
  for (int s = 0; s < kSlots; ++s)
    slot_carriage[s] = carriage + channels * market::firm_column(population, s);
  for (std::ptrdiff_t k = 0; k < channels; ++k)
    for (int s = 0; s < kSlots; ++s) {
      const double carried = slot_carriage[s][k];
      double* c = C + k * terms + s * bundles;
      const double* b = bundle_channels + k * bundles;
      for (std::ptrdiff_t j = 0; j < bundles; ++j) c[j] = carried * b[j];  // carriage(k, f_s) x bundle_channels(j, k)
    }
  const double* outside_weight = viewing_weights + (kOutsideWeightColumn - 1) * rows;
  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  const std::ptrdiff_t tile_size = kTileRows * terms;
  const std::ptrdiff_t grouped = terms - terms % kTermGroup;
  // Each loop does one multiply-add per (r, t, k), reading vw(r, k) or G(r, t).
  const frame::LoopWork work{frame::LoopKind::streaming, rows * terms * channels};

  // Denominators and share-weighted reciprocals G, one tile of rows per
  // iteration, on the runtime's default team, schedule(static).
  frame::parallel_for_static(tiles, [&](std::int64_t tile) {
    const std::ptrdiff_t lo = tile * kTileRows;
    const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
    double* g = G + tile * tile_size;
    const double* w = viewing_weights + lo;
    const double* sh = shares + lo;
    const double* w50 = outside_weight + lo;
    double sum[kTermGroup][kTileRows];
    std::ptrdiff_t t = 0;
    // D(r, t) = sum over k of vw(r, k) C(t, k), then G = shares / (D + vw(r, 50))
    if (n == kTileRows)
      for (; t < grouped; t += kTermGroup) {
        frame::tile_sums<kTermGroup>(w, rows, C + t, terms, channels, sum);
        for (int q = 0; q < kTermGroup; ++q)
          for (std::ptrdiff_t r = 0; r < kTileRows; ++r)
            g[(t + q) * kTileRows + r] = sh[(t + q) * rows + r] / (sum[q][r] + w50[r]);
      }
    for (; t < terms; ++t) {
      frame::tile_sums_partial(w, rows, C + t, terms, channels, n, sum[0]);
      for (std::ptrdiff_t r = 0; r < n; ++r)
        g[t * kTileRows + r] = sh[t * rows + r] / (sum[0][r] + w50[r]);
      for (std::ptrdiff_t r = n; r < kTileRows; ++r) g[t * kTileRows + r] = 0.0;
    }
  }, work);

  // view(:, k) = vw(:, k) x (G C(:, k)), one channel per iteration, on the
  // runtime's default team, schedule(static).
  frame::parallel_for_static(channels, [&](std::int64_t k) {
    const double* c = C + k * terms;
    const double* w = viewing_weights + k * rows;
    double* v = view + k * rows;
    double total[kViewTiles][kTileRows];  // sum over t of G(r, t) C(t, k)
    std::ptrdiff_t tile = 0;
    for (; tile + kViewTiles <= tiles; tile += kViewTiles) {
      tiles_times_column<kViewTiles>(G + tile * tile_size, tile_size, c, terms, total);
      for (std::ptrdiff_t m = 0; m < kViewTiles; ++m) {
        const std::ptrdiff_t lo = (tile + m) * kTileRows;
        const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
        for (std::ptrdiff_t r = 0; r < n; ++r) v[lo + r] = w[lo + r] * total[m][r];
      }
    }
    for (; tile < tiles; ++tile) {
      tiles_times_column<1>(G + tile * tile_size, tile_size, c, terms, total);
      const std::ptrdiff_t lo = tile * kTileRows;
      const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
      for (std::ptrdiff_t r = 0; r < n; ++r) v[lo + r] = w[lo + r] * total[0][r];
    }
  }, work);
}

}  // namespace

std::int64_t menu_viewing_work_bytes(const MenuViewingInputs& in) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
  if (bundles == 0 || channels == 0) return 0;
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  const std::ptrdiff_t rows =
      in.shares_a ? std::max(frame::extent(in.n_rows_a), rows_b) : rows_b;
  return std::int64_t{sizeof(double)} *
         (channel_weight_size(channels, bundles) + weighted_share_size(rows, bundles));
}

void menu_viewing(const MenuViewingInputs& in, const MenuViewingOutputs& out) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);
  // No bundles, no subscription: both outputs keep the 0.0 they were created with.
  if (bundles == 0 || channels == 0) return;

  if (!in.shares_a)
    std::fill(out.expected_viewing_a, out.expected_viewing_a + rows_a * channels,
              std::numeric_limits<double>::quiet_NaN());

  frame::WorkArray<double> channel_weight(channel_weight_size(channels, bundles));
  const std::ptrdiff_t rows = in.shares_a ? std::max(rows_a, rows_b) : rows_b;
  frame::WorkArray<double> weighted_share(weighted_share_size(rows, bundles));

  if (in.shares_a)
    population_viewing(out.expected_viewing_a, in.shares_a, in.viewing_weights_a, in.carriage,
                       market::Population::a, in.bundle_channels, channels, rows_a, bundles,
                       channel_weight.data(), weighted_share.data());
  population_viewing(out.expected_viewing_b, in.shares_b, in.viewing_weights_b, in.carriage,
                     market::Population::b, in.bundle_channels, channels, rows_b, bundles,
                     channel_weight.data(), weighted_share.data());
}

}  // namespace menu
