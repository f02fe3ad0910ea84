/*
 * Shows currency amounts in two forms: a bar with four currencies and a node for a single cost.
 * The bar keeps its labels, buttons, item types and handlers in arrays that share the Currency
 * enum as index, so their order must agree. MoneyPanelToAdd loads the bar's prefab, places it
 * under itself and adds the script. Both displays redraw on the currency change event; clicks on
 * the bar go through FirstTemplate to ItemTipsManager.
 */
#include "features/items/CCurrencyTopPanel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/GameHost.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "login/platform/BIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CCurrencyTopPanel, UIPanelBase) {}
ZT_SCRIPT(MoneyPanelToAdd, engine::MonoBehaviour) {}
ZT_SCRIPT(UICurrencyNode, engine::MonoBehaviour) {}

namespace {
// Tips are opened by template id, while the bar knows item types, so the first template of the
// type stands for the currency. 0 means there is none, and both callers then open nothing.
std::int32_t FirstTemplate(std::int32_t itemType) {
    const auto templates = ConfItemGroupEx::GetConfItemsByFamily(itemType);
    if (!templates || templates->empty() || !templates->front()) return 0;
    return templates->front()->id();
}
}  // namespace

void CCurrencyTopPanel::OnStart() {
    using Handler = void (CCurrencyTopPanel::*)();
    // Rows follow the Currency enum, since row i is bound to the child CurrencyPaths[i]. Within a
    // row the tip handler comes first, then the details handler; swapping them would compile
    // without complaint.
    static constexpr std::array<std::pair<Handler, Handler>, CurrencyCount> handlers{{
        {&CCurrencyTopPanel::OnSilverTipBtnClick, &CCurrencyTopPanel::OnSilverBtnClick},
        {&CCurrencyTopPanel::OnSilverBindTipBtnClick, &CCurrencyTopPanel::OnSilverBindBtnClick},
        {&CCurrencyTopPanel::OnYuanBaoTipBtnClick, &CCurrencyTopPanel::OnYuanBaoBtnClick},
        {&CCurrencyTopPanel::OnYuanBaoBindTipBtnClick, &CCurrencyTopPanel::OnYuanBaoBindBtnClick},
    }};
    engine::GameObject* go = gameObject();
    for (int i = 0; i < CurrencyCount; ++i) {
        const std::string path = CurrencyPaths[i];
        amounts_[i] = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(go, path + "/" + AmountName);
        // Copied into locals so that the lambdas capture them by value. The clicks come long after
        // the loop has ended, when a reference to a loop local would dangle.
        const auto tip = handlers[i].first, details = handlers[i].second;
        if ((tipButtons_[i] = ObjectCommon::GetChild(go, path + "/" + TipButtonName)))
            UIEventListener::Get(tipButtons_[i])->onClick =
                UIEventListener::VoidDelegate([this, tip](engine::GameObject*) { (this->*tip)(); });
        if ((detailButtons_[i] = ObjectCommon::GetChild(go, path + "/" + DetailButtonName)))
            UIEventListener::Get(detailButtons_[i])->onClick =
                UIEventListener::VoidDelegate([this, details](engine::GameObject*) { (this->*details)(); });
    }
}

// Opens the tips for any of the four currencies, but reports a tracking event just for the two
// yuanbao ones.
void CCurrencyTopPanel::OnTipClick(Currency which) {
    OnShowSmallItemTips(tipButtons_[which], ItemTypes[which]);
    if (which == YuanBao) BIManager::GetInstance()->EventTrack(YuanBaoTipTrack, YuanBaoTipTrack, YuanBaoTipTrackText);
    if (which == YuanBaoBind)
        BIManager::GetInstance()->EventTrack(YuanBaoBindTipTrack, YuanBaoBindTipTrack, YuanBaoBindTipTrackText);
}

void CCurrencyTopPanel::OnRegisterEvent() {
    RegisterEvent(2, CurrencyChangedEvent, ZT_DELEGATE(this, &CCurrencyTopPanel::FlushCurrencyEvent));
}

// The texts must be listed in Currency order, because index i picks both the text and the label. A
// missing label is skipped without affecting the others.
void CCurrencyTopPanel::FlushCurrency() {
    const CurrencyDataMgr* money = CurrencyDataMgr::GetInstance();
    const std::array<std::string, CurrencyCount> texts{money->SilverStr(), money->SilverBindStr(),
                                                       money->YuanBaoStr(), money->YuanBaoBindStr()};
    for (int i = 0; i < CurrencyCount; ++i)
        if (amounts_[i]) amounts_[i]->set_text(texts[i]);
}

