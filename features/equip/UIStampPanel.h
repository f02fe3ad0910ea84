#pragma once

#include <cstdint>

#include "features/items/PackItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

class NewUIRichLabel;
class UIButton;
class UIEquipPropertyGrid;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UISprite;

// The stamp view of the selected piece: its name and slot, the first-stamp
// group for a piece never stamped, else the re-stamp group with the cost, the
// committed attributes beside a rolled result waiting to be saved, each with
// its grade badge, and the attribute counts. Children, under "Content":
// "Name", "EquipSlot", "CostSlot", "Cost" (rich label), "Count", "First"
// with "Btn" and "Effect", "Again" with "SaveBtn", "StampBtn" (its "Label"),
// "StampBtn2", "Mark1", "Mark2" and "Effect", the sides "Committed" and
// "Rolled" each with "Quality", "Grid", "Content" and "Placeholder",
// "CompareBtn" with "Better", "RuleBtn"; "Empty" beside "Content".
class UIStampPanel : public engine::MonoBehaviour {
public:
    static constexpr float EffectSeconds = 0.4f;
    static constexpr const char* CountKey = "equip_stamp_count";
    static constexpr const char* CountPrefix = "";
    static constexpr const char* CountOpen = "[";
    static constexpr const char* CountClose = "]";
    static constexpr const char* ReStampKey = "equip_stamp_again";

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void PlayStampParticle();
    void OnFirstStamp();
    void OnReStamp();
    void OnSaveStamp();
    void OnCompareEquip();
    void OnItemClick();
    void OnIntroductionBtnClick();
    static void SetQuality(UISprite* sprite, std::int32_t level, std::int32_t itemClass, std::int32_t multi,
                           std::int32_t count);

    bool isPlaying = false;
    const PackItemPtr& currentItem() const { return currentItem_; }

private:
    struct Side {
        UISprite* quality = nullptr;
        UIEquipPropertyGrid* grid = nullptr;
        engine::GameObject* content = nullptr;
        engine::GameObject* placeholder = nullptr;
    };
    void BindSide(Side& side, const char* path);
    void StopPlaying();
    engine::IEnumerator RefreshAfterEffect();

    PackItemPtr currentItem_;
    engine::GameObject* content_ = nullptr;
    engine::GameObject* empty_ = nullptr;
    UILabel* name_ = nullptr;
    UIItemNormalScr* equipSlot_ = nullptr;
    UIItemNormalScr* costSlot_ = nullptr;
    NewUIRichLabel* cost_ = nullptr;
    UILabel* count_ = nullptr;
    engine::GameObject* first_ = nullptr;
    UIParticleController* firstEffect_ = nullptr;
    engine::GameObject* again_ = nullptr;
    UIButton* saveBtn_ = nullptr;
    UILabel* stampLabel_ = nullptr;
    engine::GameObject* mark1_ = nullptr;
    engine::GameObject* mark2_ = nullptr;
    UIParticleController* againEffect_ = nullptr;
    Side committed_, rolled_;
    engine::GameObject* compare_ = nullptr;
    engine::GameObject* better_ = nullptr;
};

}  // namespace zt
