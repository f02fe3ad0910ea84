#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/equip/UIEquipPromotePanelBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class ClientEvent;
class NewUIRichLabel;
class UIButton;
class UIEquipPropertyGrid;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UISprite;

// One resonance threshold mark of the engrave tab: its own sprite, the
// count in "Label" and the "Active" mark.
class UIEngraveActivePoint : public engine::MonoBehaviour {
public:
    void Awake() override;
    void SetData(const std::string& spriteName, const std::string& text, bool active);

private:
    UISprite* sprite_ = nullptr;
    UILabel* label_ = nullptr;
    engine::GameObject* activeMark_ = nullptr;
};

// The engrave tab of the promotion window: the selected slot's current
// engrave set beside the pending roll, the trigram backgrounds of its places,
// the slot's resonance with its three thresholds, the cost of a roll and the
// roll and save buttons. Rolls and saves change nothing here: their answers
// update the slot data and the window shows the tab again.
// Children: "PosLabel", "EquipSlot", "AttrBgs" (one sprite child per place),
// "Locked" with "Level", "Open" with the sides "Current" and "Pending" (each
// "Power", "Arrow", "Grid"), "CostSlot", "Cost" (rich label), "SaveGroup"
// with "SaveBtn" and "ReEngraveBtn" (its "Label"), "EngraveGroup/EngraveBtn",
// "FlyEffect" and "RuleBtn"; "Resonate" with "Name", "Color1", "Color2",
// "State", the marks "1" to "3", "TipsBtn", "Effect" and "UpEffect".
class UIEngravePanel : public UIEquipPromotePanelBase {
public:
    static constexpr float FlySeconds = 0.4f;
    static constexpr std::int32_t MarkCount = 3;
    static constexpr const char* PosSuffixKey = "equip_engrave_pos_suffix";
    static constexpr const char* OpenLevelKey = "equip_engrave_open_level";
    static constexpr const char* ResonateActiveKey = "equip_engrave_resonate_active";
    static constexpr const char* ResonateInactiveKey = "equip_engrave_resonate_inactive";
    static constexpr const char* FirstRollKey = "equip_engrave_first";
    static constexpr const char* RollAgainKey = "equip_engrave_again";
    static constexpr const char* StrongerLostKey = "equip_engrave_stronger_lost";
    static constexpr const char* ResonateLostKey = "equip_engrave_resonate_lost";
    static constexpr const char* PowerDropKey = "equip_engrave_power_drop";
    static constexpr const char* ResonateDropKey = "equip_engrave_resonate_drop";
    static constexpr const char* DefaultColor = "[ffffff]";
    static constexpr const char* PointSprite = "equip_engrave_point";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    // The fly effect toward the place that changed in the last roll; the
    // tab shows again when it lands.
    void PlayParticle(std::int32_t row) override;
    // The cost of one roll again, after the bag changed (`event`, null when
    // the window itself asks).
    void FlushCostItem(const ClientEvent* event = nullptr) override;

    void OnItemClick();
    void OnEngraveBtn();
    void OnReEngraveBtn();
    void ReEngrave();
    void OnSaveEngraveBtn();
    void OnEngraveTipsBtn();
    void OnIntroductionBtnClick();

    bool isPlaying = false;
    std::int32_t lastResonateLevel = 0;
    bool isResonateActive = false;
    const std::array<UIEngraveActivePoint*, MarkCount>& activePoints() const { return activePoints_; }

private:
    void StopPlaying();
    // The current set's resonance level of the selected slot, and its matches.
    std::int32_t RecordResonateLevel();
    engine::IEnumerator LandFly();

    UILabel* posLabel_ = nullptr;
    UIItemNormalScr* equipIcon_ = nullptr;
    std::vector<UISprite*> attrBgSprites_;
    engine::GameObject* openRoot_ = nullptr;
    engine::GameObject* lockedRoot_ = nullptr;
    UILabel* openLevelLabel_ = nullptr;
    engine::GameObject* currentRoot_ = nullptr;
    UIEquipPropertyGrid* currentGrid_ = nullptr;
    UILabel* currentPowerLabel_ = nullptr;
    UISprite* currentArrow_ = nullptr;
    engine::GameObject* pendingRoot_ = nullptr;
    UIEquipPropertyGrid* pendingGrid_ = nullptr;
    UILabel* pendingPowerLabel_ = nullptr;
    UISprite* pendingArrow_ = nullptr;
    UIItemNormalScr* costItem_ = nullptr;
    NewUIRichLabel* costLabel_ = nullptr;
    engine::GameObject* resonateRoot_ = nullptr;
    UILabel* resonateNameLabel_ = nullptr;
    std::vector<std::pair<UILabel*, std::string>> resonateColorLabels_;
    UILabel* resonateStateLabel_ = nullptr;
    std::array<UIEngraveActivePoint*, MarkCount> activePoints_{};
    engine::GameObject* saveGroup_ = nullptr;
    engine::GameObject* engraveGroup_ = nullptr;
    UILabel* reEngraveLabel_ = nullptr;
    UIButton* saveButton_ = nullptr;
    UIParticleController* resonateEffect_ = nullptr;
    UIParticleController* flyEffect_ = nullptr;
    UIParticleController* resonateUpEffect_ = nullptr;
};

}  // namespace zt