void CCurrencyTopPanel::OnShowItemTips(std::int32_t itemType) {
    if (const std::int32_t tpl = FirstTemplate(itemType))
        ItemTipsManager::GetInstance()->ShowItemTipsPanel(tpl, false, true, false, false);
}

// Passes the button's position and size so that the tips can be placed around it. Corners 0 and 2
// are diagonal opposites in world space: x values of 1.0 and 1.5 give a width of 0.5 and a half
// width of 0.25. A button without a sprite counts as a point of size 0.
void CCurrencyTopPanel::OnShowSmallItemTips(engine::GameObject* button, std::int32_t itemType) {
    if (!button) return;
    float width = 0.0f, height = 0.0f;
    if (const UISprite* sprite = button->GetComponent<UISprite>()) {
        const auto corners = sprite->worldCorners();
        width = std::abs(corners[0].x - corners[2].x);
        height = std::abs(corners[0].y - corners[2].y);
    }
    const std::int32_t tpl = FirstTemplate(itemType);
    if (!tpl) return;
    ItemTipsManager::GetInstance()->OnShowSmallTipsPanel(tpl, false, button->transform()->position(), width, height,
                                                         width / 2.0f, height / 2.0f);
}

// The callback may run after this component is gone, so it holds a Ref and tests it before use.
void MoneyPanelToAdd::Start() {
    UIResourceManager::GetInstance()->LoadPanel(
        BarPanelName,
        [self = engine::Ref<MoneyPanelToAdd>(this)](const std::string& name, engine::GameObject* bar) {
            if (self) self->OnPanelLoaded(name, bar);
        },
        false);
}

// Scale and position are set after the parent because they are local to it. The script is added
// last, so it starts on a bar that is already placed and active.
void MoneyPanelToAdd::OnPanelLoaded(const std::string&, engine::GameObject* bar) {
    if (!bar) return;
    bar->transform()->SetParent(transform(), false);
    bar->transform()->SetLocalScale(engine::Vector3::one());
    bar->transform()->SetLocalPosition(engine::Vector3::zero());
    bar->SetActive(true);
    bar->AddComponent<CCurrencyTopPanel>();
}

// The label's own colour has to be saved before a Flush can paint it red; read later, red could be
// taken for the normal colour.
void UICurrencyNode::Awake() {
    icon_ = ObjectCommon::GetChildComponent<UISprite>(gameObject(), IconPath);
    amount_ = ObjectCommon::GetChildComponent<UILabel>(gameObject(), AmountPath);
    if (amount_) normalColor_ = amount_->color();
}

// Registered just while enabled: a currency change that happens while the node is disabled is not
// drawn until the next Flush.
void UICurrencyNode::OnEnable() {
    ClientEventManager::GetInstance()->RegisterEvent(CurrencyChangedEvent, ZT_DELEGATE(this, &UICurrencyNode::FlushEvent));
}

// Leaves the event manager alone once the host has stopped running, so that teardown does not
// reach for the singleton.
void UICurrencyNode::OnDisable() {
    if (services::GameHost().running())
        ClientEventManager::GetInstance()->UnRegisterEvent(CurrencyChangedEvent,
                                                           ZT_DELEGATE(this, &UICurrencyNode::FlushEvent));
}

void UICurrencyNode::Flush() { Flush(entry_ ? &*entry_ : nullptr); }

// Keeps its own copy, so the caller's entry need not outlive the call and later currency events
// can redraw from it. Null leaves the node as it was, which also covers an event arriving before
// the first entry.
void UICurrencyNode::Flush(const ConsumeInfo* entry) {
    if (!entry) return;
    entry_ = *entry;
    if (icon_) {
        const ConfItemBase* row =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry_->itemId, true);
        if (row && row->item_basiscs()) {
            const std::int32_t type = row->item_basiscs()->item_type();
            // Item types other than these two keep the sprite the icon already has.
            if (type == 202) icon_->set_spriteName(SilverSprite);
            if (type == 206) icon_->set_spriteName(SilverBindSprite);
        }
    }
    if (amount_) {
        // The text is the cost, not the amount held: a cost of 500 that cannot be paid reads 500
        // in red, and returns to the saved colour once it can.
        amount_->set_text(std::to_string(entry_->count));
        amount_->set_color(ItemUtils::IsConsumeEnough(entry_->itemId, entry_->count, false, false) ? normalColor_
                                                                                                   : engine::Color::red());
    }
}

}  // namespace zt
