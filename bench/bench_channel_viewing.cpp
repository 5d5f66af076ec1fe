// Compute routines of the channel viewing time modules at the benchmark
// sizes: 10000 rows per population, 49 channels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "channel_viewing/itemized_viewing.hpp"
#include "channel_viewing/itemized_viewing_focal.hpp"
#include "channel_viewing/pick_viewing.hpp"

namespace {

constexpr std::int32_t kRows = 10000;
constexpr std::int32_t kChannels = 49;

// Owns all the arrays of one run; inputs() and outputs() hand out raw pointers into these vectors,
// so the object has to outlive both structs and no vector may be resized while they are in use.
struct ViewingProblem {
  std::vector<double> weights_a, weights_b, purchase_a, purchase_b, shares_a, shares_b,
      carriage, population_weights{0.6, 0.4}, out;
  // share_columns is the number of share values per row: 6 for the pick and focal routines, 3 for
  // itemized_viewing. One generator with a fixed seed feeds the fills in turn, so adding or
  // reordering a fill changes the data of those after it.
  explicit ViewingProblem(int share_columns) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // With indicator set, each value is 1.0 with probability 0.6 and 0.0 otherwise; without it,
    // values are uniform in [0, 1).
    auto fill = [&](std::vector<double>& v, std::size_t n, bool indicator) {
      v.resize(n);
      for (double& x : v) x = indicator ? (u(rng) < 0.6 ? 1.0 : 0.0) : u(rng);
    };
    const std::size_t rows = kRows, channels = kChannels;
    // The weights have one column more than there are channels: 10000 x 50 = 500000 values per
    // population.
    fill(weights_a, rows * (channels + 1), false);
    fill(weights_b, rows * (channels + 1), false);
    fill(purchase_a, rows * channels * 3, true);
    fill(purchase_b, rows * channels * 3, true);
    fill(shares_a, rows * share_columns, false);
    fill(shares_b, rows * share_columns, false);
    fill(carriage, channels * 4, true);
    out.resize(channels);
  }

  // The vectors are passed without their lengths, so the counts set here must match the sizes
  // chosen in the constructor.
  channel_viewing::ViewingTimeInputs inputs(std::int32_t focal_channel) const {
    channel_viewing::ViewingTimeInputs in;
    in.n_channels = kChannels;
    in.n_rows_a = kRows;
    in.n_rows_b = kRows;
    in.viewing_weights_b = weights_b.data();
    in.viewing_weights_a = weights_a.data();
    in.purchase_b = purchase_b.data();
    in.purchase_a = purchase_a.data();
    in.shares_b = shares_b.data();
    in.shares_a = shares_a.data();
    in.population_weights = population_weights.data();
    in.carriage = carriage.data();
    in.focal_channel = focal_channel;
    return in;
  }
  channel_viewing::ViewingTimeOutputs outputs() {
    channel_viewing::ViewingTimeOutputs o;
    o.channel_viewing_time = out.data();
    return o;
  }
};

void BM_pick_viewing(benchmark::State& state) {
  ViewingProblem p(6);
  const auto in = p.inputs(0);
  const auto out = p.outputs();
  for (auto _ : state) {
    // Each iteration writes into the same out vector, so no allocation is timed.
    channel_viewing::pick_viewing(in, out);
    benchmark::DoNotOptimize(p.out.data());
  }
}
BENCHMARK(BM_pick_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_viewing_focal(benchmark::State& state) {
  ViewingProblem p(6);
  const auto in = p.inputs(17);
  const auto out = p.outputs();
  for (auto _ : state) {
    channel_viewing::itemized_viewing_focal(in, out);
    benchmark::DoNotOptimize(p.out.data());
  }
}
BENCHMARK(BM_itemized_viewing_focal)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_viewing(benchmark::State& state) {
  ViewingProblem p(3);
  const auto in = p.inputs(0);
  const auto out = p.outputs();
  for (auto _ : state) {
    channel_viewing::itemized_viewing(in, out);
    benchmark::DoNotOptimize(p.out.data());
  }
}
BENCHMARK(BM_itemized_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
