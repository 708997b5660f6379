#include "framework/mediation/MVCView.hpp"
#include "world/GridView.hpp"
