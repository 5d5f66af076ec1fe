// One host call, shared by the entries of both bindings: the adapter, the
// Call and everything they own live inside the try and are gone when this
// returns; the entry then raises the error or the warnings that it recorded,
// with the texts in fixed buffers on its own stack.
#pragma once

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "common/gateway.hpp"
#include "common/interrupt.hpp"

namespace frame {

struct CallOutcome {
  // A warning's identifier is "<module>:<reason>", so a call raises at most
  // one identifier per warning reason; a second warning with an identifier
  // already held is joined to its message, never dropped.
  static constexpr int kMaxWarnings = kWarningReasons;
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
    void join(const char* text) {
      const std::size_t used = std::strlen(message);
      std::snprintf(message + used, sizeof message - used, "; %s", text);
    }
  };
  bool failed = false;
  bool interrupted = false;  // the host asked for an interrupt between passes
  Text error;
  Text warnings[kMaxWarnings];
  int n_warnings = 0;

  void add_warning(const char* full_id, const char* text) {
    for (int k = 0; k < n_warnings; ++k)
      if (std::strcmp(warnings[k].id, full_id) == 0) return warnings[k].join(text);
    if (n_warnings < kMaxWarnings) return warnings[n_warnings++].set_id(full_id, text);
    // An identifier beyond the warning reasons: a fault of the module, kept
    // in the last slot rather than lost.
    warnings[kMaxWarnings - 1].join(text);
  }
};

// make_host() builds the binding's adapter; it must not fail.
template <class MakeHost>
void run_call(MakeHost&& make_host, int nlhs, int nrhs, CallOutcome& out) noexcept {
  try {
    auto host = make_host();
    Call call(host, nlhs, nrhs);
    gateway(call);
    call.hand_over();
    for (const auto& w : call.warnings()) out.add_warning(w.first.c_str(), w.second.c_str());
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
