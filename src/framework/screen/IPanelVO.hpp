#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// A request for one panel of the screen system: which template (`Key`), on which layer, and what to close first.
class IPanelVO : public virtual engine::Object {
public:
    [[nodiscard]] virtual const std::optional<std::string>& Name() const = 0;
    virtual void SetName(std::optional<std::string> name) = 0;
    [[nodiscard]] virtual int LayerIndex() const = 0;
    virtual void SetLayerIndex(int layerIndex) = 0;
    /// Close every open panel first.
    [[nodiscard]] virtual bool RemoveAll() const = 0;
    virtual void SetRemoveAll(bool removeAll) = 0;
    [[nodiscard]] virtual bool NotCancellable() const = 0;
    virtual void SetNotCancellable(bool notCancellable) = 0;
    /// Close every panel of the target layer first.
    [[nodiscard]] virtual bool RemoveLayer() const = 0;
    virtual void SetRemoveLayer(bool removeLayer) = 0;
    /// Close the panels of the same key on the target layer first.
    [[nodiscard]] virtual bool RemoveSamePanels() const = 0;
    virtual void SetRemoveSamePanels(bool removeSamePanels) = 0;
    /// Keep the panel out of the screen history.
    [[nodiscard]] virtual bool IgnoreHistory() const = 0;
    virtual void SetIgnoreHistory(bool ignoreHistory) = 0;
    /// The screen's template is the resource "Screens/" + Key.
    [[nodiscard]] virtual const std::optional<std::string>& Key() const = 0;
    virtual void SetKey(std::optional<std::string> key) = 0;
    /// The typed screen's parameter; empty when there is none.
    [[nodiscard]] virtual const toolkit::Value& Params() const = 0;
    virtual void SetParams(toolkit::Value params) = 0;
};

}  // namespace quarry
