/*
 * Checks that blend shape weights are kept within 0 to 100 and that an index outside the
 * component's shapes is logged and otherwise ignored.
 */
#include "engine/animation/BlendShapes.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

struct WeightCase {
    float written;
    float stored;
};

class BlendShapesTest : public testing::Test {
protected:
    engine::Engine engine;
    engine::CaptureLogSink log;
    // Made with 2 shapes, so 0 and 1 are the valid indices. Its initializer uses engine, so it
    // must stay declared after it.
    std::shared_ptr<engine::BlendShapes> pipeHole =
        engine.GetScene().CreateGameObject("PipeHole")->AddComponent<engine::BlendShapes>(2);
};

TEST_F(BlendShapesTest, AWeightIsStoredPerShapeWithinZeroToAHundred) {
    const WeightCase cases[] = {{0.0f, 0.0f}, {42.5f, 42.5f}, {100.0f, 100.0f}, {130.0f, 100.0f}, {-5.0f, 0.0f}};
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.written);
        pipeHole->SetBlendShapeWeight(1, c.written);

        EXPECT_FLOAT_EQ(pipeHole->GetBlendShapeWeight(1), c.stored);
        // Shape 0 is never written, so a value here would mean that a write reached the wrong
        // shape.
        EXPECT_FLOAT_EQ(pipeHole->GetBlendShapeWeight(0), 0.0f);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BlendShapesTest, AShapeTheMeshDoesNotHaveIsOneLineAndChangesNothing) {
    // The nearest invalid index on each side of the valid range 0 to 1.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        // Makes the count of one below cover this index's write alone.
        log.Clear();

        pipeHole->SetBlendShapeWeight(index, 50.0f);

        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_FLOAT_EQ(pipeHole->GetBlendShapeWeight(index), 0.0f);
        EXPECT_FLOAT_EQ(pipeHole->GetBlendShapeWeight(0), 0.0f);
        EXPECT_FLOAT_EQ(pipeHole->GetBlendShapeWeight(1), 0.0f);
    }
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "BlendShapes => PipeHole: no blend shape 2 (it has 2)"));
}

}  // namespace
