#include "world/GridView.hpp"
