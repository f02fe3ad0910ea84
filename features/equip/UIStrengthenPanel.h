#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class ClientEvent;
class UIButton;
class UICenterOnChild;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UISprite;
class EquipItem;
class UIEffectTemplete;
class UIStrengthenLevel;
namespace pb {
class PBSlotStrengthen;
}

// The strengthen tab of the promotion window: the selected slot's levels as
// a row of level widgets with one centred, the ring of the centred level's
// roll against its full roll, the slot's totals, the centred level's range,
// value and cost, and the button that strengthens the next level or rolls the
// centred one again. The window adds it to the tab's object, routes events
// 62 (OnStrengthenFinish) and 63 (OnLvClick) to it and calls Show.
// Children: "EquipSlot", "CostSlot", "LevelView/Grid" (grid and centring),
// "LevelTemplate", "Ring", "StrengthenBtn" with "Label", "SlotName",
// "SlotLevel", "Values/Total", "Values/TotalRange", "Values/LevelName",
// "Values/LevelValue", "Values/LevelRange", "Cost/Silver", "Cost/Other",
// "Attr", "Extra", "RingEffect", "FullEffect", "ResonantEffect",
// "ResonantTip" with "Label", "ResonantBtn" with "Label", "RuleBtn",
// "StrengthenEffect" (the effect sequence each result plays a copy of).
class UIStrengthenPanel : public engine::MonoBehaviour {
public:
    static constexpr int StrengthenSound = 508010010;
    static constexpr float FillSpeed = 5.0f;
    static constexpr float RingRadius = 118.0f;
    static constexpr float TipLockSeconds = 2.0f;
    static constexpr int NumericalFamily = 2;
    static constexpr const char* GreySprite = "btn_grey";
    static constexpr const char* RingFullSprite = "strengthen_ring_full";
    static constexpr const char* RingSprite = "strengthen_ring";
    static constexpr const char* StrengthenKey = "strengthen_btn";
    static constexpr const char* ReStrengthenKey = "restrengthen_btn";
    static constexpr const char* LevelNameKey = "strengthen_level_name";
    static constexpr const char* SlotSuffixKey = "strengthen_slot_suffix";
    static constexpr const char* FullKey = "strengthen_level_full";
    static constexpr const char* ResonantTipKey = "strengthen_resonant_tip";
    static constexpr const char* LevelFormat = "+{0}";
    static constexpr const char* ValueFormat = "{0}%";
    static constexpr const char* CostPattern = "{0}/{1}";
    static constexpr const char* ShortCostPattern = "[ff0000]{0}[-]/{1}";
    static constexpr const char* NoCostText = "0";

    // Set by the promotion window: its refresh of the left row list.
    static std::function<void()> onStrengthenFinished;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Fresh();
    void OnStrengthenFinish(const ClientEvent& e);
    void OnLvClick(const ClientEvent& e);
    void OnCenter(engine::GameObject* go);
    void OnCenterFinished();
    void GridReposition();
    static int SortByLvID(engine::Transform* a, engine::Transform* b);
    void OnStrengthenClick();
    void OnItemClick();
    void OnClickResonantBtn();
    void OnIntroductionBtnClick();
    void OnCameraOnClick(engine::GameObject* go);
    void RefreshStrengthenProgress();

    // State the tests and the window read.
    const std::vector<UIStrengthenLevel*>& levelList() const { return levelList_; }
    UIStrengthenLevel* CenteredLevel() const;
    bool newLevelRequest = true;
    float finishDelay = 1.0f;
    float lastAddValue = 0;
    int savedResonantLevel = 0;
    bool resonantTipLocked = false;
    const std::vector<UIEffectTemplete*>& effectPool() const { return effectPool_; }

private:
    void ChangeBtnText(float value);
    void ShowStrengthenAttr(const pb::PBSlotStrengthen* data);
    void ShowSelectStrengthenAttr(const pb::PBSlotStrengthen* data);
    void ShowCostInfo(int level);
    void ShowSelectedLvName(int level);
    void FreshInner();
    void PlayStrengthenProgressEffect(float fill);
    void SetButtonActive(bool active);
    void ShowSlotLevel(int level);
    void FillEquipSlot(const EquipItem& row);
    void SubscribeCameraClick(bool on);
    void PlayEffect();
    UIEffectTemplete* GetEffectInstance();
    void RecycleEffectInstance(UIEffectTemplete* instance);
    engine::IEnumerator StrengthFinish();
    const pb::PBSlotStrengthen* SelectedStrengthen() const;

    UIItemNormalScr* equipSlot_ = nullptr;
    UIItemNormalScr* costSlot_ = nullptr;
    UIGrid* grid_ = nullptr;
    UICenterOnChild* center_ = nullptr;
    UISprite* ring_ = nullptr;
    UIButton* button_ = nullptr;
    UILabel* buttonLabel_ = nullptr;
    UILabel* slotName_ = nullptr;
    UILabel* slotLevel_ = nullptr;
    UILabel* total_ = nullptr;
    UILabel* totalRange_ = nullptr;
    UILabel* levelName_ = nullptr;
    UILabel* levelValue_ = nullptr;
    UILabel* levelRange_ = nullptr;
    UILabel* silverCost_ = nullptr;
    UILabel* otherCost_ = nullptr;
    engine::GameObject* attr_ = nullptr;
    engine::GameObject* extra_ = nullptr;
    UIParticleController* ringEffect_ = nullptr;
    UIParticleController* fullEffect_ = nullptr;
    UIParticleController* resonantEffect_ = nullptr;
    UIStrengthenLevel* template_ = nullptr;
    engine::GameObject* resonantTip_ = nullptr;
    UILabel* resonantTipLabel_ = nullptr;
    std::vector<UIStrengthenLevel*> levelList_;
    UIStrengthenLevel* clickedLevel_ = nullptr;
    UIEffectTemplete* effectTemplate_ = nullptr;
    std::vector<UIEffectTemplete*> effectPool_;
    bool cameraSubscribed_ = false;
};

}  // namespace zt
