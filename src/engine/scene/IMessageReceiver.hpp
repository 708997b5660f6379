#pragma once

#include <string_view>

namespace engine {

class GameObject;

/// A component that answers named calls sent to its object (`SendMessageToComponents`).
/// Not an `Object`: a component class derives from it beside `Component`, which already brings the one root.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual void OnMessage(std::string_view name) = 0;
};

/// Calls `OnMessage(name)` on every component of the object (not of its children) that is a receiver, in
/// component order, skipping those marked for destruction; an object without receivers is no error.
void SendMessageToComponents(GameObject& object, std::string_view name);

}  // namespace engine
