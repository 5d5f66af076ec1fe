// The adapter for Octave's native interface. With the MEX interface this
// Octave copies every output into a new array on return; here each output
// is an NDArray created once and handed back as it is.
#include "common/host_native.hpp"

#include <new>

#include "quit.h"

#include "common/run_call.hpp"

namespace frame {

namespace {

// Between passes, on the calling thread: lets Octave act on a caught signal
// and reports whether that was an interrupt (Ctrl-C).
bool octave_interrupt_pending() {
  if (!octave_signal_caught) return false;
  try {
    octave_quit();
  } catch (const octave::interrupt_exception&) {
    return true;
  }
  return false;
}

}  // namespace

NativeHost::NativeHost(const octave_value_list& args, octave_value_list& result)
    : args_(args), result_(result) {}

std::size_t NativeHost::rows(int k) const {
  const dim_vector dims = args_(k).dims();
  return static_cast<std::size_t>(dims(0));
}

std::size_t NativeHost::cols(int k) const {
  const dim_vector dims = args_(k).dims();
  std::size_t n = 1;
  for (int d = 1; d < dims.ndims(); ++d) n *= static_cast<std::size_t>(dims(d));
  return n;
}

std::size_t NativeHost::count(int k) const {
  return static_cast<std::size_t>(args_(k).dims().numel());
}

bool NativeHost::is_double(int k) const { return args_(k).is_double_type(); }
bool NativeHost::is_complex(int k) const { return args_(k).iscomplex(); }
bool NativeHost::is_sparse(int k) const { return args_(k).issparse(); }
std::string NativeHost::class_name(int k) const { return args_(k).class_name(); }

const double* NativeHost::data(int k) {
  if (inputs_.size() < static_cast<std::size_t>(args_.length()))
    inputs_.resize(static_cast<std::size_t>(args_.length()));
  NDArray& a = inputs_[static_cast<std::size_t>(k)];
  if (a.isempty() && args_(k).numel() > 0) a = args_(k).array_value();
  return a.data();  // const access: no copy of shared storage
}

double* NativeHost::create(int ndim, const std::size_t* extents, bool zero) {
  outputs_.reserve(outputs_.size() + 1);
  dim_vector dims = dim_vector::alloc(ndim);
  for (int d = 0; d < ndim; ++d) dims(d) = static_cast<octave_idx_type>(extents[d]);
  NDArray a = zero ? NDArray(dims, 0.0) : NDArray(dims);
  double* p = a.fortran_vec();  // the only reference: no copy
  outputs_.push_back(a);
  return p;
}

void NativeHost::hand_over(std::size_t n) {
  const std::size_t handed = n < outputs_.size() ? n : outputs_.size();
  result_.resize(static_cast<octave_idx_type>(handed));
  for (std::size_t k = 0; k < handed; ++k)
    result_(static_cast<octave_idx_type>(k)) = octave_value(outputs_[k]);
  outputs_.clear();
}

octave_value_list run_native(const octave_value_list& args, int nargout) {
  octave_value_list result;
  CallOutcome out;
  {
    InterruptScope scope(octave_interrupt_pending);
    run_call([&] { return NativeHost(args, result); }, nargout, args.length(), out);
  }
  // Everything the call owned is released; what Octave raises from here on
  // unwinds only this frame.
  if (out.interrupted) {
    result = octave_value_list();
    throw octave::interrupt_exception();
  }
  if (out.failed) {
    result = octave_value_list();
    error_with_id(out.error.id, "%s: %s", module_info.name, out.error.message);
  }
  for (int k = 0; k < out.n_warnings; ++k)
    warning_with_id(out.warnings[k].id, "%s: %s", module_info.name, out.warnings[k].message);
  return result;
}

}  // namespace frame
