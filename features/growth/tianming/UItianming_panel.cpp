/*
 * Draws the window from the branch type held by the controller, where 0 means the overview and 1
 * to 4 a branch. OnStart caches child objects, adds missing scripts and binds buttons, so it has
 * to run before OnShow. OnShow then switches the parts on or off and rebuilds the star points; the
 * stars-changed event runs it again, while a currency change redraws just the currency part.
 * Branch names, types and cached arrays share one index order, which IndexOf maps from a type.
 */
#include "features/growth/tianming/UItianming_panel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingLine.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "features/growth/tianming/UITianMingPointPanel.h"
#include "features/growth/tianming/UITianMingTypeInfo.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UItianming_panel, UIPanelBase) {}

namespace {

TianMingController* Controller() { return SingleBase<TianMingController>::GetInstance(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

std::string Path(const char* parent, const char* child) { return std::string(parent) + "/" + child; }

}  // namespace

// Turns a branch type into the index shared by the branch arrays: type 3 gives 0, type 1 gives 3,
// and type 0, the overview, gives -1. Callers must check for -1 before indexing.
int UItianming_panel::IndexOf(std::int32_t type) {
    for (std::size_t i = 0; i < BranchTypes.size(); ++i)
        if (BranchTypes[i] == type) return static_cast<int>(i);
    return -1;
}

void UItianming_panel::OnStart() {
    engine::GameObject* root = gameObject();
    overview_ = ObjectCommon::GetChild(root, OverviewPath);
    map_ = ObjectCommon::GetChild(root, MapPath);
    titles_ = ObjectCommon::GetChild(root, TitlesPath);
    lines_ = ObjectCommon::GetChild(root, LinesPath);
    addItemBtn_ = ObjectCommon::GetChild(root, AddItemBtnPath);
    resetAllBtn_ = ObjectCommon::GetChild(root, ResetAllBtnPath);
    powerLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, PowerPath);
    currencyLabel_ = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, CurrencyPath);
    for (std::size_t i = 0; i < BranchNames.size(); ++i) {
        typeInfos_[i] = ObjectCommon::GetChildComponentAddIfNotExist<UITianMingTypeInfo>(root, Path(OverviewPath, BranchNames[i]));
        titleObjects_[i] = ObjectCommon::GetChild(root, Path(TitlesPath, BranchNames[i]));
        lineInfos_[i] = ObjectCommon::GetChildComponentAddIfNotExist<UITianMingLineInfo>(root, Path(LinesPath, BranchNames[i]));
    }
    // Fills slotGroups_, without which GetTransformArrByTianMingType returns null and no points
    // are drawn.
    InitTransformArr();
    pointTemplate_ = ObjectCommon::GetChildComponentAddIfNotExist<UITianMingPoint>(root, PointTemplatePath);
    skillPointTemplate_ = ObjectCommon::GetChildComponentAddIfNotExist<UITianMingPoint>(root, SkillPointTemplatePath);
    pointPanel_ = ObjectCommon::GetChildComponentAddIfNotExist<UITianMingPointPanel>(root, PointPanelPath);
    // The detail starts hidden and is switched on by OnShowPointPanel when a star is clicked.
    if (UITianMingPointPanel* detail = pointPanel_.get()) detail->gameObject()->SetActive(false);
    InitButtons();
    // The child and its script are both optional; registration is skipped if either is absent.
    if (engine::GameObject* child = ObjectCommon::GetChild(root, ReflectionChildPath))
        if (auto* script = child->GetComponent<ReflectionScript>())
            Singleton<CodeReflection>::GetInstance()->AddScript(child, script);
}

void UItianming_panel::InitTransformArr() {
    for (std::size_t i = 0; i < BranchNames.size(); ++i)
        slotGroups_[i] = ObjectCommon::GetChild(gameObject(), Path(MapPath, BranchNames[i]));
}

// A missing button is passed over silently. The callback stores this and the handler but not the
// path, so a path from a temporary string is fine here.
void UItianming_panel::Bind(const char* path, void (UItianming_panel::*handler)()) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(gameObject(), path))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this, handler] { (this->*handler)(); }));
}

