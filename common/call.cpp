// The checks, input reading and output bookkeeping that both bindings share:
// everything of frame::Call that does not touch a host. What is read of an
// input and how an output is made goes through the adapter (frame::Host).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <new>

#include <unistd.h>

#include "common/gateway.hpp"
#include "common/integer.hpp"

namespace frame {

namespace {

std::int64_t input_count() {
  return static_cast<std::int64_t>(module_info.inputs.size());
}

// The comparison is made in size_t, before the narrowing cast, so 2147483647 passes and 2147483648
// fails instead of wrapping to a negative extent.
std::int32_t checked_extent(std::size_t n, const Call& call, int input,
                            const char* which) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    fail(Reason::tooLarge, "%s: %s count %zu exceeds the 32-bit extents of the module",
         call.input_label(input).c_str(), which, n);
  return static_cast<std::int32_t>(n);
}

std::string format_value(double v) { return format("%.17g", v); }

// Bytes of an output of the given extents (negative extents count as 0),
// or -1 when the count exceeds what memory's address range can hold.
std::int64_t output_bytes(int ndim, const std::int64_t* extents) {
  std::int64_t elements = 1;
  for (int d = 0; d < ndim; ++d) {
    const std::int64_t e = extents[d] > 0 ? extents[d] : 0;
    // Dividing the limit instead of multiplying first keeps the product from overflowing. With a
    // 64-bit ptrdiff_t, extents 2^31 and 2^30 give a quotient of 2^30 - 1 on the second pass, less
    // than the 2^31 elements so far, hence -1. Testing e first avoids a division by zero.
    if (e && elements > std::numeric_limits<std::ptrdiff_t>::max() /
                            static_cast<std::int64_t>(sizeof(double)) / e)
      return -1;
    elements *= e;
  }
  return elements * static_cast<std::int64_t>(sizeof(double));
}

// Clamps negative extents as output_bytes does, so the text agrees with the byte count: {3, -1, 2}
// reads "3 x 0 x 2".
std::string extents_text(int ndim, const std::int64_t* extents) {
  std::string text;
  for (int d = 0; d < ndim; ++d)
    text += format(d ? " x %lld" : "%lld", static_cast<long long>(extents[d] > 0 ? extents[d] : 0));
  return text;
}

// The machine's physical memory in bytes, or 0 where it cannot be told.
std::int64_t physical_memory() {
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGE_SIZE)
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGE_SIZE);
  // sysconf returns -1 for a value it cannot determine, and such a result falls through to 0.
  // Widening comes before the product so that a 32-bit long cannot overflow.
  if (pages > 0 && page > 0) return static_cast<std::int64_t>(pages) * page;
#endif
  return 0;
}

}  // namespace

// Inputs must match the module's table exactly, while outputs have only an upper bound, so nlhs 0
// passes. After this, the table's 1-based input numbers map to valid host indices.
Call::Call(Host& host, int nlhs, int nrhs) : host_(host), nlhs_(nlhs) {
  if (nrhs != input_count())
    fail(Reason::nrhs, "%lld inputs are required, but %d were given",
         static_cast<long long>(input_count()), nrhs);
  if (nlhs > module_info.n_outputs)
    fail(Reason::nlhs, "at most %d outputs can be requested, but %d were",
         module_info.n_outputs, nlhs);
}

std::string Call::input_label(int input) const {
  const char* name = nullptr;
  if (input >= 1 && input <= input_count()) name = module_info.inputs.begin()[input - 1];
  return format("input %d (%s)", input, name ? name : "not read");
}

void Call::fail_input(int input, Reason reason, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // Text beyond 767 characters is cut off, still terminated. va_end has to come before fail, which
  // leaves by throwing.
  char text[768];
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  fail(reason, "%s: %s", input_label(input).c_str(), text);
}

std::int32_t Call::rows(int input) const {
  return checked_extent(host_.rows(input - 1), *this, input, "row");
}

std::int32_t Call::cols(int input) const {
  return checked_extent(host_.cols(input - 1), *this, input, "column");
}

std::int64_t Call::count(int input) const {
  return static_cast<std::int64_t>(host_.count(input - 1));
}

void Call::checked_double(int input) {
  const int k = input - 1;
  if (!host_.is_double(k) || host_.is_complex(k) || host_.is_sparse(k))
    fail_input(input, Reason::notRealDouble,
               "must be a real, full double array, but is %s%s%s",
               host_.is_sparse(k) ? "sparse " : "", host_.is_complex(k) ? "complex " : "",
               host_.class_name(k).c_str());
}

// Class is checked before length, so the pointer handed out is to real, full double data. A needed
// of 0 or less accepts an empty input; the result must then not be dereferenced.
const double* Call::values(int input, std::int64_t needed, const char* what) {
  checked_double(input);
  const std::int64_t have = count(input);
  if (have < needed)
    fail_input(input, Reason::tooShort, "must hold at least %lld values (%s), but holds %lld",
               static_cast<long long>(needed), what, static_cast<long long>(have));
  return host_.data(input - 1);
}

