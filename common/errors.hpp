// Caller errors and warnings: one closed list of reasons, each reported to the
// host as "<module>:<reason>", with messages formatted out of line.
#pragma once

#include <exception>
#include <string>

namespace frame {

enum class Reason {
  nrhs,             // wrong number of inputs
  nlhs,             // too many outputs requested
  notRealDouble,    // an input that is read is not a real, full double array
  tooShort,         // an input holds fewer values than the module addresses
  tooLarge,         // an extent does not fit the 32-bit extents of the modules
  notInteger,       // an integer-valued input is NaN or outside the 32-bit range
  indexOutOfRange,  // an index taken from an input lies outside what it addresses
  badValue,         // a selector or code that has no meaning for the module
  badBlocks,        // aggregation blocks that overlap or reach outside themselves
  outOfMemory,      // memory for outputs or work arrays could not be obtained
  internal,         // an unexpected failure inside the module
  unsupportedCpu,   // the processor lacks an instruction set the module was built for
  notConverged,     // warning: an iteration stopped at its pass cap
  nonFinite,        // warning: results hold NaN or infinite values
};

// How many warnings one call can raise: one per warning reason above.
constexpr int kWarningReasons = 2;

const char* reason_name(Reason reason) noexcept;

// The exception that checks throw; the gateway turns it into a host error
// after everything the call owns has been released.
class CallerError : public std::exception {
 public:
  CallerError(Reason reason, std::string message)
      : reason_(reason), message_(std::move(message)) {}
  Reason reason() const noexcept { return reason_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Reason reason_;
  std::string message_;
};

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Throws CallerError(reason, formatted message). Kept out of line so that
// checks stay cheap on the path where they pass.
[[noreturn]] void fail(Reason reason, const char* fmt, ...)
    __attribute__((format(printf, 2, 3), cold, noinline));

}  // namespace frame
