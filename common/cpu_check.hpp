// Whether this processor has every instruction set the module was built for.
// Called first by both entries, before any code built for the target runs;
// common/cpu_check.cpp and the entries are compiled for the x86-64 baseline.
// Nothing inline here: an inline function shared with an object built for
// the target could resolve to that object's copy.
#pragma once

#include <cstddef>

namespace frame {

// False when the processor has all of them. Otherwise true, with a message
// in `message` (at most `size` bytes) naming what is missing and how to
// rebuild.
bool cpu_lacks_build_target(char* message, std::size_t size) noexcept;

}  // namespace frame
