// Interrupts between the passes of a long iteration, without a host.
//
// A fixed point calls poll_interrupt() between passes. It does nothing
// unless the binding's adapter has installed a query for the call (an
// InterruptScope on the calling thread). The host is asked only on the
// calling thread; once it has answered yes, every thread that polls,
// the calling thread included, throws Interrupted, which the parallel loops
// carry out of their regions like any exception and the entry turns back
// into the host's interrupt after everything the call owns is released.
//
// A loop whose iterations each run a pass loop (the blocked fixed point)
// uses interruptible_for_dynamic_scratch: once the calling thread has run out
// of iterations it keeps asking the host while the rest of the team works,
// so an interrupt is seen within one pass wherever the long blocks run.
#pragma once

#include <omp.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <thread>

#include "common/parallel.hpp"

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

namespace detail {
// On the calling thread: asks the host, once, until it has said yes.
inline void ask_host(InterruptQuery query) {
  if (on_calling_thread && !interrupt_seen.load(std::memory_order_relaxed) && query())
    interrupt_seen.store(true, std::memory_order_relaxed);
}
}  // namespace detail

inline void poll_interrupt() {
  const InterruptQuery query = detail::interrupt_query;
  if (!query) return;
  detail::ask_host(query);
  if (detail::interrupt_seen.load(std::memory_order_relaxed)) throw Interrupted();
}

// parallel_for_dynamic_scratch (same team, schedule and chunk) whose calling
// thread, after its own iterations, asks the host every millisecond until
// the other threads have finished theirs; their pass loops poll and stop.
// Without an installed query it is parallel_for_dynamic_scratch.
template <class MakeScratch, class Body>
void interruptible_for_dynamic_scratch(int team, int chunk, std::int64_t n,
                                       MakeScratch&& make_scratch, Body&& body) {
  std::atomic<int> finished{0};
  parallel_region(team, [&](Region& region) {
    region.for_dynamic_scratch(n, chunk, make_scratch, body);
    finished.fetch_add(1, std::memory_order_acq_rel);
    const InterruptQuery query = detail::interrupt_query;
    if (!query || omp_get_thread_num() != 0) return;
    const int threads = omp_get_num_threads();
    while (finished.load(std::memory_order_acquire) < threads) {
      detail::ask_host(query);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  // An interrupt seen after the last pass still ends the call.
  poll_interrupt();
}

}  // namespace frame
