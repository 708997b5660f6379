#include "screens/HudView.hpp"
