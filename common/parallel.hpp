// Parallel loops over one index 0..n-1, each with its serial fallback: when
// the runtime starts no team (OMP_THREAD_LIMIT=1, nested regions) the same
// loop runs on the calling thread in index order.
//
// - parallel_for_static: the runtime's default team, schedule(static).
// - parallel_for_dynamic_scratch: a requested team, schedule(dynamic, chunk).
// - parallel_region + Region::for_dynamic_scratch: one region on a requested
//   team holding several dynamic loops with no barrier between them;
//   parallel_region on the default team + Region::for_static: static loops
//   that end with a barrier, so a later loop of the region may read what an
//   earlier one wrote.
//
// The *_scratch forms give every thread one scratch object, made by
// make_scratch() on the heap the first time the thread takes an iteration
// and reused for every later one.
//
// No exception leaves a region: the first one is kept, the remaining
// iterations are skipped, and it is rethrown on the calling thread after the
// join.
//
// A loop too small to pay for a fork and join says so with a LoopWork (the
// last argument): below its kind's threshold (kSerialBelow, measured) the
// loop runs on the calling thread in index order, without a team. Results
// are the same either way, since no value depends on the team.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include <omp.h>

namespace frame {

class ErrorSlot {
 public:
  void capture() noexcept {
    bool expected = false;
    if (failed_.compare_exchange_strong(expected, true))
      error_ = std::current_exception();
  }
  bool failed() const noexcept { return failed_.load(std::memory_order_relaxed); }
  void rethrow() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::atomic<bool> failed_{false};
  std::exception_ptr error_;
};

// The work of one loop, in the units of its kind, and whether it pays for a
// team. Measured on the 15-core AVX2 machine with the plain fixed point
// (one region of two static loops a pass, about 3.4 ns a cell serially):
// forking the default team costs about 9 us a pass with spinning idle
// threads, 140 us with sleeping ones (OMP_WAIT_POLICY=passive), and
// milliseconds when other work holds the cores; serial and team break even
// at about 4000 cells (spinning) and 40000 cells (sleeping). The thresholds
// put the switch at about 30 us of serial work, where a team still gains
// little on an idle machine and loses much on a busy one.
enum class LoopKind {
  streaming,       // units: doubles read or written by simple arithmetic (~0.45 ns each)
  transcendental,  // units: exp or log evaluations (~4 ns each with their arithmetic)
};

// The fewest units for which a loop of each kind forks a team.
inline constexpr std::int64_t kSerialBelow[] = {
    /* streaming      */ 65536,
    /* transcendental */ 8192,
};

struct LoopWork {
  LoopKind kind;
  std::int64_t units;
  constexpr bool forks() const noexcept {
    return units >= kSerialBelow[static_cast<int>(kind)];
  }
};

namespace detail {
// Loops that state no work always fork.
inline constexpr LoopWork kAlwaysFork{LoopKind::streaming, INT64_MAX};

struct NoScratch {};
inline NoScratch make_no_scratch() { return {}; }

// One iteration with lazily made per-thread scratch.
template <class Scratch, class Make, class Body>
inline void guarded_iteration(ErrorSlot& slot, std::optional<Scratch>& scratch,
                              Make& make_scratch, Body& body, std::int64_t i) {
  if (slot.failed()) return;
  try {
    if (!scratch) scratch.emplace(make_scratch());
    body(*scratch, i);
  } catch (...) {
    slot.capture();
  }
}
}  // namespace detail

template <class MakeScratch, class Body>
void parallel_for_static_scratch(std::int64_t n, MakeScratch&& make_scratch, Body&& body,
                                 LoopWork work = detail::kAlwaysFork) {
  using Scratch = decltype(make_scratch());
  if (!work.forks()) {
    std::optional<Scratch> scratch;
    for (std::int64_t i = 0; i < n; ++i) {
      if (!scratch) scratch.emplace(make_scratch());
      body(*scratch, i);
    }
    return;
  }
  ErrorSlot slot;
#pragma omp parallel
  {
    std::optional<Scratch> scratch;
#pragma omp for schedule(static)
    for (std::int64_t i = 0; i < n; ++i)
      detail::guarded_iteration(slot, scratch, make_scratch, body, i);
  }
  slot.rethrow();
}

template <class Body>
void parallel_for_static(std::int64_t n, Body&& body, LoopWork work = detail::kAlwaysFork) {
  parallel_for_static_scratch(
      n, detail::make_no_scratch, [&](detail::NoScratch&, std::int64_t i) { body(i); }, work);
}

// A region on a requested team; f(region) runs on every thread of the team
// and may hold several Region::for_dynamic loops.
class Region {
 public:
  // serial: the region runs on the calling thread alone, without a team,
  // and its loops are plain loops in index order.
  Region(ErrorSlot& slot, bool serial) : slot_(slot), serial_(serial) {}

