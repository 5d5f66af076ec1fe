// output_floor(sizes): the host's own cost of a module's outputs.
//
// Row k of sizes (n_outputs x 4) holds the extents of output k; a row
// (r, c, 1, 1) is an r x c matrix, (r, c, p, 1) an r x c x p array and
// (r, c, p, q) an r x c x p x q array. The call creates every output through
// the frame, as a module does, writes each element once and returns them, so
// that timing it with all outputs requested gives what no call with those
// outputs can undercut. Built for the benchmarks only.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/gateway.hpp"

namespace {
constexpr int kMaxOutputs = 16;
}

const frame::ModuleInfo frame::module_info = {"output_floor", kMaxOutputs, {"sizes"}};

void frame::gateway(Call& call) {
  const std::int32_t n_outputs = call.rows(1);
  if (n_outputs < 1 || n_outputs > kMaxOutputs)
    call.fail_input(1, Reason::badValue, "must have 1 to %d rows (one per output), but has %d",
                    kMaxOutputs, n_outputs);
  const std::vector<std::int32_t> extent =
      call.integers(1, std::int64_t{n_outputs} * 4, 0,
                    std::numeric_limits<std::int32_t>::max(), "n_outputs x 4 extents");
  // extent of output k along dimension d: sizes(k, d), column-major
  auto e = [&](int k, int d) -> std::int64_t { return extent[std::size_t(d) * n_outputs + k]; };

  for (int k = 0; k < n_outputs; ++k) {
    const std::int64_t r = e(k, 0), c = e(k, 1), p = e(k, 2), q = e(k, 3);
    double* out = nullptr;
    if (p == 1 && q == 1) {
      out = call.matrix(r, c);
    } else if (q == 1) {
      out = call.array({r, c, p});
    } else {
      out = call.array({r, c, p, q});
    }
    std::fill(out, out + r * c * p * q, 1.0);
  }
}
