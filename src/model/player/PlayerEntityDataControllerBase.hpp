#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/GuidSource.hpp"
#include "model/config/EntityConfigVO.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/player/IPlayerEntityDataController.hpp"
#include "model/player/IPlayerEntityDataControllerBody.hpp"
#include "model/records/SavedListReader.hpp"
#include "model/records/ToJsonList.hpp"

namespace quarry {

/// The saved records of one entity kind in order of creation, with a lookup by runtime id.
/// Warning: lookups by runtime id see loaded records only after `Initialize`.
template <typename T>
class PlayerEntityDataControllerBase : public IPlayerEntityDataControllerBody, public IPlayerEntityDataController<T> {
public:
    void Initialize() override {
        _dict.clear();
        for (const std::shared_ptr<T>& record : _list) {
            // A runtime id saved twice keeps its first record in the lookup; the later one stays in the list.
            _dict.emplace(record->runtimeId, record);
        }
    }

    std::shared_ptr<T> AddData(const EntityConfigVO& configVO, const LevelNodeEntityData& entityData,
                               engine::GuidSource& guids) override {
        auto record = std::make_shared<T>();
        record->configId = configVO.configId;
        record->runtimeId = guids.NewGuid();
        record->level = entityData.level;
        record->nodeId = entityData.nodeId;
        _list.push_back(record);
        _dict.emplace(record->runtimeId, record);
        return record;
    }

    void ReplaceNodeId(std::string_view runtimeId, Vector2Int newNodeId) override {
        if (const std::shared_ptr<T> record = GetData(runtimeId)) {
            record->SetNodeId(newNodeId);
        }
    }

    void UpgradeData(std::string_view runtimeId, std::int32_t upgradeAmount) override {
        if (const std::shared_ptr<T> record = GetData(runtimeId)) {
            record->AddLevel(upgradeAmount);
        }
    }

    void RemoveData(std::string_view runtimeId) override {
        const auto found = _dict.find(runtimeId);
        if (found == _dict.end()) {
            return;
        }
        const std::shared_ptr<T> record = found->second;
        _dict.erase(found);
        _list.erase(std::find(_list.begin(), _list.end(), record));
    }

    /// Every record goes: a new empty list and lookup.
    virtual void ResetData() {
        _list.clear();
        _dict.clear();
    }

    [[nodiscard]] std::shared_ptr<T> GetData(Vector2Int nodeId) const override {
        const auto found = std::find_if(_list.begin(), _list.end(), [nodeId](const std::shared_ptr<T>& record) {
            return record->nodeId == nodeId;
        });
        return found == _list.end() ? nullptr : *found;
    }

    [[nodiscard]] std::shared_ptr<T> GetData(std::string_view runtimeId) const override {
        const auto found = _dict.find(runtimeId);
        return found == _dict.end() ? nullptr : found->second;
    }

    [[nodiscard]] std::vector<std::shared_ptr<T>> GetDataList() const override {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(_dict.size());
        for (const std::shared_ptr<T>& record : _list) {
            if (GetData(std::string_view(record->runtimeId)) == record) {
                records.push_back(record);
            }
        }
        return records;
    }

    [[nodiscard]] bool IsDataExist(std::string_view runtimeId) const { return GetData(runtimeId) != nullptr; }

    /// Writes "list" and "entity_type" (the kind, ignored when read back).
    void WriteSavedMembers(nlohmann::json& json) const {
        json["list"] = ToJsonList(_list);
        json["entity_type"] = static_cast<std::int32_t>(EntityType());
    }

    /// Reads "list" record by record; a missing or null list reads as empty.
    void ReadSavedMembers(const nlohmann::json& json, SavedListReader& lists) { lists.Read(json, "list", _list); }

protected:
    std::vector<std::shared_ptr<T>> _list;
    std::map<std::string, std::shared_ptr<T>, std::less<>> _dict;
};

/// {"list", "entity_type"}: what a kind without members of its own saves.
template <typename T>
void to_json(nlohmann::json& json, const PlayerEntityDataControllerBase<T>& controller) {
    controller.WriteSavedMembers(json);
}

template <typename T>
void ReadSaved(const nlohmann::json& json, PlayerEntityDataControllerBase<T>& controller, SavedListReader& lists) {
    controller.ReadSavedMembers(json, lists);
}

}  // namespace quarry
