#include "world/GridView.hpp"
#include "gameplay/Mining.hpp"
#include "model/ModelFwd.hpp"
