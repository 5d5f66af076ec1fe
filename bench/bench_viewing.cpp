// The viewing model's compute routines at the benchmark sizes: 49 channels,
// 50 households, 6000 markets (viewing_utility) and 600 markets
// (viewing_utility_parts, viewing_utility_deriv).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/vector_math.hpp"
#include "demand/viewing_utility.hpp"
#include "demand/viewing_utility_deriv.hpp"
#include "demand/viewing_utility_parts.hpp"
#include "tests/unit/demand/viewing_problem.hpp"

namespace {

constexpr std::int32_t kChannels = 49, kHouseholds = 50;

// Fills the inherited problem with random data for a given number of markets. Arrays are
// column-major and flat, and inputs() comes from the base, so the sizes here must agree with the
// counts set first.
struct ViewingProblem : test_support::ViewingProblem {
  explicit ViewingProblem(std::int32_t markets) {
    n_channels = kChannels;
    n_households = kHouseholds;
    n_markets = markets;
    const std::int32_t n = kChannels, h = kHouseholds;
    // Widened before multiplying; 6000 markets give 49 x 50 x 6000 = 14700000 cells, or about 118
    // MB per array of doubles.
    const std::ptrdiff_t cells = std::ptrdiff_t{n} * h * markets;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> normal;
    // The last two arguments are the lower end and the width, not the upper end: (0.5, 1.0) gives
    // values in [0.5, 1.5).
    auto fill = [&](std::vector<double>& v, std::ptrdiff_t size, double lo, double width) {
      v.resize(size);
      for (double& x : v) x = lo + width * unit(rng);
    };
    fill(coef, n * 7, 0.0, 0.2);
    fill(weight, n, 0.5, 1.0);
    fill(threshold, n * 8, 0.0, 1.0);
    mixing.resize(n * n);
    // An identity matrix plus normal noise of standard deviation 0.1, stored column-major: element
    // (j, k) is at j + n * k.
    for (std::int32_t j = 0; j < n; ++j)
      for (std::int32_t k = 0; k < n; ++k) mixing[j + n * k] = (j == k) + 0.1 * normal(rng);
    // Extents 210 x 110 x 50 x 7, the last being the attribute: 8085000 values. The first two
    // extents must match the ranges of index_a and index_b below.
    fill(attributes, std::ptrdiff_t{210} * 110 * h * 7, 0.0, 1.0);
    const std::ptrdiff_t plane = std::ptrdiff_t{210} * 110 * h;
    for (std::ptrdiff_t q = 0; q < plane; ++q) {
      // The comparison gives 0 or 1, which makes attributes 1 and 3 indicators; attribute number a
      // starts at (a - 1) * plane, hence 2 * plane for the third.
      attributes[q] = attributes[q] > 0.5;                  // attribute 1
      attributes[q + 2 * plane] = attributes[q + 2 * plane] > 0.5;  // attribute 3
    }
    fill(threshold_draw, cells, 0.0, 1.0);
    normal_draw.resize(cells);
    for (double& x : normal_draw) x = normal(rng);
    fill(market_weight, std::ptrdiff_t{markets} * n, 0.5, 1.0);
    // Eleven years, matching the draw of year below, by n - 1 = 48 channels: 528 values.
    fill(year_weight, 11 * (n - 1), 0.5, 1.0);
    index_a.resize(markets);
    index_b.resize(markets);
    year.resize(markets);
    for (std::int32_t m = 0; m < markets; ++m) {
      // Indices are 1-based, 1 to 210 and 1 to 110, and years run from 1997 to 2007; values beyond
      // these would point outside attributes and year_weight.
      index_a[m] = 1 + static_cast<std::int32_t>(rng() % 210);
      index_b[m] = 1 + static_cast<std::int32_t>(rng() % 110);
      year[m] = 1997 + static_cast<std::int32_t>(rng() % 11);
    }
  }
};

void BM_viewing_utility(benchmark::State& state) {
  const ViewingProblem p(6000);
  const std::ptrdiff_t cells = std::ptrdiff_t{kChannels} * kHouseholds * p.n_markets;
  const std::ptrdiff_t table = std::ptrdiff_t{p.n_markets} * kHouseholds;
  // For 6000 markets the two time-share arrays hold 14700000 doubles each, and the three household
  // tables 300000 each.
  std::vector<double> e1(table), e2(table), s1(cells), s2(cells), base(table);
  const demand::ViewingInputs in = p.inputs();
  demand::ViewingUtilityOutputs out;
  out.exp_viewing_utility_1 = e1.data();
  out.exp_viewing_utility_2 = e2.data();
  out.time_share_1 = s1.data();
  out.time_share_2 = s2.data();
  out.exp_viewing_utility_base = base.data();
  for (auto _ : state) {
    demand::viewing_utility(in, out);
    benchmark::DoNotOptimize(e1.data());
  }
  // Transcendental evaluations: per household and channel one exp (Phi) and
  // three logs (log Phi and two log minutes); per household two exps.
  state.counters["transcendentals"] = double(4 * cells + 2 * table);
}
BENCHMARK(BM_viewing_utility)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 14 parts in three blocks: the ten channel slabs, the four household
// tables and taste_mixing_derivative.
struct PartsOutputs {
  // With 600 markets cells is 1470000 and table 30000; mixing, with 49 values per cell, has
  // 72030000 doubles, about 576 MB, and is by far the largest block.
  explicit PartsOutputs(std::int32_t markets)
      : cells(std::ptrdiff_t{kChannels} * kHouseholds * markets),
        table(std::ptrdiff_t{markets} * kHouseholds),
        slab(10 * cells),
        per_household(4 * table),
        mixing(cells * kChannels) {
    double* next_slab = slab.data();
    double* next_table = per_household.data();
    // Returns the current position and moves next on by size, so consecutive calls cut a block
    // into adjacent pieces that do not overlap. next is a reference because the move must reach
    // the caller's pointer.
    auto take = [](double*& next, std::ptrdiff_t size) { return std::exchange(next, next + size); };
    parts.channel_indicator = take(next_slab, cells);
    parts.channel_taste = take(next_slab, cells);
    parts.weighted_taste_1 = take(next_slab, cells);
    parts.weighted_taste_2 = take(next_slab, cells);
    parts.taste_total_1 = take(next_table, table);
    parts.taste_total_2 = take(next_table, table);
    parts.exp_viewing_utility_1 = take(next_table, table);
    parts.exp_viewing_utility_2 = take(next_table, table);
    parts.time_share_1 = take(next_slab, cells);
    parts.time_share_2 = take(next_slab, cells);
    parts.log_minutes_1 = take(next_slab, cells);
    parts.log_minutes_2 = take(next_slab, cells);
    parts.taste_mixing_derivative = mixing.data();
    parts.neg_log_cdf = take(next_slab, cells);
  }
  // Members are initialized in the order declared here, whatever the constructor's list says, so
  // cells and table have to stay ahead of the vectors sized from them.
  std::ptrdiff_t cells, table;
  std::vector<double> slab, per_household, mixing;
  // Holds raw pointers into the vectors above, so a copy of a PartsOutputs would still write to
  // the original's memory.
  demand::ViewingPartsOutputs parts;
};

// Timed in BM_viewing_utility_parts, and used untimed in BM_viewing_utility_deriv to prepare the
// parts that the derivative reads.
void run_parts(const demand::ViewingInputs& in, PartsOutputs& o) {
  demand::viewing_utility_parts(in, o.parts);
}

void BM_viewing_utility_parts(benchmark::State& state) {
  const ViewingProblem p(600);
  const demand::ViewingInputs in = p.inputs();
  PartsOutputs o(p.n_markets);
  for (auto _ : state) {
    run_parts(in, o);
    benchmark::DoNotOptimize(o.mixing.data());
  }
  state.counters["MB_written"] =
      double(o.slab.size() + o.per_household.size() + o.mixing.size()) * 8 / 1e6;
}
BENCHMARK(BM_viewing_utility_parts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_viewing_utility_deriv(benchmark::State& state) {
  const ViewingProblem p(600);
  const demand::ViewingInputs in = p.inputs();
  PartsOutputs o(p.n_markets);
  // The derivative takes these parts as input, so they are computed once before the timed loop;
  // without this call it would read zeros.
  run_parts(in, o);
  // 0-based selector: channels 4 and 8 (kind 1), channel 4 and attribute 7
  // (kind 2), channel 4 (kind 3).
  demand::ViewingSelector selector;
  // The benchmark argument 1, 2 or 3 is cast directly to the parameter kind, so the Arg values
  // below must match the enumerators of ViewingParameter.
  selector.kind = static_cast<demand::ViewingParameter>(state.range(0));
  selector.row = 3;
  // Column 6 is the seventh and last attribute; the other two kinds get column 7, the eighth
  // channel. An attribute column of 7 would lie past the seven attributes.
  selector.col = selector.kind == demand::ViewingParameter::attribute_coef ? 6 : 7;
  std::vector<double> d1(o.table), d2(o.table), ds1(o.cells), ds2(o.cells), base(o.table);
  demand::ViewingDerivOutputs out;
  out.exponent_derivative_1 = d1.data();
  out.exponent_derivative_2 = d2.data();
  out.time_share_derivative_1 = ds1.data();
  out.time_share_derivative_2 = ds2.data();
  out.exponent_derivative_base = base.data();
  const demand::ViewingParts parts = demand::read_only(o.parts);
  for (auto _ : state) {
    demand::viewing_utility_deriv(in, selector, parts, out);
    benchmark::DoNotOptimize(d1.data());
  }
}
BENCHMARK(BM_viewing_utility_deriv)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The machine's exp and log throughput as the viewing model calls them
// (one thread, arrays of one market's 49 x 50 values), for comparison with
// the time per transcendental evaluation of viewing_utility.
void BM_viewing_exp_log(benchmark::State& state) {
  // 49 x 50 = 2450 values per call.
  const std::ptrdiff_t cells = std::ptrdiff_t{kChannels} * kHouseholds;
  std::vector<double> x(cells), y(cells);
  std::mt19937_64 rng(9);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Argument 0 draws exponents in (-8, 0]; argument 1 draws values in [1, 10081), which keeps the
  // logarithm finite and non-negative.
  for (double& v : x) v = state.range(0) == 0 ? -8.0 * unit(rng) : 1.0 + 10080.0 * unit(rng);
  for (auto _ : state) {
    if (state.range(0) == 0)
      frame::exp_array(x.data(), y.data(), cells);
    else
      frame::log_array(x.data(), y.data(), cells);
    benchmark::DoNotOptimize(y.data());
  }
  // Counts each array element as an item, so the reported items per second are single exp or log
  // evaluations per second.
  state.SetItemsProcessed(state.iterations() * cells);
  state.SetLabel(std::string(state.range(0) == 0 ? "exp, " : "log, ") + frame::vector_math_name());
}
BENCHMARK(BM_viewing_exp_log)->Arg(0)->Arg(1);

}  // namespace
