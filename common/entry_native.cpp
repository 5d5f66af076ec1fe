// The exported entry of every module under Octave's native interface,
// compiled once per module with MODULE_FUNCTION set to its name and
// MODULE_HELP_TEXT naming the help block of its .m file as a string literal
// (common/help_text.cmake), so that `help` shows the same text as through
// the MEX folder. The .m file lies beside the .oct as well, for `which`,
// `type` and a missing build.
//
// Like common/cpu_check.cpp it is compiled for the x86-64 baseline: the
// installer and the function check the processor before any code built for
// the modules' target runs, then hand the call to frame::run_native
// (common/host_native.cpp).
#include <cstdio>

#include "oct.h"

#include "common/cpu_check.hpp"

#if !defined(MODULE_FUNCTION)
#error "MODULE_FUNCTION must name the module"
#endif
#define FRAME_STRING_(x) #x
#define FRAME_STRING(x) FRAME_STRING_(x)

namespace frame {
octave_value_list run_native(const octave_value_list& args, int nargout);
}

// The build hides symbols and this Octave's OCTAVE_EXPORT is empty: the
// installer that Octave looks up (G<name>) is made visible here.
#pragma GCC visibility push(default)
namespace {
const char help_text[] =
#if defined(MODULE_HELP_TEXT)
#include MODULE_HELP_TEXT
#else
    ""  // a bench-only module without a help file
#endif
    ;
}  // namespace

DEFUN_DLD(MODULE_FUNCTION, args, nargout, help_text) {
  char message[1024];
  if (frame::cpu_lacks_build_target(message, sizeof message)) {
    const char* name = FRAME_STRING(MODULE_FUNCTION);
    char id[160];
    std::snprintf(id, sizeof id, "%s:unsupportedCpu", name);
    error_with_id(id, "%s: %s", name, message);
  }
  return frame::run_native(args, nargout);
}
#pragma GCC visibility pop
