#pragma once

#include <cstdint>

#include "common/row_ranges.hpp"
#include "demand/fixpoint.hpp"

namespace demand {

// Aggregation blocks: row m with aggregate_range(m,1) = m starts the block of
// rows m..aggregate_range(m,2) (empty when the last row is below m). Blocks
// are solved independently, so they must not overlap, and every row of a
// block must name only rows of its own block in choice_set_range and
// aggregate_range. A row in no block is never updated.
struct BlockFault {
  enum class Kind {
    none,
    overlap,             // a block starts inside an earlier block
    choice_set_outside,  // choice_set_range(row) reaches outside the row's block
    aggregate_outside,   // aggregate_range(row) reaches outside the row's block
  };
  Kind kind = Kind::none;
  std::int32_t row = 0;                          // 1-based row at fault
  std::int32_t block_first = 0, block_last = 0;  // the block that holds the row
  std::int32_t named_first = 0, named_last = 0;  // the block or range it names
};

// The first fault of the blocks, in row order; kind none when the blocks are
// sound. Both tables hold n_rows ranges whose non-empty ones lie in 1..n_rows.
BlockFault find_block_fault(const frame::RowRangeTable& choice_set_range,
                            const frame::RowRangeTable& aggregate_range,
                            std::int32_t n_rows);

// The share-inversion fixed point of meanutil_fixpoint, solved block by block
// on a team of threads: each block f..l repeats the pass
//   u1(k,r) = f1a(k,r) f1b(k,r) E(k,1),  u2(k,r) = f2a(k,r) f2b(k,r) E(k,2)
//   D(k,r)  = base(k,r) + u2(k,r) + sum_{j in choice_set(k)} u1(j,r)
//   S1(k) = mean_r u1/D,  S2(k) = mean_r u2/D
//   A2(k) = sum_{j in aggregate(k)} w(j) S2(j)
//   E(k,1) <- E(k,1) (obs1(k) / S1(k)),  E(k,2) <- E(k,2) (obs2(k) / A2(k))
// over its own rows until max_k |log E_next(k,1) - log E(k,1)| <= 1e-4 or the
// pass cap. Every row of a block is updated, whatever its values. The blocks
// must be sound (find_block_fault). The report counts the blocks, the passes
// of the longest block and the blocks stopped at the cap.
FixpointReport meanutil_fixpoint_blocks(const FixpointInputs& in, const FixpointOutputs& out);

// Bytes of the work arrays meanutil_fixpoint_blocks holds for these inputs
// at most: the outcome per row, and the block-local copies of the threads.
std::int64_t meanutil_fixpoint_blocks_work_bytes(const FixpointInputs& in);

}  // namespace demand