  // A dynamic loop with no barrier at its end (orphaned worksharing loop).
  template <class MakeScratch, class Body>
  void for_dynamic_scratch(std::int64_t n, int chunk, MakeScratch&& make_scratch,
                           Body&& body) {
    using Scratch = decltype(make_scratch());
    std::optional<Scratch> scratch;
    if (serial_) {
      for (std::int64_t i = 0; i < n; ++i)
        detail::guarded_iteration(slot_, scratch, make_scratch, body, i);
      return;
    }
#pragma omp for schedule(dynamic, chunk) nowait
    for (std::int64_t i = 0; i < n; ++i)
      detail::guarded_iteration(slot_, scratch, make_scratch, body, i);
  }

  // A static loop that ends with a barrier: the next loop of the region may
  // read what this one wrote.
  template <class MakeScratch, class Body>
  void for_static_scratch(std::int64_t n, MakeScratch&& make_scratch, Body&& body) {
    using Scratch = decltype(make_scratch());
    std::optional<Scratch> scratch;
    if (serial_) {
      for (std::int64_t i = 0; i < n; ++i)
        detail::guarded_iteration(slot_, scratch, make_scratch, body, i);
      return;
    }
#pragma omp for schedule(static)
    for (std::int64_t i = 0; i < n; ++i)
      detail::guarded_iteration(slot_, scratch, make_scratch, body, i);
  }

  template <class Body>
  void for_static(std::int64_t n, Body&& body) {
    for_static_scratch(n, detail::make_no_scratch,
                       [&](detail::NoScratch&, std::int64_t i) { body(i); });
  }

 private:
  ErrorSlot& slot_;
  bool serial_;
};

namespace detail {
// f(region) on every thread of a team of `team` threads, or of the runtime's
// default team when team is kDefaultTeam.
inline constexpr int kDefaultTeam = 0;

template <class F>
void run_region(int team, F& f, LoopWork work) {
  ErrorSlot slot;
  if (!work.forks()) {
    Region region(slot, true);
    f(region);
    slot.rethrow();
    return;
  }
#pragma omp parallel num_threads(team == kDefaultTeam ? omp_get_max_threads() : team)
  {
    Region region(slot, false);
    try {
      f(region);
    } catch (...) {
      slot.capture();
    }
  }
  slot.rethrow();
}
}  // namespace detail

// A region on a requested team; f(region) runs on every thread of the team
// and may hold several Region loops.
template <class F>
void parallel_region(int team, F&& f, LoopWork work = detail::kAlwaysFork) {
  detail::run_region(team, f, work);
}

// A region on the runtime's default team.
template <class F>
void parallel_region(F&& f, LoopWork work = detail::kAlwaysFork) {
  detail::run_region(detail::kDefaultTeam, f, work);
}

template <class MakeScratch, class Body>
void parallel_for_dynamic_scratch(int team, int chunk, std::int64_t n,
                                  MakeScratch&& make_scratch, Body&& body,
                                  LoopWork work = detail::kAlwaysFork) {
  parallel_region(
      team, [&](Region& region) { region.for_dynamic_scratch(n, chunk, make_scratch, body); },
      work);
}

}  // namespace frame
