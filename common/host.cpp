// The host adapter: the only place, with entry.cpp, that sees mex.h.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <new>

#include "mex.h"

#include "common/gateway.hpp"
#include "common/integer.hpp"

namespace frame {

namespace {

const mxArray* as_array(const void* p) { return static_cast<const mxArray*>(p); }

// Counts nullptr entries of the table too, so an input the module does not read must still be
// passed.
std::int64_t input_count() {
  return static_cast<std::int64_t>(module_info.inputs.size());
}

std::int32_t checked_extent(std::size_t n, const Call& call, int input,
                            const char* which) {
  // Compared as size_t before narrowing, so 2147483648 is refused instead of turning into a
  // negative extent.
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    fail(Reason::tooLarge, "%s: %s count %zu exceeds the 32-bit extents of the module",
         call.input_label(input).c_str(), which, n);
  return static_cast<std::int32_t>(n);
}

std::string format_value(double v) { return format("%.17g", v); }

}  // namespace

Call::Call(int nlhs, void** plhs, int nrhs, const void* const* prhs)
    : nlhs_(nlhs), plhs_(plhs), nrhs_(nrhs), prhs_(prhs) {
  // The input count must match exactly, since the accessors index prhs_[input - 1] without
  // checking it again. No output exists yet, so a throw here leaves nothing to destroy.
  if (nrhs != input_count())
    fail(Reason::nrhs, "%lld inputs are required, but %d were given",
         static_cast<long long>(input_count()), nrhs);
  if (nlhs > module_info.n_outputs)
    fail(Reason::nlhs, "at most %d outputs can be requested, but %d were",
         module_info.n_outputs, nlhs);
}

// Frees what hand_over() did not settle: after an error that is every adopted output, while after
// hand_over() the entries are null and skipped.
Call::~Call() {
  for (void* array : outputs_)
    if (array) mxDestroyArray(static_cast<mxArray*>(array));
}

std::string Call::input_label(int input) const {
  const char* name = nullptr;
  // Inputs count from 1 and the table from 0, so input 8 reads entry 7. A number outside the table
  // keeps the null name and is labelled "not read".
  if (input >= 1 && input <= input_count()) name = module_info.inputs.begin()[input - 1];
  return format("input %d (%s)", input, name ? name : "not read");
}

void Call::fail_input(int input, Reason reason, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  char text[768];
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  // The finished text goes through "%s", so a percent sign inside it is not taken as a new
  // conversion.
  fail(reason, "%s: %s", input_label(input).c_str(), text);
}

std::int32_t Call::rows(int input) const {
  return checked_extent(mxGetM(as_array(prhs_[input - 1])), *this, input, "row");
}

std::int32_t Call::cols(int input) const {
  return checked_extent(mxGetN(as_array(prhs_[input - 1])), *this, input, "column");
}

std::int64_t Call::count(int input) const {
  return static_cast<std::int64_t>(mxGetNumberOfElements(as_array(prhs_[input - 1])));
}

const void* Call::checked_double(int input) {
  const mxArray* a = as_array(prhs_[input - 1]);
  // Tested before any data pointer is taken: callers index the data as one plain double per
  // element, which complex, sparse or other classes do not offer.
  if (!mxIsDouble(a) || mxIsComplex(a) || mxIsSparse(a))
    fail_input(input, Reason::notRealDouble,
               "must be a real, full double array, but is %s%s%s",
               mxIsSparse(a) ? "sparse " : "", mxIsComplex(a) ? "complex " : "",
               mxGetClassName(a));
  return a;
}

const double* Call::values(int input, std::int64_t needed, const char* what) {
  const mxArray* a = as_array(checked_double(input));
  const std::int64_t have = static_cast<std::int64_t>(mxGetNumberOfElements(a));
  // Only a shortfall fails; a longer input passes and its shape is not compared. With needed at 0
  // an empty array passes, and its pointer must then not be read.
  if (have < needed)
    fail_input(input, Reason::tooShort, "must hold at least %lld values (%s), but holds %lld",
               static_cast<long long>(needed), what, static_cast<long long>(have));
  return mxGetPr(a);
}

double Call::scalar(int input) { return values(input, 1, "a scalar")[0]; }

std::int32_t Call::integer(int input, std::int32_t lo, std::int32_t hi, const char* what) {
  const double v = scalar(input);
  std::int32_t k = 0;
  if (!to_int32(v, &k))
    fail_input(input, Reason::notInteger, "%s is not an integer value in the 32-bit range",
               format_value(v).c_str());
  // The limits apply to the truncated value: for 1..5, 5.9 passes as 5, while 0.9 becomes 0 and is
  // refused.
  if (k < lo || k > hi)
    fail_input(input, Reason::indexOutOfRange, "%s gives %d, but %s must lie in %d..%d",
               format_value(v).c_str(), k, what, lo, hi);
  return k;
}

std::vector<std::int32_t> Call::integers(int input, std::int64_t n, std::int32_t lo,
                                         std::int32_t hi, const char* what) {
  const double* data = values(input, n, what);
  // Allocated after values() has confirmed n elements, so an oversized n fails as tooShort before
  // it can claim memory; a negative n gives an empty vector.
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

RowRangeTable Call::row_ranges(int input, std::int32_t n_ranges, std::int32_t n_rows) {
  const std::int64_t n = n_ranges > 0 ? n_ranges : 0;
  const double* data = values(input, 2 * n, "a range table of 2 columns, one row per row");
  std::vector<std::int32_t> first(static_cast<std::size_t>(n)), last(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    for (int c = 0; c < 2; ++c) {
      // The table is stored column by column: with n = 3, the last row of the second range (i = 1,
      // c = 1) is data[4].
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
    // Both ends are converted even for an empty range, so NaN fails there too, but the bounds
    // matter only when l >= f: with 10 rows, 0 to -1 passes and 8 to 11 fails.
    if (l >= f && (f < 1 || l > n_rows))
      fail_input(input, Reason::indexOutOfRange,
                 "row %lld names rows %d to %d, but there are only %d rows",
                 static_cast<long long>(i + 1), f, l, n_rows);
  }
  return RowRangeTable(std::move(first), std::move(last));
}

void* Call::adopt(void* array) {
  // The order of adoption decides the slot: hand_over() gives outputs_[k] to plhs_[k], so outputs
  // must be created in the order the caller receives them.
  outputs_.push_back(array);
  return array;
}

double* Call::matrix(std::int64_t rows, std::int64_t cols) {
  // Negative extents become 0 first, since converting -1 to the unsigned mwSize would request an
  // enormous array.
  mxArray* a = mxCreateDoubleMatrix(static_cast<mwSize>(rows > 0 ? rows : 0),
                                    static_cast<mwSize>(cols > 0 ? cols : 0), mxREAL);
  adopt(a);
  return mxGetPr(a);
}

double* Call::array(std::initializer_list<std::int64_t> extents) {
  mwSize dims[4] = {0, 0, 0, 0};
  mwSize ndim = 0;
  for (std::int64_t e : extents) {
    if (ndim == 4) fail(Reason::internal, "an output has more than 4 extents");
    dims[ndim++] = static_cast<mwSize>(e > 0 ? e : 0);
  }
  mxArray* a = mxCreateNumericArray(ndim, dims, mxDOUBLE_CLASS, mxREAL);
  adopt(a);
  return mxGetPr(a);
}

double* Call::scalar_output(double value) {
  mxArray* a = mxCreateDoubleScalar(value);
  adopt(a);
  return mxGetPr(a);
}

void Call::warn(Reason reason, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  char text[768];
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  warnings_.emplace_back(format("%s:%s", module_info.name, reason_name(reason)), text);
}

void Call::hand_over() {
  // With nlhs_ at 0 one output is still handed over, which the host can show as ans. With nlhs_ at
  // 2 and four outputs, 0 and 1 go to plhs_ while 2 and 3 are destroyed.
  const std::size_t handed = static_cast<std::size_t>(nlhs_ > 1 ? nlhs_ : 1);
  for (std::size_t k = 0; k < outputs_.size(); ++k) {
    if (k < handed) {
      plhs_[k] = outputs_[k];
    } else {
      mxDestroyArray(static_cast<mxArray*>(outputs_[k]));
    }
    // Cleared in both branches, so the destructor cannot destroy an array the host now holds or
    // one already gone.
    outputs_[k] = nullptr;
  }
}

}  // namespace frame
