#pragma once
// The heap allocations of a benchmark program: linking AllocationCounter.cpp
// replaces the global operator new and delete so that every allocation of the
// program is counted.

namespace Bench {

// The allocations made so far by the whole program.
long long AllocationCount();

} // namespace Bench
