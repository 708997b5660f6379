#pragma once

#include <cstdint>

/// Heap allocations made through operator new in any form (plain or array, throwing or nothrow, aligned or not)
/// since the program started (all threads).
[[nodiscard]] std::uint64_t AllocationCount();
