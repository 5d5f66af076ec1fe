// The exported entry of every module under the MEX interface. The host's
// error and warning functions, which may not return, are called only after
// run_call() has released everything the call owned.
#include "mex.h"

#include "common/host_mex.hpp"
#include "common/run_call.hpp"

extern "C" __attribute__((visibility("default"))) void mexFunction(
    int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  // No interrupt query is installed: the MEX interface offers none, so a
  // fixed point runs to its end and the host handles Ctrl-C after return.
  frame::CallOutcome out;
  frame::run_call([&] { return frame::MexHost(plhs, prhs); }, nlhs, nrhs, out);
  if (out.failed) mexErrMsgIdAndTxt(out.error.id, "%s", out.error.message);
  for (int k = 0; k < out.n_warnings; ++k)
    mexWarnMsgIdAndTxt(out.warnings[k].id, "%s", out.warnings[k].message);
}
