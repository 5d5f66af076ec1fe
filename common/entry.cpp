// The exported entry of every module. Everything the call owns lives inside
// the try block; the host's error and warning functions, which may not
// return, are called only after it has ended, with the texts copied to
// fixed buffers on the stack.
#include <cstdio>
#include <exception>
#include <new>

#include "mex.h"

#include "common/gateway.hpp"

namespace {

constexpr int kMaxWarnings = 4;

struct Text {
  char id[128];
  char message[1024];
  void set(const char* module, const char* reason, const char* text) {
    std::snprintf(id, sizeof id, "%s:%s", module, reason);
    std::snprintf(message, sizeof message, "%s", text);
  }
  void set_id(const char* full_id, const char* text) {
    std::snprintf(id, sizeof id, "%s", full_id);
    std::snprintf(message, sizeof message, "%s", text);
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void mexFunction(
    int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  using frame::module_info;
  Text error;
  bool failed = false;
  Text warnings[kMaxWarnings];
  int n_warnings = 0;
  try {
    frame::Call call(nlhs, reinterpret_cast<void**>(plhs), nrhs,
                     reinterpret_cast<const void* const*>(prhs));
    frame::gateway(call);
    call.hand_over();
    for (const auto& w : call.warnings())
      if (n_warnings < kMaxWarnings) warnings[n_warnings++].set_id(w.first.c_str(), w.second.c_str());
  } catch (const frame::CallerError& e) {
    error.set(module_info.name, frame::reason_name(e.reason()), e.what());
    failed = true;
  } catch (const std::bad_alloc&) {
    error.set(module_info.name, "outOfMemory",
              "not enough memory for the outputs or work arrays of this call");
    failed = true;
  } catch (const std::exception& e) {
    error.set(module_info.name, "internal", e.what());
    failed = true;
  } catch (...) {
    error.set(module_info.name, "internal", "unexpected failure inside the module");
    failed = true;
  }
  if (failed) mexErrMsgIdAndTxt(error.id, "%s", error.message);
  for (int k = 0; k < n_warnings; ++k)
    mexWarnMsgIdAndTxt(warnings[k].id, "%s", warnings[k].message);
}
