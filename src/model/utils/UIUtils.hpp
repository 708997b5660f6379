#pragma once

namespace engine {
class Graphic;
}

namespace quarry {

/// User-interface helpers.
class UIUtils {
public:
    /// Replaces the alpha of the graphic's colour, keeping its red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha);
};

}  // namespace quarry