void UItianming_panel::InitButtons() {
    Bind(PropBtnPath, &UItianming_panel::OnTianMingPropBtnClick);
    // The order must follow BranchNames, since the loop pairs name i with handler i. Swapping two
    // entries would make one branch's button open another branch.
    constexpr std::array handlers{&UItianming_panel::OnTianMingQingLongBtnClick, &UItianming_panel::OnTianMingBaiHuBtnClick,
                                  &UItianming_panel::OnTianMingZhuQueBtnClick, &UItianming_panel::OnTianMingXuanWuBntClick};
    for (std::size_t i = 0; i < BranchNames.size(); ++i) Bind(Path(OverviewPath, BranchNames[i]).c_str(), handlers[i]);
    Bind(AddItemBtnPath, &UItianming_panel::OnTianMingAddItemBtn);
    Bind(CloseBtnPath, &UItianming_panel::OnTianMingCloseBtn);
    Bind(ResetAllBtnPath, &UItianming_panel::OnTianMingResetAllBtn);
}

void UItianming_panel::OnRegisterEvent() {
    RegisterEvent(2, CurrencyDataMgr::CurrencyChangedEvent, ZT_DELEGATE(this, &UItianming_panel::OnCurrencyChange));
    RegisterEvent(2, TianMingController::StarsChangedEvent, ZT_DELEGATE(this, &UItianming_panel::OnFreshPanel));
    RegisterEvent(2, TianMingController::StarClickedEvent, ZT_DELEGATE(this, &UItianming_panel::OnShowPointPanel));
}

// Serves both the first showing and later refreshes, so it sets both states of each part instead
// of relying on what was visible before.
void UItianming_panel::OnShow() {
    TianMingController* controller = Controller();
    const std::int32_t t = controller->TianMingType();
    if (engine::GameObject* overview = overview_.get()) {
        overview->SetActive(t == 0);
        if (t == 0)
            for (std::size_t i = 0; i < typeInfos_.size(); ++i)
                if (UITianMingTypeInfo* info = typeInfos_[i].get()) info->Show(BranchTypes[i]);
    }
    // Without attributes the power label keeps its current text.
    if (controller->Attr())
        if (UILabel* power = powerLabel_.get()) power->set_text(std::to_string(controller->Attr()->power()));
    SetActive(resetAllBtn_, t != 0);
    if (engine::GameObject* map = map_.get()) {
        map->SetActive(t != 0);
        // Also on the overview, where it only takes the old points away.
        ShowTianMingPoint(t);
    }
    if (engine::GameObject* titles = titles_.get()) {
        titles->SetActive(t != 0);
        // On the overview t is 0, which matches no branch type, so the titles are switched off one
        // by one as well as through their parent.
        for (std::size_t i = 0; i < titleObjects_.size(); ++i) SetActive(titleObjects_[i], BranchTypes[i] == t);
    }
    if (engine::GameObject* lines = lines_.get()) {
        lines->SetActive(t != 0);
        if (t != 0) SetTianMingLineInfo(t);
    }
    SetItemName(t);
}

// Takes away the points made by the last ShowTianMingPoint. References whose object is already
// gone are skipped, and the list is cleared so that the next build starts empty.
void UItianming_panel::DestroyPoints() {
    for (const auto& ref : points_)
        if (UITianMingPoint* point = ref.get()) {
            // Hidden first, so the old point is out of sight beside its replacement even if the
            // destruction takes effect later.
            point->gameObject()->SetActive(false);
            engine::Object::Destroy(point->gameObject());
        }
    points_.clear();
}

engine::GameObject* UItianming_panel::GetTransformArrByTianMingType(std::int32_t type) const {
    const int index = IndexOf(type);
    return index < 0 ? nullptr : slotGroups_[index].get();
}

