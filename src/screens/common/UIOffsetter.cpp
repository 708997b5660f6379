/*
 * Looks up the image once in Awake and shifts its texture offset in each Update; an object without
 * an image is left alone.
 */
#include "screens/common/UIOffsetter.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace quarry {

void UIOffsetter::Awake() {
    _img = GetGameObject().GetComponent<engine::Image>();
}

void UIOffsetter::Update() {
    if (!_img) {
        return;
    }
    const float seconds = GetGameObject().GetScene().GetEngine().GetClock().DeltaTime();
    const engine::Vector2 offset = _img->MainTextureOffset();
    // At speed 0.5, a frame of 0.02 s lowers y by 0.01.
    _img->SetMainTextureOffset({offset.x, offset.y - speed * seconds});
}

void UIOffsetter::ReadFields(const engine::TemplateFields& fields) {
    speed = fields.ReadFloat("speed", speed);
}

}  // namespace quarry
