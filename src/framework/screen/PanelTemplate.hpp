#pragma once

#include <memory>
#include <utility>

#include "engine/resources/Template.hpp"
#include "engine/scene/Object.hpp"

namespace quarry {

/// A loaded screen template as a signal value (signal values carry engine objects).
class PanelTemplate final : public engine::Object {
public:
    explicit PanelTemplate(std::shared_ptr<const engine::Template> source) : source(std::move(source)) {}

    [[nodiscard]] const engine::Template& Source() const { return *source; }

private:
    std::shared_ptr<const engine::Template> source;
};

}  // namespace quarry
