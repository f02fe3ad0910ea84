/*
 * Shows the details of one star and offers the actions its state allows. Awake finds the widgets,
 * cost rows and buttons; Show stores the star and fills everything from it, choosing one of three
 * button groups by state. While the star is rented, Update rebuilds the property text so the time
 * left keeps running. A click checks the stored star again, passes its id to the controller and
 * hides the panel, so costs and requests are handled there and not here.
 */
#include "features/growth/tianming/UITianMingPointPanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ConfigTextFormat.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingConsumeInfo.h"
#include "features/growth/tianming/UITianMingPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/enums/attribute.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITianMingPointPanel, engine::MonoBehaviour) {}

namespace {

TianMingController* Controller() { return SingleBase<TianMingController>::GetInstance(); }

std::string Text(std::int32_t group, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

// Accepts a reference without an object, so a child missing from the prefab does not stop the rest
// of Show.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// Returns an empty reference when the group or the child is missing, which ShowCost later skips. A
// child without the row component gets one added.
engine::Ref<UITianMingConsumeInfo> Cost(engine::GameObject* group, const char* path) {
    if (!group) return {};
    engine::GameObject* child = ObjectCommon::GetChild(group, path);
    return child ? ObjectCommon::GetComponentAddIfNotExist<UITianMingConsumeInfo>(child) : nullptr;
}

void ShowCost(const engine::Ref<UITianMingConsumeInfo>& row, const std::optional<std::vector<ConsumeInfo>>& list) {
    if (UITianMingConsumeInfo* info = row.get()) info->Show(list);
}

}  // namespace

void UITianMingPointPanel::Awake() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    skillIcon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, SkillIconPath);
    fixedLabel = ObjectCommon::GetChildComponent<UILabel>(root, FixedLabelPath);
    propsGroup = ObjectCommon::GetChild(root, PropsGroupPath);
    propsLabel = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, PropsLabelPath);
    skillGroup = ObjectCommon::GetChild(root, SkillGroupPath);
    skillName = ObjectCommon::GetChildComponent<UILabel>(root, SkillNamePath);
    skillDes = ObjectCommon::GetChildComponent<UILabel>(root, SkillDesPath);
    inactiveGroup = ObjectCommon::GetChild(root, InactiveGroupPath);
    activeGroup = ObjectCommon::GetChild(root, ActiveGroupPath);
    rentGroup = ObjectCommon::GetChild(root, RentGroupPath);
    // The groups must be found before this point. The same child path is searched under different
    // groups, so the inactive and the rented group each have their own activation cost row.
    inactiveActiveCost = Cost(inactiveGroup.get(), ActiveCostPath);
    inactiveRentCost = Cost(inactiveGroup.get(), RentCostPath);
    activeInactiveCost = Cost(activeGroup.get(), InactiveCostPath);
    rentActiveCost = Cost(rentGroup.get(), ActiveCostPath);
    rentInactiveCost = Cost(rentGroup.get(), InactiveCostPath);
    // As with the costs, a button path is looked up inside its group, and buttons of different
    // groups can share a handler.
    InitButton(inactiveGroup.get(), RentBtnPath, &UITianMingPointPanel::OnClickRentBtn);
    InitButton(inactiveGroup.get(), ActiveBtnPath, &UITianMingPointPanel::OnClickActiveBtn);
    InitButton(activeGroup.get(), ResetBtnPath, &UITianMingPointPanel::OnClickRestBtn);
    InitButton(rentGroup.get(), ResetBtnPath, &UITianMingPointPanel::OnClickRestBtn);
    InitButton(rentGroup.get(), ActiveBtnPath, &UITianMingPointPanel::OnClickActiveBtn);
    InitButton(root, CloseBtnPath, &UITianMingPointPanel::OnClosePanelBtn);
}

// Adds to the button's click list without replacing what is there, so it should run once for each
// button. The callback keeps this panel's address and the member pointer.
void UITianMingPointPanel::InitButton(engine::GameObject* group, const char* path,
                                      void (UITianMingPointPanel::*handler)()) {
    if (!group) return;
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(group, path))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this, handler] { (this->*handler)(); }));
}

