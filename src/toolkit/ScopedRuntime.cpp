/*
 * Scopes nest like a stack: destroy them in reverse order, since each puts back the pointer it
 * saved.
 */
#include "toolkit/ScopedRuntime.hpp"

namespace toolkit {

ScopedRuntime::ScopedRuntime() : previous(Runtime::CurrentSlot()) {
    Runtime::CurrentSlot() = &runtime;
}

ScopedRuntime::~ScopedRuntime() {
    Runtime::CurrentSlot() = previous;
}

}  // namespace toolkit
