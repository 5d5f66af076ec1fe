// Interrupts between the passes of a long iteration, without a host.
//
// A fixed point calls poll_interrupt() between passes. It does nothing
// unless the binding's adapter has installed a query for the call (an
// InterruptScope on the calling thread). The host is asked only on the
// calling thread; once it has answered yes, every thread that polls,
// the calling thread included, throws Interrupted, which the parallel loops
// carry out of their regions like any exception and the entry turns back
// into the host's interrupt after everything the call owns is released.
#pragma once

#include <atomic>
#include <exception>

namespace frame {

class Interrupted : public std::exception {
 public:
  const char* what() const noexcept override { return "interrupted"; }
};

// Asks the host whether an interrupt is pending; runs on the calling thread.
using InterruptQuery = bool (*)();

namespace detail {
inline InterruptQuery interrupt_query = nullptr;
inline std::atomic<bool> interrupt_seen{false};
inline thread_local bool on_calling_thread = false;
}  // namespace detail

// Installs `query` for one call, on the thread that makes it.
class InterruptScope {
 public:
  explicit InterruptScope(InterruptQuery query) noexcept {
    detail::interrupt_seen.store(false, std::memory_order_relaxed);
    detail::interrupt_query = query;
    detail::on_calling_thread = true;
  }
  ~InterruptScope() {
    detail::interrupt_query = nullptr;
    detail::on_calling_thread = false;
    detail::interrupt_seen.store(false, std::memory_order_relaxed);
  }
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;
};

inline void poll_interrupt() {
  const InterruptQuery query = detail::interrupt_query;
  if (!query) return;
  if (detail::on_calling_thread && !detail::interrupt_seen.load(std::memory_order_relaxed) &&
      query())
    detail::interrupt_seen.store(true, std::memory_order_relaxed);
  if (detail::interrupt_seen.load(std::memory_order_relaxed)) throw Interrupted();
}

}  // namespace frame
