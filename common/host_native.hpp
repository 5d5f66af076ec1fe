// The adapter for Octave's native interface (common/host_native.cpp): inputs
// read in place from the octave_value list, outputs made as NDArray and
// returned in the result list without a copy.
#pragma once

#include <vector>

#include "oct.h"

#include "common/host_interface.hpp"

namespace frame {

class NativeHost final : public Host {
 public:
  NativeHost(const octave_value_list& args, octave_value_list& result);
  ~NativeHost() override = default;  // the NDArrays release what was not handed over
  NativeHost(const NativeHost&) = delete;
  NativeHost& operator=(const NativeHost&) = delete;

  std::size_t rows(int k) const override;
  std::size_t cols(int k) const override;
  std::size_t count(int k) const override;
  bool is_double(int k) const override;
  bool is_complex(int k) const override;
  bool is_sparse(int k) const override;
  std::string class_name(int k) const override;
  const double* data(int k) override;
  double* create(int ndim, const std::size_t* extents, bool zero) override;
  void hand_over(std::size_t n) override;

 private:
  const octave_value_list& args_;
  octave_value_list& result_;
  // Inputs whose data was read: each NDArray shares its value's storage (a
  // scalar or a range gets one of its own) and keeps the pointer valid.
  std::vector<NDArray> inputs_;
  std::vector<NDArray> outputs_;  // owned until hand_over()
};

// The body of every module's DEFUN_DLD: runs the call and raises its error,
// its warnings or the host's interrupt once everything it owned is released.
octave_value_list run_native(const octave_value_list& args, int nargout);

}  // namespace frame