double Call::scalar(int input) { return values(input, 1, "a scalar")[0]; }

std::int32_t Call::integer(int input, std::int32_t lo, std::int32_t hi, const char* what) {
  const double v = scalar(input);
  std::int32_t k = 0;
  if (!to_int32(v, &k))
    fail_input(input, Reason::notInteger, "%s is not an integer value in the 32-bit range",
               format_value(v).c_str());
  if (k < lo || k > hi)
    fail_input(input, Reason::indexOutOfRange, "%s gives %d, but %s must lie in %d..%d",
               format_value(v).c_str(), k, what, lo, hi);
  return k;
}

std::vector<std::int32_t> Call::integers(int input, std::int64_t n, std::int32_t lo,
                                         std::int32_t hi, const char* what) {
  const double* data = values(input, n, what);
  // values() has already refused an n larger than the input, so the allocation is bounded by data
  // that exists; an n of 0 or less gives an empty vector.
  std::vector<std::int32_t> out(static_cast<std::size_t>(n > 0 ? n : 0));
  for (std::int64_t e = 0; e < n; ++e) {
    std::int32_t k = 0;
    if (!to_int32(data[e], &k))
      fail_input(input, Reason::notInteger,
                 "element %lld is %s, not an integer value in the 32-bit range",
                 static_cast<long long>(e + 1), format_value(data[e]).c_str());
    if (k < lo || k > hi)
      fail_input(input, Reason::indexOutOfRange,
                 "element %lld gives %d, but %s must lie in %d..%d",
                 static_cast<long long>(e + 1), k, what, lo, hi);
    out[static_cast<std::size_t>(e)] = k;
  }
  return out;
}

std::vector<std::int32_t> Call::integer_slabs(int input, const std::int64_t (&extents)[3],
                                              const std::int64_t* rows_read, std::int32_t lo,
                                              std::int32_t hi,
                                              const char* const (&subscripts)[3],
                                              const char* noun, const char* what) {
  const std::int64_t n0 = extents[0] > 0 ? extents[0] : 0;
  const std::int64_t n1 = extents[1] > 0 ? extents[1] : 0;
  const std::int64_t n2 = extents[2] > 0 ? extents[2] : 0;
  // The whole block must be present even when rows_read skips part of it, so every e computed
  // below lies inside data.
  const double* data = values(input, n0 * n1 * n2, what);
  std::vector<std::int32_t> out(static_cast<std::size_t>(n0 * n1 * n2), 0);
  for (std::int64_t k = 0; k < n2; ++k) {
    // The row count is clamped to 0..n0: with n0 = 5, an entry of 7 reads 5 rows and -2 reads
    // none. rows_read needs one entry per slab.
    const std::int64_t used = std::min(n0, std::max<std::int64_t>(rows_read[k], 0));
    for (std::int64_t j = 0; j < n1; ++j)
      for (std::int64_t i = 0; i < used; ++i) {
        // The first subscript runs fastest: with n0 = 4 and n1 = 3, i = 1, j = 2, k = 1 give 1 + 4
        // * (2 + 3 * 1) = 21. The result is stored at the same e.
        const std::int64_t e = i + n0 * (j + n1 * k);
        std::int32_t v = 0;
        if (!to_int32(data[e], &v))
          fail_input(input, Reason::notInteger,
                     "%s %lld, %s %lld, %s %lld is %s, not an integer value in the 32-bit range",
                     subscripts[0], static_cast<long long>(i + 1), subscripts[1],
                     static_cast<long long>(j + 1), subscripts[2], static_cast<long long>(k + 1),
                     format_value(data[e]).c_str());
        // The message forms the plural by adding s to noun, so callers pass a singular that takes
        // a plain s.
        if (v < lo || v > hi)
          fail_input(input, Reason::indexOutOfRange,
                     "%s %lld, %s %lld, %s %lld gives %s %d, but %ss are numbered %d..%d",
                     subscripts[0], static_cast<long long>(i + 1), subscripts[1],
                     static_cast<long long>(j + 1), subscripts[2], static_cast<long long>(k + 1),
                     noun, v, noun, lo, hi);
        out[static_cast<std::size_t>(e)] = v;
      }
  }
  return out;
}

