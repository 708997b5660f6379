#include "engine/scene/IMessageReceiver.hpp"

#include <memory>

#include "engine/scene/GameObject.hpp"

namespace engine {

void SendMessageToComponents(GameObject& object, std::string_view name) {
    // A snapshot: a receiver may add or destroy components while it answers.
    for (const std::shared_ptr<IMessageReceiver>& receiver : object.GetComponents<IMessageReceiver>()) {
        receiver->OnMessage(name);
    }
}

}  // namespace engine
