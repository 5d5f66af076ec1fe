// One host call, shared by the entries of both bindings: the adapter, the
// Call and everything they own live inside the try and are gone when this
// returns; the entry then raises the error or the warnings that it recorded,
// with the texts in fixed buffers on its own stack.
#pragma once

#include <cstdio>
#include <exception>
#include <new>

#include "common/gateway.hpp"
#include "common/interrupt.hpp"

namespace frame {

struct CallOutcome {
  static constexpr int kMaxWarnings = 4;
  struct Text {
    char id[128];
    char message[1024];
    void set(const char* module, const char* reason, const char* text) {
      std::snprintf(id, sizeof id, "%s:%s", module, reason);
      std::snprintf(message, sizeof message, "%s", text);
    }
    void set_id(const char* full_id, const char* text) {
      std::snprintf(id, sizeof id, "%s", full_id);
      std::snprintf(message, sizeof message, "%s", text);
    }
  };
  bool failed = false;
  bool interrupted = false;  // the host asked for an interrupt between passes
  Text error;
  Text warnings[kMaxWarnings];
  int n_warnings = 0;
};

// make_host() builds the binding's adapter; it must not fail.
template <class MakeHost>
void run_call(MakeHost&& make_host, int nlhs, int nrhs, CallOutcome& out) noexcept {
  try {
    auto host = make_host();
    Call call(host, nlhs, nrhs);
    gateway(call);
    call.hand_over();
    for (const auto& w : call.warnings())
      if (out.n_warnings < CallOutcome::kMaxWarnings)
        out.warnings[out.n_warnings++].set_id(w.first.c_str(), w.second.c_str());
  } catch (const CallerError& e) {
    out.error.set(module_info.name, reason_name(e.reason()), e.what());
    out.failed = true;
  } catch (const Interrupted&) {
    out.interrupted = true;
  } catch (const std::bad_alloc&) {
    out.error.set(module_info.name, "outOfMemory",
                  "not enough memory for the outputs or work arrays of this call");
    out.failed = true;
  } catch (const std::exception& e) {
    out.error.set(module_info.name, "internal", e.what());
    out.failed = true;
  } catch (...) {
    out.error.set(module_info.name, "internal", "unexpected failure inside the module");
    out.failed = true;
  }
}

}  // namespace frame
