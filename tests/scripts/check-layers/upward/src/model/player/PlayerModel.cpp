#include "model/player/PlayerModel.hpp"
#include "world/GridView.hpp"
