/*
 * Shows a gem and its next level side by side in two item slots. Awake binds the slots and
 * buttons, so it has to run before Show, which looks up the gem in the given hole through
 * GemManager and draws both slots with FillGem. Closing only deactivates the game object, so the
 * bound widgets stay ready for another Show.
 */
#include "features/equip/UIGemLevelUp.h"

#include "config/ConfItemDigit.h"
#include "features/equip/GemManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(UIGemLevelUp, UIPanelBase) {}

namespace {
// Does nothing if the slot or the gem is null. A gem without its item_gem part is captioned as
// level 0.
void FillGem(UIItemNormalScr* slot, const ConfItemGem* gem) {
    if (!slot || !gem) return;
    PackItemHelpFunction::FreshUIPackNormalItem(slot, gem->id(), 0);
    const std::int32_t level = gem->item_gem() ? gem->item_gem()->level() : 0;
    slot->SetScrMemberInfo(UIGemLevelUp::LevelMember, true, GemManager::LevelCaption(level), false);
}
}  // namespace

void UIGemLevelUp::Awake() {
    UIPanelBase::Awake();
    Initialization();
}

void UIGemLevelUp::Initialization() {
    engine::GameObject* root = gameObject();
    currentSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, CurrentPath);
    nextSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, NextPath);
    cancelButton = ObjectCommon::GetChildUIButton(root, CancelPath);
    confirmButton = ObjectCommon::GetChildUIButton(root, ConfirmPath);
    if (cancelButton)
        ZtUIEventListener::Get(cancelButton->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate(this, &UIGemLevelUp::ClickCancel);
    if (confirmButton)
        ZtUIEventListener::Get(confirmButton->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate(this, &UIGemLevelUp::ClickOK);
}

void UIGemLevelUp::Show(std::int32_t pos) {
    holePos = pos;
    GemManager* gems = GemManager::GetInstance();
    const ConfItemGem* gem = gems->GetEquipSoltSingleGem(pos);
    // The gem's type and level are the key to the next gem, so without them neither slot is
    // redrawn, though holePos has already changed.
    if (!gem || !gem->item_gem()) return;
    const ConfItemGem* next = gems->GetNextLevelGem(gem->item_gem()->gem_type(), gem->item_gem()->level());
    FillGem(currentSlot.get(), gem);
    FillGem(nextSlot.get(), next);
}

void UIGemLevelUp::ClickClose() { gameObject()->SetActive(false); }

}  // namespace zt
