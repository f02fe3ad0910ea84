/*
 * Turns one configured button row into a clickable tips button. Awake finds the widgets and hooks
 * the click, Init fills them from the row, and ClickMe runs the row's action. The button stores
 * the row but no item: pack type, position and template id are read from the shared managers at
 * click time, so it acts on whatever is selected then. Awake has to run before Init, since Init
 * skips widgets that are not yet found.
 */
#include "features/items/CItemTipsBtn.h"

#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CItemTipsBtn, engine::MonoBehaviour) {}

namespace {
PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }
std::int32_t CurPack() { return Singleton<PackDataManager>::GetInstance()->get_CurPackType(); }
std::int32_t TipsTemplate() { return Singleton<ItemTipsManager>::GetInstance()->TplId; }
}  // namespace

void CItemTipsBtn::Awake() {
    button_ = gameObject()->GetComponent<UIButton>();
    if (button_)
        ZtUIEventListener::Get(gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
    label_ = ObjectCommon::GetChildUILabel(gameObject(), "Label");
    sprite_ = ObjectCommon::GetChildUISprite(gameObject(), "Sprite");
}

void CItemTipsBtn::Init(const ConfButtonDetail* detail) {
    // Kept as a bare pointer, so the row has to outlive this button. A null row stops here and the
    // caption stays as it was.
    detail_ = detail;
    if (!detail) return;
    if (label_) label_->set_text(detail->desc());
    // A name in param2 selects functionType_, which ShowPanel later hands on. An unknown name is
    // logged and falls back to None.
    if (!detail->param2().empty() && !FunctionBtnTypeFromName(detail->param2(), functionType_)) {
        engine::Debug::LogError("CItemTipsBtn: \"" + detail->param2() + "\" names no function of a panel");
        functionType_ = static_cast<std::int32_t>(FunctionBtnType::None);
    }
    if (detail->type() == PackHandleManager::ButtonType::Sell && sprite_) sprite_->set_spriteName(SellSprite);
}

void CItemTipsBtn::ClickMe() {
    const PackItemPtr item = Singleton<PackDataManager>::GetInstance()->GetPackItem(CurPack(), Handle()->Position);
    Handle()->ShortCutUse(item, detail_, TipsTemplate(), CurPack(), Handle()->Position, false);
    // Hidden after the action, whatever it did: no result is checked here.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::ItemTipsPanelName, false);
}

void CItemTipsBtn::CommonUse() { Handle()->CommonUse(TipsTemplate()); }
void CItemTipsBtn::BoxUse() { Handle()->BoxUse(CurPack(), Handle()->Position); }
void CItemTipsBtn::TaskUse() { Handle()->TaskUse(CurPack(), Handle()->Position); }
void CItemTipsBtn::CangbaotuUse() { Handle()->CangbaotuUse(CurPack(), Handle()->Position); }
void CItemTipsBtn::UseWarbook() {
    if (detail_) Handle()->UseWarbook(*detail_);
}
void CItemTipsBtn::CommonSell() { Singleton<ItemTipsManager>::GetInstance()->SellItem(); }
void CItemTipsBtn::GemUse() { Handle()->GemUse(TipsTemplate()); }
void CItemTipsBtn::ShowPanel() {
    if (detail_) Handle()->ShowPanel(*detail_, functionType_);
}
void CItemTipsBtn::ShopUse(const ConfButtonDetail& detail) { Handle()->ShopUse(detail); }

}  // namespace zt
