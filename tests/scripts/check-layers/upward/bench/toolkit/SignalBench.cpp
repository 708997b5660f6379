#include "AllocationCounter.hpp"
#include "framework/context/MVCContext.hpp"
