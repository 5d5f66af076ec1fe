// The MEX adapter (common/host.cpp): inputs read through mxArray, outputs
// made by mxCreate* and handed over in plhs.
#pragma once

#include <vector>

#include "mex.h"

#include "common/host_interface.hpp"

namespace frame {

class MexHost final : public Host {
 public:
  MexHost(mxArray** plhs, const mxArray* const* prhs);
  ~MexHost() override;
  MexHost(const MexHost&) = delete;
  MexHost& operator=(const MexHost&) = delete;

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
  mxArray** plhs_;
  const mxArray* const* prhs_;
  std::vector<mxArray*> outputs_;  // owned until hand_over()
};

// The body of every module's mexFunction, once common/entry.cpp has checked
// the processor: runs the call and raises its error or warnings.
void run_mex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

}  // namespace frame
