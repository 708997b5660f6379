/*
 * Checks how a named message is delivered to the components of one object. Receivers write what
 * they hear to a shared journal, so its order is the order of delivery, and an optional callback
 * lets a test react in the middle of a send. Delivery happens inside the call: apart from the
 * lifetime test, no frame is run. The cases cover who is reached, nested sends, and a receiver
 * that throws.
 */
#include "engine/scene/IMessageReceiver.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

class Receiver final : public engine::Component, public engine::IMessageReceiver {
public:
    Receiver(std::string label, std::shared_ptr<Journal> journal)
        : label(std::move(label)), journal(std::move(journal)) {}
    void OnMessage(std::string_view name) override {
        // Written before the callback runs, so a nested send or an exception comes after this
        // receiver's own entry.
        journal->push_back(label + "." + std::string(name));
        // Calling an empty std::function throws, so receivers without a callback skip it.
        if (onMessage) {
            onMessage(name);
        }
    }

    std::function<void(std::string_view)> onMessage;

private:
    std::string label;
    std::shared_ptr<Journal> journal;
};

// A component without the receiver interface, which a send has to pass over.
class Silent final : public engine::Component {};

class SendMessageTest : public testing::Test {
protected:
    engine::Engine engine;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<engine::GameObject> object = engine.GetScene().CreateGameObject("Panel");
};

TEST_F(SendMessageTest, ReachesEveryReceiverOfTheObjectInOrderAndNothingElse) {
    object->AddComponent<Receiver>("first", journal);
    object->AddComponent<Silent>();
    const auto leaving = object->AddComponent<Receiver>("leaving", journal);
    object->AddComponent<Receiver>("second", journal);
    object->CreateChild("Child")->AddComponent<Receiver>("child", journal);
    // No frame runs before the send, and the test still holds a pointer to this receiver. It must
    // be skipped because it was destroyed, not because its memory is gone.
    engine.GetScene().Destroy(*leaving);

    engine::SendMessageToComponents(*object, "CastParams");

    // Neither the destroyed receiver nor the one on the child object appears: a message stays on
    // the object it was sent to.
    EXPECT_THAT(*journal, ElementsAre("first.CastParams", "second.CastParams"));
}

TEST_F(SendMessageTest, AnObjectWithoutReceiversIsNoError) {
    object->AddComponent<Silent>();

    engine::SendMessageToComponents(*object, "CastParams");

    EXPECT_THAT(*journal, IsEmpty());
}

TEST_F(SendMessageTest, AReceiverMaySendAMessageOfItsOwnBeforeTheOthersHearTheFirst) {
    const auto other = engine.GetScene().CreateGameObject("Chest");
    other->AddComponent<Receiver>("chest", journal);
    // Capturing by reference works because the callback runs only during the send below, while
    // other is still in scope.
    object->AddComponent<Receiver>("first", journal)->onMessage = [&](std::string_view) {
        engine::SendMessageToComponents(*other, "PlayOpeningVFX");
    };
    object->AddComponent<Receiver>("second", journal);

    engine::SendMessageToComponents(*object, "RewardAnimationCompleted");

    // The chest's entry stands between the two others: the inner send finishes before the outer
    // one moves on to its next receiver.
    EXPECT_THAT(*journal, ElementsAre("first.RewardAnimationCompleted", "chest.PlayOpeningVFX",
                                      "second.RewardAnimationCompleted"));
}

TEST_F(SendMessageTest, AReceiverThatThrowsIsNotKeptAliveByTheSend) {
    auto thrower = object->AddComponent<Receiver>("thrower", journal);
    thrower->onMessage = [](std::string_view) { throw std::runtime_error("broken"); };
    // Observes the receiver without keeping it alive.
    const std::weak_ptr<Receiver> watched = thrower;

    // The exception passes through the send to its caller, so the send ends early and must still
    // let go of any reference it holds.
    EXPECT_THROW(engine::SendMessageToComponents(*object, "Break"), std::runtime_error);
    engine.GetScene().Destroy(*thrower);
    engine.RunFrame(1.0f / 60.0f);
    // Gives up the test's own pointer last. With the component destroyed and a frame run, a
    // reference still held by the send would keep watched from expiring.
    thrower.reset();

    EXPECT_TRUE(watched.expired());
}

}  // namespace
