// The blocked fixed point, the share derivatives and the hours by segment at
// the benchmark sizes: 5000 rows x 200 draws in blocks and choice sets of 50
// rows; 2000 rows x 200 draws in choice sets of 50 rows; 20000 rows x 8 cell
// columns x 49 items.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "demand/hours_by_segment.hpp"
#include "demand/meanutil_fixpoint_blocks.hpp"
#include "demand/share_derivs.hpp"
#include "tests/unit/demand/fixpoint_problem.hpp"
#include "tests/unit/demand/hours_problem.hpp"

namespace {

// The 1-based first row of the set that holds row i: with set = 50, i = 73 gives 73 / 50 * 50 + 1
// = 51.
std::vector<std::int32_t> set_first(std::int32_t n, std::int32_t set) {
  std::vector<std::int32_t> first;
  for (std::int32_t i = 0; i < n; ++i) first.push_back(i / set * set + 1);
  return first;
}

// The 1-based last row, inclusive: i = 73 gives 50 + 50 = 100. n has to be a multiple of set, or
// the last set would end past row n.
std::vector<std::int32_t> set_last(std::int32_t n, std::int32_t set) {
  std::vector<std::int32_t> last;
  for (std::int32_t i = 0; i < n; ++i) last.push_back(i / set * set + set);
  return last;
}

// Targets are the shares at a known solution; the start lies near it.
struct BlocksBench : test_support::FixpointProblem {
  static constexpr std::int32_t n = 5000, d = 200, set = 50;
  BlocksBench() {
    n_rows = n;
    n_draws = d;
    choice_sets = frame::RowRangeTable(set_first(n, set), set_last(n, set));
    aggregates = choice_sets;
    std::mt19937_64 rng(5);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const std::size_t cells = std::size_t{n} * d;
    // The exponential keeps these factors positive, with a median of 1; the b factors below lie in
    // [0.5, 1.5).
    for (auto* v : {&f1a, &f2a}) {
      v->resize(cells);
      for (double& x : *v) x = std::exp(0.4 * normal(rng));
    }
    for (auto* v : {&f1b, &f2b}) {
      v->resize(cells);
      for (double& x : *v) x = 0.5 + uniform(rng);
    }
    base.assign(cells, 1.0);
    // E stacks two columns of n values: E[i] belongs to the first product of row i and E[i + n] to
    // the second. S2 collects the second product's shares before they are summed over sets.
    std::vector<double> E(2 * n), S2(n, 0.0);
    for (std::int32_t i = 0; i < n; ++i) {
      E[i] = 0.02 + 0.1 * uniform(rng);
      E[i + n] = 0.05 + 0.1 * uniform(rng);
      w.push_back(0.5 + uniform(rng));
    }
    obs1.assign(n, 0.0);
    for (std::int32_t r = 0; r < d; ++r)
      for (std::int32_t b = 0; b < n; b += set) {
        // The first product's terms are summed over the whole set for one draw, so this loop must
        // finish before any share of the set can be formed.
        double sum = 0.0;
        for (std::int32_t k = b; k < b + set; ++k)
          sum += f1a[k + static_cast<std::size_t>(r) * n] * f1b[k + static_cast<std::size_t>(r) * n] * E[k];
        for (std::int32_t k = b; k < b + set; ++k) {
          const std::size_t c = k + static_cast<std::size_t>(r) * n;
          // A row's denominator holds the set's sum of first-product terms but only the row's own
          // u2, so it differs between rows of one set. Dividing by d while adding turns the sum
          // over draws into a mean.
          const double u1 = f1a[c] * f1b[c] * E[k], u2 = f2a[c] * f2b[c] * E[k + n];
          obs1[k] += u1 / (base[c] + u2 + sum) / d;
          S2[k] += u2 / (base[c] + u2 + sum) / d;
        }
      }
    obs2.assign(n, 0.0);
    // The second target is a set total, the sum of w[j] * S2[j], repeated on all 50 rows of the
    // set; this agrees with aggregates being the same table as choice_sets. It needs S2 complete
    // over all draws, hence the separate loop.
    for (std::int32_t k = 0; k < n; ++k)
      for (std::int32_t j = k / set * set; j < k / set * set + set; ++j) obs2[k] += w[j] * S2[j];
    // Each start value is the solution times exp(0.05 z) with z standard normal, so it is
    // typically off by about 5 percent and stays positive.
    for (std::int32_t k = 0; k < 2 * n; ++k) E0.push_back(E[k] * std::exp(0.05 * normal(rng)));
  }
};

void BM_meanutil_fixpoint_blocks(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count, and building the problem takes a pass over a million cells.
  static const BlocksBench p;
  const demand::FixpointInputs in = p.inputs();
  std::vector<double> E(2 * BlocksBench::n);
  demand::FixpointOutputs out;
  out.exp_mean_utility = E.data();
  std::int64_t passes = 0;
  for (auto _ : state) {
    passes = demand::meanutil_fixpoint_blocks(in, out).passes;
    benchmark::DoNotOptimize(E.data());
  }
  // passes keeps the count of the last iteration, and per_pass multiplies it by the number of
  // iterations, which is exact only if they all take equally many. For example, 20 passes in each
  // of 10 iterations taking 0.4 s give 0.4 / 200 = 2 ms.
  state.counters["passes"] = static_cast<double>(passes);
  // Seconds per pass of the longest block ("1.02m" is 1.02 ms).
  state.counters["per_pass"] = benchmark::Counter(
      static_cast<double>(passes) * state.iterations(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_meanutil_fixpoint_blocks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_share_derivs(benchmark::State& state) {
  constexpr std::int32_t n = 2000, d = 200, set = 50;
  static const frame::RowRangeTable ranges(set_first(n, set), set_last(n, set));
  static std::vector<double> x, s;
  // The static vectors are filled on the first call only. x and s draw in turn from one generator,
  // so splitting the loop in two would change the data.
  if (x.empty()) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (std::size_t k = 0; k < std::size_t{n} * d; ++k) {
      x.push_back(uniform(rng));
      // Shares stay below 0.02, so the 50 rows of a set sum to less than 1 in each draw.
      s.push_back(0.02 * uniform(rng));
    }
  }
  const double c = 0.8;
  // Two n x n matrices of 4000000 doubles, 32 MB each, allocated outside the timed loop.
  std::vector<double> P(std::size_t{n} * n), Q(std::size_t{n} * n);
  demand::ShareDerivInputs in;
  in.n_rows = n;
  in.n_draws = d;
  in.scaling_coefficient = &c;
  in.draw_factor = x.data();
  in.draw_share = s.data();
  in.choice_set_range = ranges;
  demand::ShareDerivOutputs out;
  out.share_derivative_utility = P.data();
  out.share_derivative_scaled = Q.data();
  for (auto _ : state) {
    demand::share_derivs(in, out);
    benchmark::DoNotOptimize(P.data());
  }
}
BENCHMARK(BM_share_derivs)->Unit(benchmark::kMillisecond);

void BM_hours_by_segment(benchmark::State& state) {
  constexpr std::int32_t rows = 20000, G = 8, items = 49;
  // The three empty vectors are filled below on the first call and kept for later ones, as the
  // problem is static.
  static test_support::HoursProblem p{rows, G, items, {}, {}, {}};
  if (p.indicator.empty()) {
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Ten indicator columns per cell column: 20000 x 10 x 8 = 1600000 values, each 1.0 with
    // probability 0.3.
    for (std::size_t k = 0; k < std::size_t{rows} * 10 * G; ++k)
      p.indicator.push_back(uniform(rng) < 0.3 ? 1.0 : 0.0);
    for (std::size_t k = 0; k < std::size_t{rows} * G * items; ++k)
      p.fraction.push_back(0.05 * uniform(rng));
    for (std::size_t k = 0; k < std::size_t{rows} * G; ++k) p.weight.push_back(uniform(rng));
  }
  // The two long outputs hold 20000 x 8 x 49 = 7840000 doubles each; mean has 10 values per item.
  std::vector<double> mean(10 * items), hours(std::size_t{rows} * G * items),
      weight_long(std::size_t{rows} * G * items);
  const demand::HoursInputs in = p.inputs();
  demand::HoursOutputs out;
  out.segment_mean_hours = mean.data();
  out.hours_long = hours.data();
  out.weight_long = weight_long.data();
  for (auto _ : state) {
    demand::hours_by_segment(in, out);
    benchmark::DoNotOptimize(mean.data());
  }
}
BENCHMARK(BM_hours_by_segment)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
