#pragma once

#include "toolkit/Runtime.hpp"

namespace toolkit {

/// Owns a fresh Runtime and makes it current for its lifetime; the one it replaced is current again afterwards.
/// The game makes one for the whole run, each test fixture one of its own.
class ScopedRuntime {
public:
    ScopedRuntime();
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;
    ~ScopedRuntime();

    [[nodiscard]] Runtime& Get() { return runtime; }

private:
    Runtime runtime;
    Runtime* previous;
};

}  // namespace toolkit
