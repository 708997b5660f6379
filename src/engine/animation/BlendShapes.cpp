/*
 * Keeps one weight per blend shape, from 0 to 100, and guards each access by index: a bad index is
 * logged, then a write does nothing and a read gives 0.
 */
#include "engine/animation/BlendShapes.hpp"

#include <algorithm>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

constexpr float kFullWeight = 100.0f;

}  // namespace

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
BlendShapes::BlendShapes(int count) : weights(static_cast<std::size_t>(std::max(count, 0)), 0.0f) {}

// Out-of-range weights are clamped without a log line: 130 is stored as 100.
void BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (HasShape(index)) {
        weights[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, kFullWeight);
    }
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    return HasShape(index) ? weights[static_cast<std::size_t>(index)] : 0.0f;
}

// Logs on failure, so it is no silent test.
bool BlendShapes::HasShape(int index) const {
    if (index >= 0 && index < BlendShapeCount()) {
        return true;
    }
    Log::Error("BlendShapes", (HasGameObject() ? GetGameObject().GetName() : std::string("(no object)")) +
                                  ": no blend shape " + std::to_string(index) + " (it has " +
                                  std::to_string(BlendShapeCount()) + ")");
    return false;
}

// Every weight returns to 0, even when "count" is missing and the number of shapes stays the same.
void BlendShapes::ReadFields(const TemplateFields& fields) {
    const int count = fields.ReadInt("count", BlendShapeCount());
    if (count < 0) {
        fields.Report("count", "is below 0; using 0");
    }
    weights.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
}

}  // namespace engine
