#include "demand/viewing_utility.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/stream.hpp"
#include "common/work.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

namespace {

// The model's scratch and the slabs of one market: those that this module
// does not return (indicators, tastes, weighted tastes, log minutes, taste
// totals), and the time shares, streamed out to the outputs past the caches.
struct UtilityScratch {
  UtilityScratch(const ViewingInputs& in, std::int32_t n_channels, std::int32_t n_households)
      : model(in),
        channel_indicator(n_channels, n_households),
        channel_taste(n_channels, n_households),
        weighted_taste_1(n_channels, n_households),
        weighted_taste_2(n_channels, n_households),
        log_minutes_1(n_channels, n_households),
        log_minutes_2(n_channels, n_households),
        time_share_1(n_channels, n_households),
        time_share_2(n_channels, n_households),
        taste_total_1(n_households),
        taste_total_2(n_households) {}
  ViewingScratch model;
  // Sized for one market, so this memory grows with the team and not with n_markets.
  frame::WorkArray<double> channel_indicator, channel_taste;
  frame::WorkArray<double> weighted_taste_1, weighted_taste_2;
  frame::WorkArray<double> log_minutes_1, log_minutes_2;
  frame::WorkArray<double> time_share_1, time_share_2;  // streamed out to outputs 3, 4
  frame::WorkArray<double> taste_total_1, taste_total_2;
};

// Markets on a requested team of kTeam threads, kChunk markets at a time.
constexpr int kTeam = 12;
constexpr int kChunk = 3000;

// The module's own slabs of UtilityScratch: 8 n x h and 2 h.
std::int64_t utility_slab_bytes(std::int32_t n_channels, std::int32_t n_households) {
  const std::int64_t n = n_channels > 0 ? n_channels : 0;
  const std::int64_t h = n_households > 0 ? n_households : 0;
  return (8 * n * h + 2 * h) * std::int64_t{sizeof(double)};
}

}  // namespace

std::int64_t viewing_utility_work_bytes(const ViewingInputs& in) {
  return viewing_team_bound(kTeam, in.n_markets) *
         (viewing_scratch_bytes(in.n_channels, in.n_households) +
          utility_slab_bytes(in.n_channels, in.n_households));
}

void viewing_utility(const ViewingInputs& in, const ViewingUtilityOutputs& out) {
  const std::int32_t n_channels = in.n_channels, n_households = in.n_households;
  double* const exp_viewing_utility_1 = out.exp_viewing_utility_1;
  double* const exp_viewing_utility_2 = out.exp_viewing_utility_2;
  double* const time_share_1 = out.time_share_1;
  double* const time_share_2 = out.time_share_2;
  double* const exp_viewing_utility_base = out.exp_viewing_utility_base;
  const std::ptrdiff_t markets = frame::extent(in.n_markets);
  const std::ptrdiff_t households = frame::extent(n_households);
  const std::ptrdiff_t cells = frame::extent(n_channels) * households;

  // Each market takes the logarithms of its two n_channels x n_households
  // slabs of minutes, and more: a few markets of a few households do not
  // pay for a team.
  const frame::LoopWork work{frame::LoopKind::transcendental,
                             2 * markets * households * frame::extent(in.n_channels)};
  frame::parallel_for_dynamic_scratch(
      kTeam, kChunk, markets, [&] { return UtilityScratch(in, n_channels, n_households); },
      [&](UtilityScratch& s, std::int64_t m) {
        ViewingMarketValues values;
        values.channel_indicator = s.channel_indicator.data();
        values.channel_taste = s.channel_taste.data();
        values.weighted_taste_1 = s.weighted_taste_1.data();
        values.weighted_taste_2 = s.weighted_taste_2.data();
        values.time_share_1 = s.time_share_1.data();
        values.time_share_2 = s.time_share_2.data();
        values.log_minutes_1 = s.log_minutes_1.data();
        values.log_minutes_2 = s.log_minutes_2.data();
        values.taste_total_1 = s.taste_total_1.data();
        values.taste_total_2 = s.taste_total_2.data();
        values.exp_viewing_utility_1 = exp_viewing_utility_1 + m;
        values.exp_viewing_utility_2 = exp_viewing_utility_2 + m;
        values.total_stride = 1;
        values.utility_stride = markets;
        viewing_market(in, m, s.model, values);
        frame::stream_copy(time_share_1 + m * cells, s.time_share_1.data(), cells);
        frame::stream_copy(time_share_2 + m * cells, s.time_share_2.data(), cells);
        frame::stream_fence();
        for (std::ptrdiff_t i = 0; i < households; ++i)
          exp_viewing_utility_base[m + markets * i] = 1.0;
      },
      work);
}

}  // namespace demand
