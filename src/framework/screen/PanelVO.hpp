/*
 * Holds the fields of one panel request as plain values, without checking or combining them.
 * Setters take their argument by value and move it in, and the getters for name, key and parameter
 * return references into the record, so these show later changes and end with it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "framework/screen/IPanelVO.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

/// A callback without arguments or result.
using PanelCallback = std::function<void()>;

/// The framework's panel request. Defaults: layer 0, closes the same panels and the whole layer, keeps history.
class PanelVO : public IPanelVO {
public:
    [[nodiscard]] const std::optional<std::string>& Name() const override { return name; }
    void SetName(std::optional<std::string> newName) override { name = std::move(newName); }
    [[nodiscard]] int LayerIndex() const override { return layerIndex; }
    void SetLayerIndex(int index) override { layerIndex = index; }
    [[nodiscard]] bool RemoveAll() const override { return removeAll; }
    void SetRemoveAll(bool remove) override { removeAll = remove; }
    [[nodiscard]] bool NotCancellable() const override { return notCancellable; }
    void SetNotCancellable(bool value) override { notCancellable = value; }
    [[nodiscard]] bool RemoveLayer() const override { return removeLayer; }
    void SetRemoveLayer(bool remove) override { removeLayer = remove; }
    [[nodiscard]] bool RemoveSamePanels() const override { return removeSamePanels; }
    void SetRemoveSamePanels(bool remove) override { removeSamePanels = remove; }
    [[nodiscard]] bool IgnoreHistory() const override { return ignoreHistory; }
    void SetIgnoreHistory(bool ignore) override { ignoreHistory = ignore; }
    [[nodiscard]] const std::optional<std::string>& Key() const override { return key; }
    void SetKey(std::optional<std::string> newKey) override { key = std::move(newKey); }
    [[nodiscard]] const toolkit::Value& Params() const override { return params; }
    void SetParams(toolkit::Value newParams) override { params = std::move(newParams); }

    /// Kept for the panel's own use; the screen system never calls it.
    PanelCallback OnCancel;

private:
    std::optional<std::string> name;
    int layerIndex = 0;
    bool removeAll = false;
    bool notCancellable = false;
    // On by default, so a request that changes nothing replaces what is open on its layer.
    bool removeLayer = true;
    // Makes a difference only once removeLayer is off, since closing the whole layer includes the
    // panels of the same key.
    bool removeSamePanels = true;
    bool ignoreHistory = false;
    // Absent until set; the template path is then just "Screens/".
    std::optional<std::string> key;
    // Starts empty, which a typed screen view reads as a default-constructed parameter.
    toolkit::Value params;
};

}  // namespace quarry
