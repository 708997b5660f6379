#include "analytics/MineEventCommand.hpp"
#include "screens/HudView.hpp"
