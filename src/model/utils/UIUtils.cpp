/*
 * Sets alpha through a local colour, so nothing changes until `SetColor` writes it back.
 */
#include "model/utils/UIUtils.hpp"

#include "engine/ui/Graphic.hpp"

namespace quarry {

void UIUtils::SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace quarry
