// The share-inversion fixed point at the benchmark size: 5000 rows x 200
// draws in choice sets of 50 rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "demand/meanutil_fixpoint.hpp"

namespace {

// Times the share-inversion fixed point from a flat start of ones toward randomly drawn targets.
// The constructor draws the factors, weights and targets once, and run passes them to the solver
// together with 1-based inclusive set ranges. The start is a separate const input, so the output
// vector E needs no reset between iterations and each run repeats the same problem. The benchmark
// then reports the pass count and the time per pass.
struct FixpointBench {
  static constexpr std::int32_t n = 5000, d = 200, set = 50;
  std::vector<double> E0, f1a, f2a, f1b, f2b, base, w, obs1, obs2;
  std::vector<std::int32_t> first, last;
  FixpointBench() {
    std::mt19937_64 rng(5);
    std::normal_distribution<double> normal(0.0, 0.4);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const std::size_t cells = std::size_t{n} * d;
    for (auto* v : {&f1a, &f2a}) {
      v->resize(cells);
      for (double& x : *v) x = std::exp(normal(rng));
    }
    for (auto* v : {&f1b, &f2b}) {
      v->resize(cells);
      for (double& x : *v) x = 0.5 + uniform(rng);
    }
    base.assign(cells, 1.0);
    E0.assign(2 * n, 1.0);
    w.resize(n);
    obs1.resize(n);
    obs2.resize(n);
    for (std::int32_t i = 0; i < n; ++i) {
      w[i] = 0.5 + uniform(rng);
      // Each first target is at most 0.01, so the 50 rows of a set sum to no more than 0.5 and
      // leave room for the remaining share.
      obs1[i] = 0.002 + 0.008 * uniform(rng);
      obs2[i] = 0.01 + 0.05 * uniform(rng);
      first.push_back(i / set * set + 1);
      last.push_back(i / set * set + set);
    }
  }
  // Builds two range tables on each call, so their construction is part of the measured time.
  demand::FixpointReport run(std::vector<double>& E) const {
    return demand::meanutil_fixpoint(E.data(), E0.data(), f1a.data(), f2a.data(), f1b.data(),
                                      f2b.data(), base.data(), frame::RowRangeTable(first, last),
                                      frame::RowRangeTable(first, last), w.data(), obs1.data(),
                                      obs2.data(), n, d);
  }
};

void BM_meanutil_fixpoint(benchmark::State& state) {
  // Static, so repeated calls of this function by the benchmark library reuse one problem of four
  // million-cell arrays plus the base array.
  static const FixpointBench problem;
  std::vector<double> E(2 * FixpointBench::n);
  std::int64_t passes = 0;
  for (auto _ : state) {
    // Keeps the count of the latest run; multiplying it by the iterations below gives the total
    // because the runs are identical.
    passes = problem.run(E).passes;
    benchmark::DoNotOptimize(E.data());
  }
  state.counters["passes"] = static_cast<double>(passes);
  // Seconds per pass ("1.02m" is 1.02 ms).
  state.counters["per_pass"] = benchmark::Counter(
      static_cast<double>(passes) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_meanutil_fixpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
