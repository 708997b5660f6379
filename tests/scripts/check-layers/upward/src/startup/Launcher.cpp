#include "app/Application.hpp"
