#include "support/TempFolder.hpp"
