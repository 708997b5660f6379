/*
 * Gives the bridge interface a concrete type to instantiate, adding no behaviour.
 */
#pragma once

#include "toolkit/ICrossContextBridge.hpp"

namespace toolkit {

class CrossContextBridge final : public ICrossContextBridge {};

}  // namespace toolkit
