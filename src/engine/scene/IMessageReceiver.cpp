#include "engine/scene/IMessageReceiver.hpp"

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

using Receivers = std::vector<std::shared_ptr<IMessageReceiver>>;

/// The receivers of every send under way, the outermost first. Reused, so that messages sent every frame
/// (animation events) allocate nothing once it has grown.
Receivers& SendsUnderWay() {
    static Receivers receivers;
    return receivers;
}

/// Takes one send's receivers off the end again, also when a receiver throws.
class SnapshotScope {
public:
    explicit SnapshotScope(Receivers& receivers) : receivers(receivers), begin(receivers.size()) {}
    ~SnapshotScope() { receivers.erase(receivers.begin() + static_cast<std::ptrdiff_t>(begin), receivers.end()); }
    SnapshotScope(const SnapshotScope&) = delete;
    SnapshotScope& operator=(const SnapshotScope&) = delete;

    [[nodiscard]] std::size_t Begin() const { return begin; }

private:
    Receivers& receivers;
    std::size_t begin;
};

}  // namespace

void SendMessageToComponents(GameObject& object, std::string_view name) {
    // A snapshot: a receiver may add or destroy components while it answers, or send a message of its own, whose
    // snapshot goes after this one.
    Receivers& receivers = SendsUnderWay();
    const SnapshotScope scope(receivers);
    object.AppendComponents(receivers);
    const std::size_t end = receivers.size();
    for (std::size_t i = scope.Begin(); i < end; ++i) {
        const std::shared_ptr<IMessageReceiver> receiver = receivers[i];  // a nested send may move the vector
        receiver->OnMessage(name);
    }
}

}  // namespace engine
