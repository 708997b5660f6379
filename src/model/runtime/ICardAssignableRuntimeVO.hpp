#pragma once

#include <string>

#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

/// A grid entity that can carry a manager card: a station or the forge.
class ICardAssignableRuntimeVO : public virtual IEntityRuntimeVO {
public:
    /// Empty while it carries none.
    [[nodiscard]] virtual const std::string& CardConfigId() const = 0;
    virtual void SetCardConfigId(std::string cardConfigId) = 0;
};

}  // namespace quarry