// Builds one point per star by cloning a template under the slot with the same index. The old
// points go before the early return, so a type without slots or stars leaves the map empty.
void UItianming_panel::ShowTianMingPoint(std::int32_t type) {
    DestroyPoints();
    engine::GameObject* slots = GetTransformArrByTianMingType(type);
    const auto* stars = Controller()->GetTianMingStarList(type);
    if (!slots || !stars) return;
    engine::Transform* group = slots->transform();
    // Stops at the shorter of stars and slots: with 12 stars and 10 slot children, stars 0 to 9
    // are drawn and the last two are not.
    for (std::size_t i = 0; i < stars->size() && static_cast<int>(i) < group->childCount(); ++i) {
        const auto& star = (*stars)[i];
        UITianMingPoint* prefab = star->IsSkillPoint() ? skillPointTemplate_.get() : pointTemplate_.get();
        // Skipping a star does not shift the later ones, because the slot is picked by i and not
        // by the number of points made.
        if (!prefab) continue;
        UITianMingPoint* point = ObjectCommon::Instantiate<UITianMingPoint>(prefab, group->GetChild(static_cast<int>(i))->gameObject());
        if (!point) continue;
        // Puts the clone at its slot's origin, so the slot's own placement decides where the star
        // appears.
        point->transform()->SetLocalPosition(engine::Vector3::zero());
        point->Show(star);
        points_.emplace_back(point);
    }
}

// Shows the line set of the given type and hides the other three, so the lines of a previously
// chosen branch do not stay on the map.
void UItianming_panel::SetTianMingLineInfo(std::int32_t type) {
    for (std::size_t i = 0; i < lineInfos_.size(); ++i) {
        UITianMingLineInfo* info = lineInfos_[i].get();
        if (!info) continue;
        const bool mine = BranchTypes[i] == type;
        info->gameObject()->SetActive(mine);
        if (mine) info->Show(type);
    }
}

// Redraws the currency text and, for type 0, hides it together with the add button. The text is
// set even while hidden.
void UItianming_panel::SetItemName(std::int32_t type) {
    if (ExUIRichLabel* label = currencyLabel_.get()) {
        label->gameObject()->SetActive(type != 0);
        const std::string format =
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TianMingController::StringGroup, CurrencyKey);
        label->set_text(FormatConfigText(format, Singleton<CurrencyDataMgr>::GetInstance()->TianMing()));
    }
    SetActive(addItemBtn_, type != 0);
}

void UItianming_panel::OnCurrencyChange(const ClientEvent&) { SetItemName(Controller()->TianMingType()); }

void UItianming_panel::OnFreshPanel(const ClientEvent&) { OnShow(); }

// Opens the detail for the star carried as the event's first argument. An event without arguments,
// an absent or empty star pointer, or a missing detail panel leaves the window as it is.
void UItianming_panel::OnShowPointPanel(const ClientEvent& event) {
    if (event.arms().empty()) return;
    const auto* star = event.arms()[0].Get<TianMingController::StarPtr>();
    UITianMingPointPanel* detail = pointPanel_.get();
    if (!star || !*star || !detail) return;
    // Needed for each click, since the detail may still be hidden from OnStart or from its last
    // action.
    detail->gameObject()->SetActive(true);
    detail->Show(*star);
}

UITianMingPointPanel* UItianming_panel::pointPanel() const { return pointPanel_.get(); }

void UItianming_panel::OnTianMingPropBtnClick() { Controller()->ShowTianMingPropPanel(); }
// The numbers in these four handlers must agree with BranchTypes, or a button would open a map
// other than the one its overview entry describes.
void UItianming_panel::OnTianMingQingLongBtnClick() { Controller()->SwitchTianMingType(3); }
void UItianming_panel::OnTianMingBaiHuBtnClick() { Controller()->SwitchTianMingType(4); }
void UItianming_panel::OnTianMingZhuQueBtnClick() { Controller()->SwitchTianMingType(2); }
void UItianming_panel::OnTianMingXuanWuBntClick() { Controller()->SwitchTianMingType(1); }

// Goes back one level at a time: from a branch it returns to the overview, and from the overview
// it closes the window.
void UItianming_panel::OnTianMingCloseBtn() {
    if (Controller()->TianMingType() != 0)
        Controller()->SwitchTianMingType(0);
    else
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void UItianming_panel::OnTianMingResetAllBtn() { Controller()->OnTianMingResetAllBtn(); }

}  // namespace zt
