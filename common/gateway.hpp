// The gateway frame: what turns one host call into one computation.
//
// A module supplies two definitions, and nothing of the host:
//
//   const frame::ModuleInfo frame::module_info = {"meanutil_fixpoint", 1,
//       {"exp_mean_utility_start", "draw_factor_1a", ..., nullptr, ...}};
//   void frame::gateway(frame::Call& call) { ... }
//
// The entry point of the binding (common/entry.cpp for the MEX interface,
// common/entry_native.cpp for Octave's native one; both run through
// common/run_call.hpp) checks the input and output counts, runs gateway()
// inside a try, hands max(nlhs, 1) outputs to the host, destroys the rest,
// and raises any error only after the Call and everything it owned is gone.
// std::bad_alloc becomes "<module>:outOfMemory".
//
// The Call holds every check and message; what it reads of the inputs and
// how it creates outputs goes through the binding's adapter (frame::Host,
// common/host_interface.hpp), so both bindings share one copy of each check.
//
// Inside gateway(), every read input is checked as it is unpacked (real,
// full, double, enough values; integer-valued inputs finite, 32-bit, inside
// the range they address) before any output is created. Inputs are numbered
// from 1, as the caller writes them; names come from the module's table and
// every message is built from it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/host_interface.hpp"
#include "common/row_ranges.hpp"

namespace frame {

struct ModuleInfo {
  const char* name;                       // the module, first part of every identifier
  int n_outputs;                          // at most this many outputs may be requested
  std::initializer_list<const char*> inputs;  // input names in call order; nullptr: not read
};

extern const ModuleInfo module_info;

class Call;
void gateway(Call& call);

// Whether an output must start at 0.0 (the module may leave elements
// unwritten, and those reach the caller as 0.0) or is written in full by the
// compute routine, for every input that the checks let through.
enum class Fill { zeros, written_in_full };

class Call {
 public:
  // Checks the input and output counts; the host adapter owns the outputs.
  Call(Host& host, int nlhs, int nrhs);
  ~Call() = default;
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  int nlhs() const noexcept { return nlhs_; }

  // --- dimensions (no check of class or values) -------------------------
  std::int32_t rows(int input) const;     // row count of input
  std::int32_t cols(int input) const;     // column count (trailing extents folded)
  std::int64_t count(int input) const;    // number of elements

  // --- checked reads ----------------------------------------------------
  // The data of a real, full, double input holding at least `needed` values;
  // `what` says in the caller's terms what it must hold ("n_rows x n_draws").
  const double* values(int input, std::int64_t needed, const char* what);
  // First element of a real double input that holds at least one value.
  double scalar(int input);
  // Scalar integer-valued input, truncated, which must lie in lo..hi.
  std::int32_t integer(int input, std::int32_t lo, std::int32_t hi, const char* what);
  // `n` integer-valued elements, truncated; each must lie in lo..hi.
  std::vector<std::int32_t> integers(int input, std::int64_t n, std::int32_t lo,
                                     std::int32_t hi, const char* what);
  // An n0 x n1 x n2 integer-valued input (column-major), truncated, each
  // element in lo..hi, returned in the input's order. Only the first
  // rows_read[k] rows of slab k (last subscript k) are read and checked;
  // the others are never read and come back as 0. Messages name an element
  // by its subscripts ({"row", "pick", "firm"}: "row 3, pick 2, firm 4") and
  // its value by `noun` ("gives channel 0, but channels are numbered 1..16").
  std::vector<std::int32_t> integer_slabs(int input, const std::int64_t (&extents)[3],
                                          const std::int64_t* rows_read, std::int32_t lo,
                                          std::int32_t hi, const char* const (&subscripts)[3],
                                          const char* noun, const char* what);
  // An n_ranges x 2 row_range_table; every non-empty range must lie in 1..n_rows.
  RowRangeTable row_ranges(int input, std::int32_t n_ranges, std::int32_t n_rows);

  // --- errors naming an input -------------------------------------------
  // "input 8 (choice_set_range): <formatted text>"
  [[noreturn]] void fail_input(int input, Reason reason, const char* fmt, ...)
      __attribute__((format(printf, 4, 5), cold, noinline));
  std::string input_label(int input) const;  // "input 8 (choice_set_range)"

  // --- memory, before the first output ----------------------------------
  // The extents of every output the call will create (2 to 4 each) and the
  // bytes of the large work arrays its routine will hold: when they add up
  // to more than the machine's physical memory, the call fails with
  // outOfMemory at once, before anything is allocated or zero-filled.
  void plan_memory(std::initializer_list<std::initializer_list<std::int64_t>> outputs,
                   std::int64_t work_bytes = 0);

  // --- outputs, created in output order, 0.0 unless written in full -----
  // An output that cannot be created is outOfMemory, naming the output by
  // number, its extents and bytes.
  double* matrix(std::int64_t rows, std::int64_t cols, Fill fill = Fill::zeros);
  double* array(std::initializer_list<std::int64_t> extents,  // 3 or 4 extents
                Fill fill = Fill::zeros);
  double* scalar_output(double value);

  // --- warnings, raised after the outputs are handed over ----------------
  void warn(Reason reason, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

  // Used by the entry point.
  void hand_over();
  const std::vector<std::pair<std::string, std::string>>& warnings() const {
    return warnings_;
  }

 private:
  void checked_double(int input);
  double* create(int ndim, const std::int64_t* extents, Fill fill);

  Host& host_;
  int nlhs_;
  int n_created_ = 0;  // outputs created so far
  std::vector<std::pair<std::string, std::string>> warnings_;  // (id, message)
};

}  // namespace frame
