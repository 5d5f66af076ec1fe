// The exported entry of every module under the MEX interface, compiled once
// per module with MODULE_FUNCTION set to its name and, like
// common/cpu_check.cpp, for the x86-64 baseline: it checks the processor
// before any code built for the modules' target runs, then hands the call to
// frame::run_mex (common/host.cpp).
#include <cstdio>

#include "mex.h"

#include "common/cpu_check.hpp"

#if !defined(MODULE_FUNCTION)
#error "MODULE_FUNCTION must name the module"
#endif
#define FRAME_STRING_(x) #x
#define FRAME_STRING(x) FRAME_STRING_(x)

namespace frame {
void run_mex(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
}

extern "C" __attribute__((visibility("default"))) void mexFunction(
    int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  char message[1024];
  if (frame::cpu_lacks_build_target(message, sizeof message)) {
    char id[160];
    std::snprintf(id, sizeof id, "%s:unsupportedCpu", FRAME_STRING(MODULE_FUNCTION));
    mexErrMsgIdAndTxt(id, "%s", message);
    return;
  }
  frame::run_mex(nlhs, plhs, nrhs, prhs);
}
