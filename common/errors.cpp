/*
 * Turns a reason and printf-style arguments into the text and exception that report a failed
 * check. Both variadic functions format through one helper that measures first, so messages have
 * no fixed length limit. The reason travels inside the exception and becomes text only through
 * reason_name.
 */
#include "common/errors.hpp"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace frame {

const char* reason_name(Reason reason) noexcept {
  switch (reason) {
    case Reason::nrhs: return "nrhs";
    case Reason::nlhs: return "nlhs";
    case Reason::notRealDouble: return "notRealDouble";
    case Reason::tooShort: return "tooShort";
    case Reason::tooLarge: return "tooLarge";
    case Reason::notInteger: return "notInteger";
    case Reason::indexOutOfRange: return "indexOutOfRange";
    case Reason::badValue: return "badValue";
    case Reason::badBlocks: return "badBlocks";
    case Reason::outOfMemory: return "outOfMemory";
    case Reason::internal: return "internal";
    case Reason::unsupportedCpu: return "unsupportedCpu";
    case Reason::notConverged: return "notConverged";
    case Reason::nonFinite: return "nonFinite";
  }
  // Reached only by a value that is none of the enumerators.
  return "internal";
}

namespace {
std::string vformat(const char* fmt, va_list args) {
  va_list copy;
  // Measuring consumes the list it is given, so it works on a copy and leaves args for the writing
  // pass.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // Covers an empty result and a formatting error, which vsnprintf reports as negative.
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}
}  // namespace

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  return text;
}

void fail(Reason reason, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  throw CallerError(reason, std::move(text));
}

}  // namespace frame