RowRangeTable Call::row_ranges(int input, std::int32_t n_ranges, std::int32_t n_rows) {
  const std::int64_t n = n_ranges > 0 ? n_ranges : 0;
  const double* data = values(input, 2 * n, "a range table of 2 columns, one row per row");
  std::vector<std::int32_t> first(static_cast<std::size_t>(n)), last(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    for (int c = 0; c < 2; ++c) {
      // Column 0 holds the first rows and column 1 the last rows: with n = 3, i = 1 reads data[1]
      // and data[4].
      const double v = data[i + c * n];
      std::int32_t k = 0;
      if (!to_int32(v, &k))
        fail_input(input, Reason::notInteger,
                   "row %lld, column %d is %s, not an integer value in the 32-bit range",
                   static_cast<long long>(i + 1), c + 1, format_value(v).c_str());
      (c == 0 ? first : last)[static_cast<std::size_t>(i)] = k;
    }
    const std::int32_t f = first[static_cast<std::size_t>(i)];
    const std::int32_t l = last[static_cast<std::size_t>(i)];
    // A range with last below first is empty and passes whatever its numbers, such as 9 to 8 when
    // there are 3 rows. For the others, f >= 1 and l <= n_rows bound both ends, because f <= l.
    if (l >= f && (f < 1 || l > n_rows))
      fail_input(input, Reason::indexOutOfRange,
                 "row %lld names rows %d to %d, but there are only %d rows",
                 static_cast<long long>(i + 1), f, l, n_rows);
  }
  return RowRangeTable(std::move(first), std::move(last));
}

void Call::plan_memory(std::initializer_list<std::initializer_list<std::int64_t>> outputs,
                       std::int64_t work_bytes) {
  const std::int64_t memory = physical_memory();
  // With the memory size unknown the check is skipped, and a shortage shows up in create instead.
  if (memory <= 0) return;
  std::int64_t total = work_bytes > 0 ? work_bytes : 0;
  bool beyond = false;
  std::string detail;
  int number = 0;
  for (const auto& extents : outputs) {
    ++number;
    const int ndim = static_cast<int>(extents.size());
    const std::int64_t bytes = output_bytes(ndim, extents.begin());
    // Subtracting from memory avoids overflowing total + bytes: with memory 16 and total 10, 7
    // bytes exceed the 6 left. After that total stays frozen while the loop goes on, so the
    // message still lists the later outputs.
    if (bytes < 0 || bytes > memory - total) beyond = true;
    if (!beyond) total += bytes;
    // Empty outputs are left out of the list but still counted, so the numbers match creation
    // order.
    if (bytes != 0)
      detail += format("%soutput %d %s", detail.empty() ? "" : ", ", number,
                       extents_text(ndim, extents.begin()).c_str());
  }
  // The second test catches work arrays that are too large on their own when no outputs are
  // listed.
  if (beyond || total > memory)
    fail(Reason::outOfMemory,
         "the outputs of this call (%s)%s need more than the %lld bytes of this "
         "machine's memory",
         detail.c_str(), work_bytes > 0 ? " and its work arrays" : "",
         static_cast<long long>(memory));
}

double* Call::create(int ndim, const std::int64_t* extents, Fill fill) {
  const int number = ++n_created_;
  const std::int64_t bytes = output_bytes(ndim, extents);
  if (bytes < 0)
    fail(Reason::outOfMemory, "output %d (%s) holds more values than memory can address",
         number, extents_text(ndim, extents).c_str());
  std::size_t dims[4] = {0, 0, 0, 0};
  for (int d = 0; d < ndim; ++d) dims[d] = static_cast<std::size_t>(extents[d] > 0 ? extents[d] : 0);
  // Creating an output fails only when memory runs out, whatever the host
  // throws for it (std::bad_alloc, or an error of its own).
  try {
    // The failure is raised after the handler rather than in the try block, where the catch would
    // swallow it.
    return host_.create(ndim, dims, fill == Fill::zeros);
  } catch (...) {
  }
  fail(Reason::outOfMemory, "output %d (%s, %lld bytes) could not be created: not enough memory",
       number, extents_text(ndim, extents).c_str(), static_cast<long long>(bytes));
}

double* Call::matrix(std::int64_t rows, std::int64_t cols, Fill fill) {
  const std::int64_t extents[2] = {rows, cols};
  return create(2, extents, fill);
}

double* Call::array(std::initializer_list<std::int64_t> extents, Fill fill) {
  // create copies the extents into a four-element array, which a fifth would overrun.
  if (extents.size() > 4) fail(Reason::internal, "an output has more than 4 extents");
  return create(static_cast<int>(extents.size()), extents.begin(), fill);
}

double* Call::scalar_output(double value) {
  const std::int64_t extents[2] = {1, 1};
  double* out = create(2, extents, Fill::written_in_full);
  *out = value;
  return out;
}

void Call::warn(Reason reason, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  char text[768];
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  // Only stored here, as an identifier such as "name:notConverged" plus its text; raising it at
  // once could abandon the routine midway, as a host's warning function may not return.
  warnings_.emplace_back(format("%s:%s", module_info.name, reason_name(reason)), text);
}

void Call::hand_over() {
  // At least one output is asked for even with nlhs 0, so a call without an assignment still gets
  // its first output.
  host_.hand_over(static_cast<std::size_t>(nlhs_ > 1 ? nlhs_ : 1));
}

}  // namespace frame
