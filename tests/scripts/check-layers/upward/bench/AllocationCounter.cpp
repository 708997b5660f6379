#include "toolkit/Signal.hpp"
