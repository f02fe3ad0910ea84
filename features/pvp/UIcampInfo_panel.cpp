/*
 * Shows the player's camp with the progress toward the next military rank, and a second window
 * listing the ranks. The camp window asks for fresh information on every show and draws nothing
 * until the answer's event reaches `Refresh`, which reads the values held by `CampMgr`. The rank
 * list sends no request: it is rebuilt from the configuration each time it is shown, and its rows
 * compare themselves with the camp and rank that `CampMgr` holds at that moment.
 */
#include "features/pvp/UIcampInfo_panel.h"

#include <string>

#include "config/PBCampConfig.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/UIcampSelect_panel.h"
#include "features/shop/ShopDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIcampInfo_panel, UIPanelBase) {}
ZT_SCRIPT(UIcampMilitaryRankList, UIPanelBase) {}
ZT_SCRIPT(UIcampMilitaryRankItem, UIListItem) {}

namespace {

CampMgr* Camps() { return CampMgr::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

// Finds the button and makes the handler its click action, replacing one set earlier by
// assignment. The owner is captured as a plain pointer, so it must live as long as the button can
// be clicked. When the child isn't found nothing is hooked up and the returned reference is empty.
template <class Owner>
engine::Ref<UIButton> Wire(engine::GameObject* root, const char* path, Owner* owner, void (Owner::*handler)()) {
    UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, path);
    if (button)
        ZtUIEventListener::Get(button->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([owner, handler](engine::GameObject*) { (owner->*handler)(); });
    return engine::Ref<UIButton>(button);
}

// Only camp 1 takes the first title; any other id gets the second. The result refers into the rank
// row and isn't a copy.
const std::string& TitleIn(const Confjunxian& rank, std::int32_t camp) {
    return camp == 1 ? rank.camp_1_title() : rank.camp_2_title();
}

}  // namespace

void UIcampInfo_panel::Initialization() {
    engine::GameObject* root = gameObject();
    campTexture = ObjectCommon::GetChildComponent<UITextureController>(root, TexturePath);
    rankProgress = ObjectCommon::GetChildComponent<UIProgressBar>(root, ProgressPath);
    progressLabel = ObjectCommon::GetChildUILabel(root, ProgressLabelPath);
    rankTitleLabel = ObjectCommon::GetChildUILabel(root, RankTitlePath);
    meritLabel = ObjectCommon::GetChildUILabel(root, MeritPath);
    campNameLabel = ObjectCommon::GetChildUILabel(root, CampNamePath);
    shopBtn = Wire(root, ShopPath, this, &UIcampInfo_panel::ClickGoShop);
    changeBtn = Wire(root, ChangePath, this, &UIcampInfo_panel::ClickGoChange);
    helpBtn = Wire(root, HelpPath, this, &UIcampInfo_panel::ClickHelp);
    closeBtn = Wire(root, ClosePath, this, &UIcampInfo_panel::ClickClose);
}

void UIcampInfo_panel::OnShow() { CampMgr::SendGetCampInfoRequest(); }

void UIcampInfo_panel::OnRegisterEvent() {
    RegisterEvent(2, CampMgr::CampInfoEvent, ZT_DELEGATE(this, &UIcampInfo_panel::Init));
}

void UIcampInfo_panel::Init(const ClientEvent&) { Refresh(); }

// Without an entry for the camp it stops before drawing, so what was on the window stays.
// Otherwise the rows for the present rank and the one above it give the progress.
void UIcampInfo_panel::Refresh() {
    const CampMgr* camps = Camps();
    campEntry = CampMgr::GetCampItemByID(camps->CampID);
    if (!campEntry) return;
    if (UITextureController* t = campTexture.get()) t->SetTextureRes(UIcampSelect_panel::TextureFolder, campEntry->texture());
    const Confjunxian* cur = CampMgr::GetJunXianItemByLv(camps->JunXian);
    const Confjunxian* next = CampMgr::GetJunXianItemByLv(camps->JunXian + 1);
    UIProgressBar* bar = rankProgress.get();
    if (bar && progressLabel) {
        // No row for the next level means there is nothing left to progress toward, so the bar is
        // hidden. If the next row exists but the present one doesn't, bar and text are left alone.
        if (!next) {
            bar->gameObject()->SetActive(false);
        } else if (cur) {
            // Two ranks at the same merit: the next one is as good as reached.
            const std::int64_t gained = static_cast<std::int64_t>(camps->JunXianValue) - cur->num();
            // Both figures count from the present rank's merit, not from zero. With the present
            // rank at 1000, the next at 1500 and the player at 1200, gained is 200 and needed is
            // 500: the bar stands at 0.4 and the text reads "200/500". The operands are widened to
            // 64 bits before subtracting, so the difference can't overflow.
            const std::int64_t needed = static_cast<std::int64_t>(next->num()) - cur->num();
            bar->gameObject()->SetActive(true);
            bar->set_value(needed == 0 ? 1.0f : static_cast<float>(static_cast<double>(gained) / static_cast<double>(needed)));
            std::string text = std::to_string(gained);
            text += ProgressSeparator;
            text += std::to_string(needed);
            SetText(progressLabel, text);
        }
    }
    if (rankTitleLabel && cur) SetText(rankTitleLabel, TitleIn(*cur, campEntry->id()));
    SetText(meritLabel, std::to_string(camps->JunGong));
    // Splits the camps as `TitleIn` does: 1 takes the first prefix, any other id the second. The
    // prefix goes directly in front of the name.
    std::string name = camps->CampID == 1 ? Camp1NamePrefix : Camp2NamePrefix;
    name += CampMgr::GetCampNameByID(camps->CampID);
    SetText(campNameLabel, name);
}

void UIcampInfo_panel::ClickGoShop() {
    Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(CampShopType, 0, 0, PanelName);
}

void UIcampInfo_panel::ClickGoChange() { UI()->ShowPanel(UIcampSelect_panel::PanelName, true, PanelName); }
void UIcampInfo_panel::ClickHelp() { UI()->ShowPanel(UIcampMilitaryRankList::PanelName, true); }
void UIcampInfo_panel::ClickClose() { UI()->ShowPanel(PanelName, false); }

// --- the military rank list ---------------------------------------------------------------------

void UIcampMilitaryRankList::Initialization() {
    rankList = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
    closeBtn = Wire(gameObject(), ClosePath, this, &UIcampMilitaryRankList::ClickClose);
}

void UIcampMilitaryRankList::Init() {
    UIListView* list = rankList.get();
    if (!list) return;
    // Done before the configuration is checked, so a missing table gives an empty list, and
    // showing the window again doesn't repeat the rows.
    list->Clear();
    const ConfRuntime::PBCampConfig* conf = CampMgr::confCamp();
    if (!conf || !conf->junxian_cfg()) return;
    // The box holds a pointer into the configuration, not a copy of the row. Its type must stay
    // the one `OnInitItem` asks for, or the rows would find no data. Binding by reference matters
    // too: a copy made by the loop would be gone by the time the pointer is read.
    for (const Confjunxian& row : conf->junxian_cfg()->junxian())
        list->AddDataItem<UIcampMilitaryRankItem>(runtime::Box(&row));
}

void UIcampMilitaryRankList::ClickClose() { UI()->ShowPanel(PanelName, false); }

void UIcampMilitaryRankItem::Initialization() {
    titleLabel = ObjectCommon::GetChildUILabel(gameObject(), TitlePath);
    numLabel = ObjectCommon::GetChildUILabel(gameObject(), NumPath);
}

// `Get` yields a pointer to the boxed pointer, so both levels are checked: the outer for data of
// another kind, the inner for a null row. Without a camp entry the labels keep their text.
void UIcampMilitaryRankItem::OnInitItem() {
    const auto* row = get_data().Get<const Confjunxian*>();
    if (!row || !*row || !titleLabel || !numLabel) return;
    const CampMgr* camps = CampMgr::GetInstance();
    const ConfcampItem* camp = CampMgr::GetCampItemByID(camps->CampID);
    if (!camp) return;
    std::string title = TitleIn(**row, camp->id());
    std::string num = std::to_string((*row)->num());
    // The strings are local copies, so putting the prefix in front leaves the configuration
    // unchanged. On the player's rank a merit of 1500 becomes "[00ff00]1500"; the other rows stay
    // plain.
    if ((*row)->level() == camps->JunXian) {
        title.insert(0, HighlightPrefix);
        num.insert(0, HighlightPrefix);
    }
    titleLabel->set_text(title);
    numLabel->set_text(num);
}

}  // namespace zt
