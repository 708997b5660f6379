#include "gameplay/Mining.hpp"
