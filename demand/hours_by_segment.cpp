#include "demand/hours_by_segment.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/parallel.hpp"
#include "common/work.hpp"

namespace demand {

namespace {

constexpr int kSegments = 10;
constexpr double kHoursPerWeek = 168.0;
constexpr int kTeam = 4;
constexpr int kChunk = 3000;

}  // namespace

void hours_by_segment(const HoursInputs& in, const HoursOutputs& out) {
  const double* const segment_indicator = in.segment_indicator;
  const double* const time_fraction = in.time_fraction;
  const double* const cell_weight = in.cell_weight;
  double* const segment_mean_hours = out.segment_mean_hours;
  double* const hours_long = out.hours_long;
  double* const weight_long = out.weight_long;
  const std::ptrdiff_t rows = frame::extent(in.n_cell_rows);
  const std::ptrdiff_t G = frame::extent(in.n_cell_columns);
  const std::ptrdiff_t items = frame::extent(in.n_items);
  const std::ptrdiff_t cells = rows * G;

  // Partial sums of each chunk of kChunk rows: hours (k, q) and weight (k).
  // The dynamic schedule hands every chunk of kChunk consecutive rows to one
  // thread, which runs it in row order, so chunk c's sums are written by one
  // thread only and are the same whichever thread that is.
  const std::ptrdiff_t n_chunks = (rows + kChunk - 1) / kChunk;
  frame::WorkArray<double> chunk_hours(n_chunks * kSegments * items);
  frame::WorkArray<double> chunk_weight(n_chunks * kSegments);
  std::fill(chunk_hours.data(), chunk_hours.data() + chunk_hours.size(), 0.0);
  std::fill(chunk_weight.data(), chunk_weight.data() + chunk_weight.size(), 0.0);

  if (items > 0) {
    // Row loop: row i adds the terms of its cells (i, g) to its chunk's sums.
    // Each cell reads its 10 segment indicators and its items' time
    // fractions and adds them to the sums of its segments.
    const frame::LoopWork work{frame::LoopKind::streaming, rows * G * (kSegments + 2 * items)};
    frame::parallel_for_dynamic_scratch(
        kTeam, kChunk, rows, [items] { return std::vector<double>(items); },
        [&](std::vector<double>& row_hours, std::int64_t i) {
          const std::ptrdiff_t c = i / kChunk;
          double* hours_sum = chunk_hours.data() + c * kSegments * items;
          double* weight_sum = chunk_weight.data() + c * kSegments;
          for (std::ptrdiff_t g = 0; g < G; ++g) {
            bool member[kSegments];
            bool any = false;
            for (int k = 0; k < kSegments; ++k) {
              member[k] = segment_indicator[i + (g + k * G) * rows] == 1.0;  // exactly 1.0
              any = any || member[k];
            }
            if (!any) continue;
            const double w = cell_weight[i + g * rows];
            for (std::ptrdiff_t q = 0; q < items; ++q)
              row_hours[q] = (time_fraction[i + (g + q * G) * rows] * kHoursPerWeek) * w;
            for (int k = 0; k < kSegments; ++k) {
              if (!member[k]) continue;
              double* h = hours_sum + k * items;
              for (std::ptrdiff_t q = 0; q < items; ++q) h[q] += row_hours[q];  // (t 168) w
              weight_sum[k] += w;                                               // w
            }
          }
        },
        work);
  }

  // Segment means from the chunk sums, combined in chunk order; the weight
  // sum of a segment is the same for every item.
  for (int k = 0; k < kSegments; ++k) {
    double weight = 0.0;
    for (std::ptrdiff_t c = 0; c < n_chunks; ++c) weight += chunk_weight[c * kSegments + k];
    for (std::ptrdiff_t q = 0; q < items; ++q) {
      double hours = 0.0;
      for (std::ptrdiff_t c = 0; c < n_chunks; ++c)
        hours += chunk_hours[(c * kSegments + k) * items + q];
      segment_mean_hours[k + q * kSegments] = hours / weight;
    }
  }

  // Long tables, one row per cell (cell column by cell column): the first
  // G n_items columns of time_fraction, laid end to end, are exactly the
  // columns of hours_long, and weight_long repeats cell_weight in every column.
  for (std::ptrdiff_t p = 0; p < cells * items; ++p)
    hours_long[p] = time_fraction[p] * kHoursPerWeek;  // t 168
  for (std::ptrdiff_t q = 0; q < items; ++q)
    std::copy(cell_weight, cell_weight + cells, weight_long + q * cells);
}

}  // namespace demand
