// The benchmarks' entry: the context header of every run says which
// instruction set the build targets, how many doubles one vector holds, and
// which exp/log the frame's array functions use, so that timings from
// different machines and builds are never compared blind.
#include <string>

#include <benchmark/benchmark.h>

#include "common/simd.hpp"
#include "common/vector_math.hpp"

int main(int argc, char** argv) {
  benchmark::AddCustomContext("vector_isa", frame::kVectorIsa);
  benchmark::AddCustomContext("vector_width_doubles", std::to_string(frame::kWidth));
  benchmark::AddCustomContext("vector_math", frame::vector_math_name());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
