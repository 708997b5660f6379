#include "analytics/MineEventCommand.hpp"
#include "model/ModelFwd.hpp"
