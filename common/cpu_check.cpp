// Compiled for the x86-64 baseline (-march=x86-64), whatever the modules
// target: it must run on any x86-64 processor. The build writes
// module_target.h: MODULES_TARGET_MARCH (the -march value of the rest of
// the module) and MODULES_TARGET_FEATURES, one X(builtin name, label) per
// instruction set that value enables beyond the baseline.
#include "common/cpu_check.hpp"

#include <cstdio>
#include <cstring>

#include "module_target.h"

namespace frame {

namespace {

void append(char* list, std::size_t size, const char* label) {
  const std::size_t used = std::strlen(list);
  std::snprintf(list + used, size - used, "%s%s", used ? ", " : "", label);
}

}  // namespace

bool cpu_lacks_build_target(char* message, std::size_t size) noexcept {
  __builtin_cpu_init();
  char missing[512] = "";
#define X(feature, label) \
  if (!__builtin_cpu_supports(feature)) append(missing, sizeof missing, label);
  MODULES_TARGET_FEATURES
#undef X
  if (missing[0] == '\0') return false;
  std::snprintf(message, size,
                "this processor lacks %s, which this build of the module uses "
                "(built with -march=%s); rebuild the modules on this machine "
                "(cmake -S . -B build -G Ninja && cmake --build build), or build with "
                "-DMODULES_PORTABLE=ON for any processor with AVX2 and FMA",
                missing, MODULES_TARGET_MARCH);
  return true;
}

}  // namespace frame
