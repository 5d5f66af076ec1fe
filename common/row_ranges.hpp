// row_range_table: an n x 2 table of integer-valued doubles, column 1 the
// first row and column 2 the last row of a range (1-based, inclusive). A last
// row below the first row is an empty range.
#pragma once

#include <cstdint>
#include <vector>

namespace frame {

class RowRangeTable {
 public:
  RowRangeTable() = default;
  RowRangeTable(std::vector<std::int32_t> first, std::vector<std::int32_t> last)
      : first_(std::move(first)), last_(std::move(last)) {}

  std::int32_t size() const noexcept {
    return static_cast<std::int32_t>(first_.size());
  }
  // 1-based first and last row of range i (0-based).
  std::int32_t first(std::int32_t i) const noexcept { return first_[i]; }
  std::int32_t last(std::int32_t i) const noexcept { return last_[i]; }
  bool empty(std::int32_t i) const noexcept { return last_[i] < first_[i]; }
  // 0-based half-open bounds [begin, end) of range i; begin >= end when empty.
  std::int64_t begin(std::int32_t i) const noexcept {
    return static_cast<std::int64_t>(first_[i]) - 1;
  }
  std::int64_t end(std::int32_t i) const noexcept { return last_[i]; }
  // The largest row that a non-empty range names, 0 if none.
  std::int32_t max_row() const noexcept;

 private:
  std::vector<std::int32_t> first_, last_;
};

}  // namespace frame
