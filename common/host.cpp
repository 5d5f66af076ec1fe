// The MEX adapter: frame::Host on mex.h, for MATLAB and for Octave's MEX
// layer. The only place, with entry.cpp, that sees mex.h.
#include "common/host_mex.hpp"

#include "common/run_call.hpp"

namespace frame {

namespace {
const mxArray* input(const mxArray* const* prhs, int k) { return prhs[k]; }
}  // namespace

MexHost::MexHost(mxArray** plhs, const mxArray* const* prhs) : plhs_(plhs), prhs_(prhs) {}

MexHost::~MexHost() {
  for (mxArray* array : outputs_)
    if (array) mxDestroyArray(array);
}

std::size_t MexHost::rows(int k) const { return mxGetM(input(prhs_, k)); }
std::size_t MexHost::cols(int k) const { return mxGetN(input(prhs_, k)); }
std::size_t MexHost::count(int k) const { return mxGetNumberOfElements(input(prhs_, k)); }
bool MexHost::is_double(int k) const { return mxIsDouble(input(prhs_, k)); }
bool MexHost::is_complex(int k) const { return mxIsComplex(input(prhs_, k)); }
bool MexHost::is_sparse(int k) const { return mxIsSparse(input(prhs_, k)); }
std::string MexHost::class_name(int k) const { return mxGetClassName(input(prhs_, k)); }
const double* MexHost::data(int k) { return mxGetPr(input(prhs_, k)); }

// mxCreateNumericArray fills with 0.0 whatever `zero` says; the host copies
// every output on return anyway.
double* MexHost::create(int ndim, const std::size_t* extents, bool /*zero*/) {
  outputs_.reserve(outputs_.size() + 1);
  mwSize dims[4] = {0, 0, 0, 0};
  for (int d = 0; d < ndim; ++d) dims[d] = static_cast<mwSize>(extents[d]);
  mxArray* a = ndim == 2
                   ? mxCreateDoubleMatrix(dims[0], dims[1], mxREAL)
                   : mxCreateNumericArray(static_cast<mwSize>(ndim), dims, mxDOUBLE_CLASS, mxREAL);
  outputs_.push_back(a);
  return mxGetPr(a);
}

void MexHost::hand_over(std::size_t n) {
  for (std::size_t k = 0; k < outputs_.size(); ++k) {
    if (k < n) {
      plhs_[k] = outputs_[k];
    } else {
      mxDestroyArray(outputs_[k]);
    }
    outputs_[k] = nullptr;
  }
}

// The body of every module's mexFunction once the processor has passed the
// check in common/entry.cpp. The host's error and warning functions, which
// may not return, are called only after run_call() has released everything
// the call owned. No interrupt query is installed: the MEX interface offers
// none, so a fixed point runs to its end and the host handles Ctrl-C after
// return.
void run_mex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  CallOutcome out;
  run_call([&] { return MexHost(plhs, prhs); }, nlhs, nrhs, out);
  if (out.failed) mexErrMsgIdAndTxt(out.error.id, "%s", out.error.message);
  for (int k = 0; k < out.n_warnings; ++k)
    mexWarnMsgIdAndTxt(out.warnings[k].id, "%s", out.warnings[k].message);
}

}  // namespace frame
