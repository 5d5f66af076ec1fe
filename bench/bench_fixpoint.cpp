// The share-inversion fixed point at the benchmark size: 5000 rows x 200
// draws in choice sets of 50 rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "demand/meanutil_fixpoint.hpp"
#include "tests/unit/demand/fixpoint_problem.hpp"

namespace {

// The targets here are random draws, not shares computed from a known solution, and the start is
// 1.0 everywhere, so the iteration does not begin near its answer.
struct FixpointBench : test_support::FixpointProblem {
  static constexpr std::int32_t n = 5000, d = 200, set = 50;
  FixpointBench() {
    n_rows = n;
    n_draws = d;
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
    std::vector<std::int32_t> first, last;
    for (std::int32_t i = 0; i < n; ++i) {
      w[i] = 0.5 + uniform(rng);
      // First-product targets lie in [0.002, 0.01), so the 50 rows of a set sum to less than 0.5
      // and leave room for the other terms of the denominator.
      obs1[i] = 0.002 + 0.008 * uniform(rng);
      obs2[i] = 0.01 + 0.05 * uniform(rng);
      // Ranges are 1-based and inclusive: row i = 73 gets first 51 and last 100.
      first.push_back(i / set * set + 1);
      last.push_back(i / set * set + set);
    }
    choice_sets = frame::RowRangeTable(first, last);
    aggregates = frame::RowRangeTable(first, last);
  }
};

void BM_meanutil_fixpoint(benchmark::State& state) {
  static const FixpointBench problem;
  // Built from problem, so it has to be declared after it; both are static and set up once,
  // however often the library calls this function.
  static const demand::FixpointInputs in = problem.inputs();
  std::vector<double> E(2 * FixpointBench::n);
  demand::FixpointOutputs out;
  out.exp_mean_utility = E.data();
  std::int64_t passes = 0;
  for (auto _ : state) {
    passes = demand::meanutil_fixpoint(in, out).passes;
    benchmark::DoNotOptimize(E.data());
  }
  // This is the count of the last iteration; per_pass takes it as the count of every iteration.
  state.counters["passes"] = static_cast<double>(passes);
  // Seconds per pass ("1.02m" is 1.02 ms).
  state.counters["per_pass"] = benchmark::Counter(
      static_cast<double>(passes) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_meanutil_fixpoint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
