#include "channel_viewing/itemized_viewing.hpp"

#include <algorithm>
#include <cstddef>

#include "channel_viewing/viewing_time.hpp"
#include "common/parallel.hpp"
#include "common/work.hpp"

namespace channel_viewing {

namespace {

constexpr int kTeam = 12;
constexpr int kChunk = 50;

// One row's channel terms, offer totals and viewing time. The populations'
// work arrays need not be held beyond the row: T and D feed only that row's
// viewing time, and V only the row sums, which are kept per chunk of kChunk
// rows.
struct RowScratch {
  explicit RowScratch(std::ptrdiff_t n_channels)
      : channel_terms(n_channels * kSlotSlabs), denominators(kSlotSlabs),
        viewing_time(n_channels), block(kernel_buffer_size(kSlotSlabs)) {}
  frame::WorkArray<double> channel_terms;  // 1 x n_channels x 3, T(h, ., .)
  frame::WorkArray<double> denominators;   // 1 x 3, D(h, .)
  frame::WorkArray<double> viewing_time;   // 1 x n_channels, V(h, .)
  frame::WorkArray<double> block;          // kernel buffer
};

// fill_channel_terms of the itemized regime for row h:
// T(h, j, s) = Y(h, j, s) P(h, j), no carriage factor.
void fill_channel_terms(double* terms,                  // 1 x n_channels x 3, T(h, ., .)
                        const double* viewing_weights,  // n_rows x (n_channels + 1), P
                        const double* purchase,         // n_rows x n_channels x 3, Y
                        std::ptrdiff_t n_rows,
                        std::ptrdiff_t n_channels,
                        std::ptrdiff_t h) {
  for (int s = 0; s < kSlotSlabs; ++s) {
    const double* y = purchase + s * n_channels * n_rows + h;
    double* t = terms + s * n_channels;
    for (std::ptrdiff_t j = 0; j < n_channels; ++j)
      t[j] = y[j * n_rows] * viewing_weights[j * n_rows + h];  // Y P
  }
}

std::ptrdiff_t chunk_count(std::ptrdiff_t n_rows) { return (n_rows + kChunk - 1) / kChunk; }

// Each chunk's partial sums start on a cache line of their own (8 doubles),
// so that threads summing neighbouring chunks do not share a line.
std::ptrdiff_t chunk_stride(std::ptrdiff_t n_channels) { return (n_channels + 7) / 8 * 8; }

// A population's arrays and the steps for one of its rows.
struct Population {
  const double* viewing_weights;  // n_rows x (n_channels + 1), P
  const double* purchase;         // n_rows x n_channels x 3, Y
  const double* shares;           // n_rows x 3, Z
  double* chunk_sums;             // chunk_count(n_rows) x chunk_stride(n_channels), zeroed
  std::ptrdiff_t n_rows;
  std::int32_t n_channels;

  void row(RowScratch& scratch, std::ptrdiff_t h) const {
    const std::ptrdiff_t channels = n_channels;
    // T(h, j, s) = Y(h, j, s) P(h, j) for every channel and slot.
    double* terms = scratch.channel_terms.data();
    fill_channel_terms(terms, viewing_weights, purchase, n_rows, channels, h);
    const StoredTerms row_terms(terms, 1, n_channels);
    // D(h, s) = (sum_j T(h, j, s)) + P(h, n_channels + 1).
    sum_denominators(scratch.denominators.data(), 1, row_terms,
                     viewing_weights + channels * n_rows + h, 1, n_channels, kSlotSlabs,
                     scratch.block.data());
    // V(h, j) = sum_s (T(h, j, s) / D(h, s)) Z(h, s) for every channel.
    double* v = scratch.viewing_time.data();
    fill_viewing_time(v, 1, row_terms, scratch.denominators.data(), 1, shares + h, n_rows, 1,
                      kSlotSlabs, 0, n_channels, scratch.block.data());
    // Row h belongs to chunk h / kChunk, whose rows one thread runs in order:
    // its partial sums are that thread's alone.
    double* partial = chunk_sums + (h / kChunk) * chunk_stride(channels);
    for (std::ptrdiff_t j = 0; j < channels; ++j) partial[j] += v[j];
  }

  // S(j) = sum_h V(h, j): the chunks' partial sums added in chunk order.
  void row_sums(double* sums) const {
    for (std::ptrdiff_t j = 0; j < n_channels; ++j) sums[j] = 0.0;
    for (std::ptrdiff_t k = 0; k < chunk_count(n_rows); ++k)
      for (std::ptrdiff_t j = 0; j < n_channels; ++j)
        sums[j] += chunk_sums[k * chunk_stride(n_channels) + j];
  }
};

}  // namespace

void itemized_viewing(const ViewingTimeInputs& in, const ViewingTimeOutputs& out) {
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  frame::WorkArray<double> chunk_sums_a(chunk_count(rows_a) * chunk_stride(channels));
  frame::WorkArray<double> chunk_sums_b(chunk_count(rows_b) * chunk_stride(channels));
  std::fill(chunk_sums_a.data(), chunk_sums_a.data() + chunk_sums_a.size(), 0.0);
  std::fill(chunk_sums_b.data(), chunk_sums_b.data() + chunk_sums_b.size(), 0.0);
  frame::WorkArray<double> row_sum_a(channels), row_sum_b(channels);

  const Population a{in.viewing_weights_a, in.purchase_a, in.shares_a, chunk_sums_a.data(),
                     rows_a, in.n_channels};
  const Population b{in.viewing_weights_b, in.purchase_b, in.shares_b, chunk_sums_b.data(),
                     rows_b, in.n_channels};
  const auto make_scratch = [channels] { return RowScratch(channels); };

  // Both loops in one region; a thread that finds no more rows of A goes on
  // to B at once (B's loop reads and writes nothing of A's).
  // A row reads its weights, purchases and shares: about 7 doubles per
  // channel; a few rows do not pay for a team.
  const frame::LoopWork work{frame::LoopKind::streaming, 7 * (rows_a + rows_b) * channels};
  frame::parallel_region(
      kTeam,
      [&](frame::Region& region) {
        region.for_dynamic_scratch(rows_a, kChunk, make_scratch,
                                   [&](RowScratch& s, std::int64_t h) { a.row(s, h); });
        region.for_dynamic_scratch(rows_b, kChunk, make_scratch,
                                   [&](RowScratch& s, std::int64_t h) { b.row(s, h); });
      },
      work);

  // S(j) = sum_h V(h, j), then out(j) = S_b(j) b / n_rows_b + S_a(j) a / n_rows_a,
  // on the calling thread.
  a.row_sums(row_sum_a.data());
  b.row_sums(row_sum_b.data());
  mix_population_means(out.channel_viewing_time, row_sum_a.data(), row_sum_b.data(), in.n_rows_a,
                       in.n_rows_b, in.n_channels, in.population_weights);
}

}  // namespace channel_viewing
