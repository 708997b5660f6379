#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/screen/IPanelVO.hpp"

namespace engine {
class GameObject;
}

namespace quarry {

/// An opened screen: the request that opened it and its scene object.
class IPanel : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::shared_ptr<IPanelVO>& vo() const = 0;
    virtual void SetVo(std::shared_ptr<IPanelVO> panelVO) = 0;
    [[nodiscard]] virtual engine::GameObject& gameObject() const = 0;
};

}  // namespace quarry
