#include "menu_viewing/menu_viewing.hpp"

#include <algorithm>
#include <cstring>
#include <cstddef>
#include <limits>

#include "common/parallel.hpp"
#include "common/work.hpp"

namespace menu {

namespace {

// 0-based carriage columns of the three firm slots of each population.
constexpr std::int32_t kFirmSetA[3] = {0, 2, 3};  // firms 1, 3, 4
constexpr std::int32_t kFirmSetB[3] = {1, 2, 3};  // firms 2, 3, 4

// Eight doubles handled as one (an AVX-512 register, or two or four narrower
// ones); every operation on them is element by element, in IEEE double.
typedef double Lanes __attribute__((vector_size(64)));
constexpr std::ptrdiff_t kLanes = 8;

inline Lanes load(const double* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(double* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// Rows of a tile: four sets of lanes. A tile of the share-weighted
// reciprocals G is stored contiguously (row fastest, then term), so that the
// channel loop reads G as one sequential stream.
constexpr std::ptrdiff_t kTileLanes = 4;
constexpr std::ptrdiff_t kTileRows = kTileLanes * kLanes;
// Terms t whose denominator sums run together over the channels of a tile.
constexpr std::ptrdiff_t kTermGroup = 4;

// D(r, t) for the rows of one full tile and kTermGroup terms t0.., summed over
// channels 1..n_channels in order; then G(r, t) = shares(r, t) / D(r, t).
inline void full_tile_terms(double* g,                  // tile of G, column t0
                            const double* w,            // vw + lo, column stride rows
                            const double* sh,           // shares + t0 rows + lo
                            const double* w50,          // outside weights + lo
                            const double* c,            // C + t0
                            std::ptrdiff_t channels, std::ptrdiff_t rows,
                            std::ptrdiff_t terms) {
  Lanes sum[kTermGroup][kTileLanes] = {};
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    const double* wk = w + k * rows;
    const double* ck = c + k * terms;
    Lanes wl[kTileLanes];
    for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) wl[l] = load(wk + l * kLanes);
    for (std::ptrdiff_t q = 0; q < kTermGroup; ++q) {
      const double cq = ck[q];
      for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) sum[q][l] += wl[l] * cq;
    }
  }
  for (std::ptrdiff_t q = 0; q < kTermGroup; ++q)
    for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) {
      const Lanes denominator = sum[q][l] + load(w50 + l * kLanes);  // D = channel sum + vw(r, 50)
      store(g + q * kTileRows + l * kLanes, load(sh + q * rows + l * kLanes) / denominator);
    }
}