void UITianMingPointPanel::Show(const std::shared_ptr<TianMingStar>& star) {
    // A null star changes nothing: the previous star stays shown and the buttons still act on it.
    if (!star) return;
    // Has to be set before FreshPropsLabel below, which reads the stored star and not the
    // parameter.
    star_ = star;
    if (UILabel* title = titleLabel.get()) title->set_text(Text(TianMingController::StringGroup, star->IsLit() ? LitTitleKey : UnlitTitleKey));
    if (UIRenderTextureAtlasIcon* icon = skillIcon.get()) icon->SetIcon(star->SkillSprite());

    SetActive(skillGroup, star->IsSkillPoint());
    if (star->IsSkillPoint()) {
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        // The skill is looked up for the player's own entity, so without a user entity, or without
        // data for the skill, the name and description keep their previous text.
        if (auto skill = user ? Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(
                                    user->get_entityId(), star->SkillId())
                              : nullptr) {
            if (UILabel* label = skillName.get()) label->set_text(skill->GetSkillName());
            if (UILabel* label = skillDes.get()) label->set_text(skill->GetSkillDes());
        }
    }

    // Each known state sets all three groups, so nothing remains from the star shown before.
    switch (star->TianMingState()) {
        case TianMingStar::Rented:
            SetActive(inactiveGroup, false);
            SetActive(activeGroup, false);
            SetActive(rentGroup, true);
            break;
        case TianMingStar::Activated:
            SetActive(inactiveGroup, false);
            SetActive(activeGroup, true);
            SetActive(rentGroup, false);
            break;
        case TianMingStar::Inactivated:
            SetActive(activeGroup, false);
            SetActive(rentGroup, false);
            // When no predecessor allows this star, all three groups end up hidden and the panel
            // only informs.
            SetActive(inactiveGroup, CanActive(star.get()));
            break;
        // An unknown state leaves the groups as they were.
        default: break;
    }

    if (propsGroup.get()) FreshPropsLabel();
    if (UILabel* label = fixedLabel.get()) label->set_text(Text(TianMingController::StringGroup, FixedTextKey));

    // Read once and used twice, since activation can start from the inactive or the rented group
    // and a reset from the active or the rented one. Rows in hidden groups are filled too.
    const auto activeCost = star->ActiveConsumeList();
    const auto inactiveCost = star->InActiveConsumeList();
    ShowCost(inactiveActiveCost, activeCost);
    ShowCost(rentActiveCost, activeCost);
    ShowCost(inactiveRentCost, star->RentConsumeList());
    ShowCost(activeInactiveCost, inactiveCost);
    ShowCost(rentInactiveCost, inactiveCost);
}

void UITianMingPointPanel::FreshPropsLabel() {
    if (!star_) return;
    engine::GameObject* group = propsGroup.get();
    // Properties and the skill text exclude each other: Show turns the skill group on for skill
    // stars, and this turns the properties off for them.
    if (group) group->SetActive(!star_->IsSkillPoint());
    // Skips building the text when it would not be seen, as for a rented skill star that Update
    // brings here every frame.
    if (!group || !group->activeSelf()) return;
    // Set once with the whole text: this runs every frame while a rented star is shown.
    if (ExUIRichLabel* label = propsLabel.get()) label->set_text(PropsText());
}

// Reads the stored star without a null check, so the caller must have tested it, as
// FreshPropsLabel does.
std::string UITianMingPointPanel::PropsText() const {
    const auto& properties = star_->PropertyList();
    // Without properties the text is empty, and the rental time is not added either.
    if (properties.empty()) return {};
    const std::string separator = Text(TianMingController::StringGroup, PropSeparatorKey);
    const std::string valueFormat = Text(TianMingController::StringGroup, PropValueKey);
    std::string text;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto& property = properties[i];
        // The enum value's name serves as the key of the localized property name, so each property
        // type needs a string under that name in the group.
        text += Text(PropertyNameGroup, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(property.property_type())));
        text += FormatConfigText(valueFormat, property.property_value());
        // Separators go only between entries: with three properties they follow the first and the
        // second.
        if (i + 1 < properties.size()) text += separator;
    }
    if (star_->TianMingState() == TianMingStar::Rented) {
        // The loop left no separator after the last property, so one is added before the rental
        // time.
        text += separator;
        text += FormatConfigText(Text(TianMingController::StringGroup, RentLeftKey),
                                 UITianMingPoint::RentLeftText(star_->RentEndTime()));
    }
    return text;
}

void UITianMingPointPanel::Update() {
    // Other states have no running time, so their text from Show stays valid.
    if (star_ && star_->TianMingState() == TianMingStar::Rented) FreshPropsLabel();
}

// Tells whether the star may be activated or rented: it needs no predecessor at all, or at least
// one that is activated. The ids go into a member buffer, which each call overwrites.
bool UITianMingPointPanel::CanActive(const TianMingStar* star) {
    if (!star) return false;
    star->GetPreStarList(preIds_);
    if (preIds_.empty()) return true;
    TianMingController* controller = Controller();
    for (std::int32_t id : preIds_) {
        auto pre = controller->GetTianMingStar(controller->TianMingType(), id);
        // One match is enough, and a rented predecessor does not count although it is lit. With 3
        // rented and 5 activated the answer is true through 5; with 3 alone it is false. Ids not
        // found in the shown branch are passed over.
        if (pre && pre->TianMingState() == TianMingStar::Activated) return true;
    }
    return false;
}

// Switches off the object but keeps the stored star. Update does not run while the object is
// inactive.
void UITianMingPointPanel::Hide() { gameObject()->SetActive(false); }

void UITianMingPointPanel::OnClickActiveBtn() {
    // Checked again at the click because a predecessor may have changed since Show. If it fails,
    // the panel stays open and nothing is sent on.
    if (!star_ || !CanActive(star_.get())) return;
    Controller()->OnClickActiveBtn(star_->ID());
    Hide();
}

void UITianMingPointPanel::OnClickRentBtn() {
    // Renting has the same condition as activating, so a rented predecessor cannot carry a further
    // rental.
    if (!star_ || !CanActive(star_.get())) return;
    Controller()->OnClickRentBtn(star_->ID());
    Hide();
}

void UITianMingPointPanel::OnClickRestBtn() {
    // Only a lit star can be reset. Unlike the two handlers above, this one closes the panel even
    // when the check fails.
    if (star_ && star_->IsLit()) Controller()->OnClickRestBtn(star_->ID());
    Hide();
}

void UITianMingPointPanel::OnClosePanelBtn() { Hide(); }

}  // namespace zt
