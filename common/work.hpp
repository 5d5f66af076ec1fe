// Work arrays: per-call (or per-thread) scratch on the C++ heap. Contents are
// undefined on allocation; a step that needs zeros clears the array itself.
// An extent below 0 counts as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace frame {

inline std::ptrdiff_t extent(std::int64_t n) noexcept {
  return n > 0 ? static_cast<std::ptrdiff_t>(n) : 0;
}

template <class T>
class WorkArray {
 public:
  WorkArray() = default;
  explicit WorkArray(std::int64_t n)
      : size_(extent(n)), data_(size_ ? new T[size_] : nullptr) {}
  WorkArray(std::int64_t rows, std::int64_t cols)
      : WorkArray(extent(rows) * extent(cols)) {}

  T* data() noexcept { return data_.get(); }
  const T* data() const noexcept { return data_.get(); }
  std::ptrdiff_t size() const noexcept { return size_; }
  T& operator[](std::ptrdiff_t k) noexcept { return data_[k]; }
  const T& operator[](std::ptrdiff_t k) const noexcept { return data_[k]; }

 private:
  std::ptrdiff_t size_ = 0;
  std::unique_ptr<T[]> data_;
};

}  // namespace frame
