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

// Times three viewing-time routines on random but repeatable inputs. Each benchmark builds one
// ViewingProblem before its loop, so the timed part is the routine call alone, on the same buffers
// in each iteration. The constructor argument sets the number of share columns, which has to fit
// the routine: 6 for the pick and focal runs, 3 for itemized_viewing.
constexpr std::int32_t kRows = 10000;
constexpr std::int32_t kChannels = 49;

struct ViewingProblem {
  std::vector<double> weights_a, weights_b, purchase_a, purchase_b, shares_a, shares_b,
      carriage, population_weights{0.6, 0.4}, out;
  // One generator with a fixed seed feeds the arrays in the order of the fill calls. Moving a call
  // or changing a size shifts the numbers of the arrays filled after it, so timings from before
  // and after such a change rest on different data.
  explicit ViewingProblem(int share_columns) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto fill = [&](std::vector<double>& v, std::size_t n, bool indicator) {
      v.resize(n);
      for (double& x : v) x = indicator ? (u(rng) < 0.6 ? 1.0 : 0.0) : u(rng);
    };
    const std::size_t rows = kRows, channels = kChannels;
    // The column after the last channel is needed: itemized_viewing hands sum_denominators a
    // pointer at offset channels * n_rows, which would be past the end of a rows x channels array.
    fill(weights_a, rows * (channels + 1), false);
    fill(weights_b, rows * (channels + 1), false);
    fill(purchase_a, rows * channels * 3, true);
    fill(purchase_b, rows * channels * 3, true);
    fill(shares_a, rows * share_columns, false);
    fill(shares_b, rows * share_columns, false);
    fill(carriage, channels * 4, true);
    out.resize(channels);
  }
};

void BM_pick_viewing(benchmark::State& state) {
  ViewingProblem p(6);
  for (auto _ : state) {
    channel_viewing::pick_viewing(p.out.data(), p.weights_b.data(), p.weights_a.data(),
                                  p.purchase_b.data(), p.purchase_a.data(), p.shares_b.data(),
                                  p.shares_a.data(), p.population_weights.data(),
                                  p.carriage.data(), kChannels, kRows, kRows);
    benchmark::DoNotOptimize(p.out.data());
  }
}
BENCHMARK(BM_pick_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_viewing_focal(benchmark::State& state) {
  ViewingProblem p(6);
  for (auto _ : state) {
    channel_viewing::itemized_viewing_focal(
        p.out.data(), p.weights_b.data(), p.weights_a.data(), p.purchase_b.data(),
        p.purchase_a.data(), p.shares_b.data(), p.shares_a.data(), p.population_weights.data(),
        p.carriage.data(), 17, kChannels, kRows, kRows);
    benchmark::DoNotOptimize(p.out.data());
  }
}
BENCHMARK(BM_itemized_viewing_focal)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_viewing(benchmark::State& state) {
  // Three share columns because itemized_viewing reads its shares as n_rows x 3.
  ViewingProblem p(3);
  for (auto _ : state) {
    channel_viewing::itemized_viewing(p.out.data(), p.weights_b.data(), p.weights_a.data(),
                                      p.purchase_b.data(), p.purchase_a.data(),
                                      p.shares_b.data(), p.shares_a.data(),
                                      p.population_weights.data(), kChannels, kRows, kRows);
    benchmark::DoNotOptimize(p.out.data());
  }
}
// Wall-clock time, since the rows are shared out over a parallel region and the calling thread's
// CPU time would leave out the other threads' work.
BENCHMARK(BM_itemized_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
