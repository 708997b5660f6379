#include "analytics/MineEventCommand.hpp"
