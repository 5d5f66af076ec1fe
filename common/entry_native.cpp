// The exported entry of every module under Octave's native interface,
// compiled once per module with MODULE_FUNCTION set to its name and
// MODULE_HELP_TEXT naming the help block of its .m file as a string literal
// (common/help_text.cmake), so that `help` shows the same text as through
// the MEX folder. The .m file lies beside the .oct as well, for `which`,
// `type` and a missing build.
#include "common/host_native.hpp"

#if !defined(MODULE_FUNCTION)
#error "MODULE_FUNCTION must name the module"
#endif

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
  return frame::run_native(args, nargout);
}
#pragma GCC visibility pop
