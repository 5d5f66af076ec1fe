#include "demand/viewing_utility_parts.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/stream.hpp"
#include "common/work.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

namespace {

// Markets on a requested team of kTeam threads, kChunk markets at a time.
constexpr int kTeam = 12;
constexpr int kChunk = 3000;

}  // namespace

std::int64_t viewing_utility_parts_work_bytes(const ViewingInputs& in) {
  const std::int64_t n = in.n_channels > 0 ? in.n_channels : 0;
  // ViewingScratch, density_factor and mixing_block of each thread
  return viewing_team_bound(kTeam, in.n_markets) *
         (viewing_scratch_bytes(in.n_channels, in.n_households) +
          (n + n * n) * std::int64_t{sizeof(double)});
}

void viewing_utility_parts(const ViewingInputs& in, const ViewingPartsOutputs& out) {
  const std::int32_t n_channels = in.n_channels;
  // The arrays of the derivative loop, as local copies; the model's slabs
  // are placed per market from `out`.
  const double* const normal_taste_weight = in.normal_taste_weight;
  const double* const normal_draw = in.normal_draw;
  double* const taste_mixing_derivative = out.taste_mixing_derivative;
  double* const neg_log_cdf = out.neg_log_cdf;
  const std::ptrdiff_t n = frame::extent(n_channels);
  const std::ptrdiff_t markets = frame::extent(in.n_markets);
  const std::ptrdiff_t households = frame::extent(in.n_households);
  const std::ptrdiff_t cells = n * households;

  struct PartsScratch {
    ViewingScratch model;
    frame::WorkArray<double> density_factor;  // n_channels: the factor of e(k) in row j
    frame::WorkArray<double> mixing_block;    // n_channels x n_channels: one household's taste_mixing_derivative
  };

  // Each market takes the logarithms of its two n_channels x n_households
  // slabs of minutes, and more: a few markets of a few households do not
  // pay for a team.
  const frame::LoopWork work{frame::LoopKind::transcendental,
                             2 * markets * households * frame::extent(in.n_channels)};
  frame::parallel_for_dynamic_scratch(
      kTeam, kChunk, markets,
      [&] { return PartsScratch{ViewingScratch(in),
                                frame::WorkArray<double>(n_channels),
                                frame::WorkArray<double>(std::int64_t{n_channels} * n_channels)}; },
      [&](PartsScratch& s, std::int64_t m) {
        const std::ptrdiff_t slab = m * cells;
        ViewingMarketValues values;
        values.channel_indicator = out.channel_indicator + slab;
        values.channel_taste = out.channel_taste + slab;
        values.weighted_taste_1 = out.weighted_taste_1 + slab;
        values.weighted_taste_2 = out.weighted_taste_2 + slab;
        values.time_share_1 = out.time_share_1 + slab;
        values.time_share_2 = out.time_share_2 + slab;
        values.log_minutes_1 = out.log_minutes_1 + slab;
        values.log_minutes_2 = out.log_minutes_2 + slab;
        values.taste_total_1 = out.taste_total_1 + m;
        values.taste_total_2 = out.taste_total_2 + m;
        values.exp_viewing_utility_1 = out.exp_viewing_utility_1 + m;
        values.exp_viewing_utility_2 = out.exp_viewing_utility_2 + m;
        values.total_stride = markets;
        values.utility_stride = markets;
        viewing_market(in, m, s.model, values);

        const double* cdf = s.model.cdf.data();
        const double* g = s.model.cdf_exp_factor.data();
        const double* log_cdf = s.model.log_cdf.data();
        const double* draws = normal_draw + slab;
        double* f = s.density_factor.data();
        for (std::ptrdiff_t i = 0; i < households; ++i) {
          const std::ptrdiff_t col = i * n;
          // f(j) = w(j) 0.398942280629362 (-1 / Phi(z(j))) exp(0 - 0.5 z(j) z(j)),
          // left to right; the exponential factor is the one of Phi(z(j)).
          for (std::ptrdiff_t j = 0; j < n; ++j)
            f[j] = normal_taste_weight[j] * normal_density_constant * (-1.0 / cdf[col + j]) *
                   g[col + j];
          // taste_mixing_derivative(j, k, i, m) = f(j) e(k)
          // Built in scratch, then streamed out: taste_mixing_derivative is far larger than
          // the caches and is not read back.
          double* block = s.mixing_block.data();
          const double* e = draws + col;
          for (std::ptrdiff_t k = 0; k < n; ++k) {
            const double ek = e[k];
            double* column = block + n * k;
            for (std::ptrdiff_t j = 0; j < n; ++j) column[j] = f[j] * ek;
          }
          frame::stream_copy(taste_mixing_derivative + (m * households + i) * n * n, block, n * n);
          // neg_log_cdf(j, i, m) = 0 - log Phi(z(j))
          for (std::ptrdiff_t j = 0; j < n; ++j)
            neg_log_cdf[slab + col + j] = 0.0 - log_cdf[col + j];
        }
        frame::stream_fence();
      },
      work);
}

}  // namespace demand
