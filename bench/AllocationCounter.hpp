#pragma once

#include <cstdint>

/// Heap allocations made through operator new since the program started (all threads).
[[nodiscard]] std::uint64_t AllocationCount();
