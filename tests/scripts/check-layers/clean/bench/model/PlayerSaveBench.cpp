#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "engine/storage/SaveStore.hpp"
#include "model/player/PlayerModel.hpp"
