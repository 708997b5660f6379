#pragma once

#include <optional>

#include "engine/camera/Ray.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Display;
class TemplateFields;

/// An orthographic camera. It stands at its object's world position and looks along the object's forward axis
/// (its rotation's +z), with the rotation's +y up on screen; the object's scale plays no part. It shows a view
/// `OrthographicSize` world units from its centre to the top and bottom edges and that times `Aspect` to the
/// left and right ones, onto the display's pixels. The same projection serves picking, world-anchored user
/// interface and drawing.
/// Screen points are pixels with the origin at the lower left corner of the display and y going up.
class Camera final : public Component {
public:
    // --- View ---
    /// Half the height of the view, in world units.
    [[nodiscard]] float OrthographicSize() const { return orthographicSize; }
    /// A size that is not above 0 is refused with a warning.
    void SetOrthographicSize(float size);
    /// Width over height of the view: the display's unless set.
    [[nodiscard]] float Aspect() const;
    /// An aspect that is not above 0 is refused with a warning.
    void SetAspect(float widthOverHeight);
    /// Follows the display's aspect again.
    void ResetAspect() { aspect.reset(); }
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    /// Whether the camera may be the display's main camera (true unless set).
    [[nodiscard]] bool IsMain() const { return isMain; }
    void SetMain(bool main) { isMain = main; }

    // --- Points ---
    /// x and y in screen pixels; z is how far in front of the camera the point lies, in world units.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The ray through the screen point: from the camera's plane, along the view.
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const;

    /// Fields "orthographicSize", "aspect" (none: the display's), "main".
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Display& GetDisplay() const;
    [[nodiscard]] Vector2 HalfExtent() const;

    float orthographicSize = 5.0f;
    std::optional<float> aspect;
    bool isMain = true;
};

}  // namespace engine
