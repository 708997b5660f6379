#include "AllocationCounter.hpp"

#include <new>