// The same for one term of a tile of n rows (the last tile, or terms left
// over from the groups); rows n..kTileRows of the tile are set to 0.0.
inline void partial_tile_term(double* g, const double* w, const double* sh,
                              const double* w50, const double* c, std::ptrdiff_t n,
                              std::ptrdiff_t channels, std::ptrdiff_t rows,
                              std::ptrdiff_t terms) {
  double sum[kTileRows] = {};
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    const double* wk = w + k * rows;
    const double ck = c[k * terms];
    for (std::ptrdiff_t r = 0; r < n; ++r) sum[r] += wk[r] * ck;
  }
  for (std::ptrdiff_t r = 0; r < n; ++r) g[r] = sh[r] / (sum[r] + w50[r]);
  for (std::ptrdiff_t r = n; r < kTileRows; ++r) g[r] = 0.0;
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
                        const std::int32_t* firm_set,    // 3 carriage columns
                        const double* bundle_channels,   // n_bundles x n_channels
                        std::ptrdiff_t channels, std::ptrdiff_t rows,
                        std::ptrdiff_t bundles,
                        double* channel_weight,          // 3 n_bundles x n_channels, work
                        double* weighted_share) {        // tiles x kTileRows x 3 n_bundles, work
  const std::ptrdiff_t terms = 3 * bundles;
  double* const C = channel_weight;
  double* const G = weighted_share;
  for (std::ptrdiff_t k = 0; k < channels; ++k)
    for (int s = 0; s < 3; ++s) {
      const double carried = carriage[k + channels * firm_set[s]];
      double* c = C + k * terms + s * bundles;
      const double* b = bundle_channels + k * bundles;
      for (std::ptrdiff_t j = 0; j < bundles; ++j) c[j] = carried * b[j];  // carriage(k, f_s) x bundle_channels(j, k)
    }
  const double* outside_weight = viewing_weights + (kOutsideWeightColumn - 1) * rows;
  const std::ptrdiff_t tiles = (rows + kTileRows - 1) / kTileRows;
  const std::ptrdiff_t tile_size = kTileRows * terms;
  const std::ptrdiff_t grouped = terms - terms % kTermGroup;

  // Denominators and share-weighted reciprocals G, one tile of rows per iteration.
  frame::parallel_for_static(tiles, [&](std::int64_t tile) {
    const std::ptrdiff_t lo = tile * kTileRows;
    const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
    double* g = G + tile * tile_size;
    const double* w = viewing_weights + lo;
    const double* sh = shares + lo;
    const double* w50 = outside_weight + lo;
    std::ptrdiff_t t = 0;
    if (n == kTileRows)
      for (; t < grouped; t += kTermGroup)
        full_tile_terms(g + t * kTileRows, w, sh + t * rows, w50, C + t, channels, rows,
                        terms);
    for (; t < terms; ++t)
      partial_tile_term(g + t * kTileRows, w, sh + t * rows, w50, C + t, n, channels, rows,
                        terms);
  });

  // view(:, k) = vw(:, k) x (G C(:, k)), one channel per iteration.
  frame::parallel_for_static(channels, [&](std::int64_t k) {
    const double* c = C + k * terms;
    const double* w = viewing_weights + k * rows;
    double* v = view + k * rows;
    for (std::ptrdiff_t tile = 0; tile < tiles; ++tile) {
      const std::ptrdiff_t lo = tile * kTileRows;
      const std::ptrdiff_t n = std::min(kTileRows, rows - lo);
      const double* g = G + tile * tile_size;
      Lanes sum[kTileLanes] = {};
      for (std::ptrdiff_t t = 0; t < terms; ++t) {
        const double ct = c[t];
        for (std::ptrdiff_t l = 0; l < kTileLanes; ++l)
          sum[l] += load(g + t * kTileRows + l * kLanes) * ct;
      }
      double total[kTileRows];
      for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) store(total + l * kLanes, sum[l]);
      for (std::ptrdiff_t r = 0; r < n; ++r) v[lo + r] = w[lo + r] * total[r];
    }
  });
}

}  // namespace

void menu_viewing(double* expected_viewing_a, double* expected_viewing_b,
                  const double* carriage, const double* shares_a, const double* shares_b,
                  const double* viewing_weights_a, const double* viewing_weights_b,
                  const double* bundle_channels, std::int32_t n_channels,
                  std::int32_t n_rows_a, std::int32_t n_rows_b, std::int32_t n_bundles) {
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const std::ptrdiff_t rows_a = frame::extent(n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(n_rows_b);
  const std::ptrdiff_t bundles = frame::extent(n_bundles);
  // No bundles, no subscription: both outputs keep the 0.0 they were created with.
  if (bundles == 0 || channels == 0) return;

  if (!shares_a)
    std::fill(expected_viewing_a, expected_viewing_a + rows_a * channels,
              std::numeric_limits<double>::quiet_NaN());

  frame::WorkArray<double> channel_weight(3 * bundles * channels);
  const std::ptrdiff_t rows = shares_a ? std::max(rows_a, rows_b) : rows_b;
  frame::WorkArray<double> weighted_share((rows + kTileRows - 1) / kTileRows * kTileRows * 3 *
                                          bundles);

  if (shares_a)
    population_viewing(expected_viewing_a, shares_a, viewing_weights_a, carriage,
                       kFirmSetA, bundle_channels, channels, rows_a, bundles,
                       channel_weight.data(), weighted_share.data());
  population_viewing(expected_viewing_b, shares_b, viewing_weights_b, carriage, kFirmSetB,
                     bundle_channels, channels, rows_b, bundles, channel_weight.data(),
                     weighted_share.data());
}

}  // namespace menu
