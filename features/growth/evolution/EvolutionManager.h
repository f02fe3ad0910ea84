#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "config/ConfEvolutionConfig.h"
#include "core/SingleManager.h"

namespace zt {

class ClientEvent;

// The become-stronger guide's model: its configuration, the progress values
// the server sends (3077), the player's level band, fighting-power grade,
// item tags and progress, the group and item orders the window lists, the
// functions pushed to the HUD entry, and the guide opened once in the city
// after a death in a dungeon.
//   auto* guide = SingleBase<EvolutionManager>::GetInstance();
//   std::string icon = guide->GetEvolutionScore(guide->currentPower(), band->target_power());
class EvolutionManager : public SingleBase<EvolutionManager> {
public:
    static constexpr const char* ConfigName = "ConfEvolutionConfig";
    static constexpr int EventAddFunction = 119;
    static constexpr int EventRemoveFunction = 120;
    static constexpr int EventFunctionPushChange = 121;
    static constexpr int EventSelectGroup = 3100;
    static constexpr int EventDataUpdate = 3101;
    // The open function that runs the guide.
    static constexpr int GuideFunctionId = 1;
    static constexpr int DungeonSceneType = 3;
    static constexpr int CitySceneType = 1;

    void Init() override;
    void RegisterEvent();
    void Clear() override;

    // The values of a 3077 answer, from the entity handler; raises 3101.
    void SetEvolutionData(std::vector<std::int32_t> values);
    void SetEvolutionData(const google::protobuf::RepeatedField<std::int32_t>& values) {
        SetEvolutionData(std::vector<std::int32_t>(values.begin(), values.end()));
    }
    // 0 without data or outside the list.
    std::int32_t GetEvolutionDataByType(int type) const;
    const std::optional<std::vector<std::int32_t>>& evolutionData() const { return evolutionData_; }

    // The player's fighting power and level; 0 without the player.
    static std::int32_t currentPower();
    static std::int32_t currentLv();

    // The configured groups in the window's order; empty without configuration.
    std::vector<const ConfEvolutionGroup*> evolutionGroup() const;
    const ConfEvolutionGroup* GetEvolutionGroupById(int id) const;
    // The group's items in the window's order; empty when the group is missing.
    std::vector<const ConfEvolutionItem*> GetEvolutionItemById(int groupId) const;

    // The level band of the player's level, or null.
    const ConfEvolutionLevel* GetEvolutionLevel() const;
    const ConfEvolutionScore* GetEvolutionScore(float ratio) const;
    // The grade icon of power against the target; empty when no grade applies.
    std::string GetEvolutionScore(std::int32_t power, std::int32_t targetPower) const;
    const ConfEvolutionTag* GetEvolutionTag(float progress) const;
    // The tag text of the item's progress; empty when no tag applies.
    std::string GetEvolutionTag(std::int32_t evolutionId) const;
    // The received value over the target value of the player's level; not clamped.
    float GetEvolutionProgress(std::int32_t evolutionId) const;
    const ConfEvolutionTarget* GetEvolutionTargetById(std::int32_t evolutionId) const;
    static const ConfEvolutionTargetItem* GetEvolutionTargetItem(const ConfEvolutionTarget* target);

    bool get_pushState() const { return pushState_; }
    void set_pushState(bool value) { pushState_ = value; }
    bool get_popEvolution() const { return popEvolution_; }
    void set_popEvolution(bool value) { popEvolution_ = value; }
    const std::vector<std::int32_t>& pushFunctionIds() const { return pushFunctionIds_; }

    void OnAddFunctionItemEvent(const ClientEvent& event);
    void OnRemoveFunctionItemEvent(const ClientEvent& event);
    void OnLoadSceneFinished(const ClientEvent& event);

    const ConfEvolutionConfig* evolutionConfig = nullptr;

private:
    std::optional<std::vector<std::int32_t>> evolutionData_;
    bool pushState_ = false;
    std::vector<std::int32_t> pushFunctionIds_{1};
    bool popEvolution_ = false;
};

}  // namespace zt
