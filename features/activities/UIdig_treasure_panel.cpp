/*
 * Shows a treasure map item and runs the dig: a progress bar, then a request to use the item. The
 * dig button starts the bar when the player is in range and otherwise sends the player walking to
 * the map's place, while a true second argument starts the dig as the window opens. The digging
 * flag, set by StartDig and cleared when the bar completes, is interrupted or the window closes,
 * keeps the button from starting a second bar.
 */
#include "features/activities/UIdig_treasure_panel.h"

#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/PackItem.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIdig_treasure_panel, UIPanelBase) {}

void UIdig_treasure_panel::OnStart() {
    engine::GameObject* root = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, ItemPath);
    widgets::OnClick(root, ExitBtnPath, this, &UIdig_treasure_panel::OnExitClick);
    widgets::OnClick(root, DigBtnPath, this, &UIdig_treasure_panel::OnDigBtnClick);
}

void UIdig_treasure_panel::OnShow() {
    // Expects the item and the start flag together; with fewer arguments nothing is changed.
    if (args.size() < 2) return;
    const std::shared_ptr<PackItem>* map = args[0].Get<std::shared_ptr<PackItem>>();
    // A box may hold an empty pointer, so both the type and the pointer are tested before the item
    // is taken.
    if (!map || !*map) return;
    item = *map;
    if (UIItemNormalScr* shown = slot_.get()) PackItemHelpFunction::FreshUIPackNormalItem(shown, item, 0, false);
    const bool* startNow = args[1].Get<bool>();
    if (startNow && *startNow) StartDig();
}

void UIdig_treasure_panel::StartDig() {
    TeamManager* team = Singleton<TeamManager>::GetInstance();
    // Players without a team skip this test; a team member must pass IsNearest for the current
    // scene and line, or gets a message and no dig.
    if (team->CheckInTeam() && !team->IsNearest(Singleton<ZtSceneManager>::GetInstance()->get_scene_id(),
                                                Singleton<SwitchLineMgr>::GetInstance()->get_CurLine())) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(TeamApartCode);
        return;
    }
    // Checked before the flag is set, so giving up here leaves the dig button usable.
    const ConfItemBase* record = item ? item->GetConfItemData() : nullptr;
    if (!record) return;
    // An item without a function record digs with a time of 0 seconds.
    const int seconds = record->item_function() ? static_cast<int>(record->item_function()->using_time()) : 0;
    // Set before the bar starts: should a 0-second bar finish at once, its callback's reset is not
    // overwritten.
    digging = true;
    // The bar outlives the window when it is destroyed mid-dig: it reaches the window weakly.
    const engine::Ref<UIdig_treasure_panel> self(this);
    Singleton<CommonProgressManager>::GetInstance()->InitProgress(
        0, ProgressType, true, seconds, std::string(), nullptr,
        CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
            if (UIdig_treasure_panel* panel = self.get()) panel->UseItem();
        }),
        CommonDelegate::ParamDelegate([self](const runtime::BoxArray&) {
            if (UIdig_treasure_panel* panel = self.get()) panel->InterruptDig();
        }));
}

void UIdig_treasure_panel::UseItem() {
    // Cleared first, so the early return below does not leave the button blocked.
    digging = false;
    // Checked again because OnClose may have dropped the item while the bar was running.
    if (!item || !Singleton<ActivityManager>::GetInstance()->CanUseCangbaotu(item)) return;
    // Sent before closing, because OnClose releases the item whose pack type and position are read
    // here.
    ActivityMsgHandler::SendCangbaotuUseRequest(item->get_PackType(), item->get_Position());
    OnExitClick();
}

// The window and its item stay, so the player can press dig again.
void UIdig_treasure_panel::InterruptDig() { digging = false; }

void UIdig_treasure_panel::OnDigBtnClick() {
    if (digging || !item) return;
    const ConfTreasurePlace* place = item->cangbaotu();
    if (!place) return;
    // In range the dig starts at once; otherwise the code below only starts the walk, and the dig
    // still needs its own start afterwards.
    if (item->InNearestDigRange()) {
        StartDig();
        return;
    }
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user entity or its AI controller the click does nothing.
    if (AIController* ai = user ? user->get_AIController().get() : nullptr)
        ai->DoMove(place->dig_scene(), 0, 1, engine::Vector3(place->x(), place->y(), place->z()));
}

void UIdig_treasure_panel::OnExitClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::DigTreasurePanelName, false);
}

void UIdig_treasure_panel::OnClose() {
    digging = false;
    // Gives up this window's share of the item; until OnShow stores another, the dig button does
    // nothing.
    item.reset();
}

}  // namespace zt
