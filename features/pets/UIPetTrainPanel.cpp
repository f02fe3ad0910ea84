/*
 * Shows what cultivating the current pet with the selected pill would bring, and sends the
 * request. The selected template id ties the parts together: showing the panel sets it to the
 * first pill, clicks change it, and the pill marks, the comparison text and the request all read
 * it. The pill list must be built before the selection is taken from it. Pet data events redraw
 * everything, while a second event redraws only the pills.
 */
#include "features/pets/UIPetTrainPanel.h"

#include <string>

#include "combat/skills/SkillDataManager.h"
#include "config/ConfPetCommon.h"
#include "core/ConfigTextFormat.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/UIPetDuanPriviewPanel.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetTrainPanel, UIPanelBase) {}

namespace {

using petwindow::OnClick;
using petwindow::Pets;
using petwindow::SetActive;
using petwindow::Text;

// Each line of the columns is appended with its own line feed, so the last one is surplus. Only
// trailing feeds go: "a\nb\n" becomes "a\nb".
std::string TrimLineFeeds(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Puts the number format inside the placeholder, giving "{0:0.00}", so 0.25 is shown with two
// decimals.
std::string Coefficient(float c) {
    return runtime::Format(std::string("{0:") + UIPetTrainPanel::CoefficientFormat + "}", c);
}

}  // namespace

std::int32_t UIPetTrainPanel::ScaledZizhi(float coefficient, std::int32_t curValue) {
    // The division is done in float so the last digit still counts: coefficient 0.5 and curValue
    // 1235 give 1.5 * 123.5 = 185.25, hence 185, where an integer division first would end at 184.
    return static_cast<std::int32_t>((1.0f + coefficient) * (static_cast<float>(curValue) / 10.0f));
}

std::string UIPetTrainPanel::ChanceText(std::int32_t upRatio) {
    // The ratio is in hundredths of a percent and the fraction is dropped: 2550 gives "25", while
    // 99 gives 0 and so the below-one text.
    const std::int32_t chance = upRatio / 100;
    return chance < 1 ? std::string(BelowOneText) : std::to_string(chance);
}

void UIPetTrainPanel::OnStart() {
    engine::GameObject* go = gameObject();
    OnClick(ObjectCommon::GetChild(go, HelpButtonPath), [this] { OnHelpClick(); });
    currentLabel = ObjectCommon::GetChildComponent<UILabel>(go, CurrentLabelPath);
    targetLabel = ObjectCommon::GetChildComponent<UILabel>(go, TargetLabelPath);
    chanceLabel = ObjectCommon::GetChildComponent<UILabel>(go, ChanceLabelPath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(go, DescLabelPath);
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    pillTemplate = ObjectCommon::GetChild(go, TemplatePath);
    if (engine::GameObject* currency = ObjectCommon::GetChild(go, CurrencyPath))
        currencyNode = ObjectCommon::GetComponentAddIfNotExist<UICurrencyNode>(currency);
    trainButton = ObjectCommon::GetChild(go, TrainButtonPath);
    redPoint = ObjectCommon::GetChild(go, RedPointPath);
    if (grid && pillTemplate) {
        // The template is hidden before it is copied and stays hidden; each copy is switched on by
        // itself.
        pillTemplate->SetActive(false);
        for (int i = 0; i < PillCount; ++i) {
            engine::GameObject* copy = NGUITools::AddChild(grid->gameObject(), pillTemplate);
            copy->SetActive(true);
            auto* pill = copy->GetComponent<UIItemNormalScr>();
            // The position in this array is what pairs a pill with its entry in the pet's pill
            // list, see RefreshTrainItem.
            trainItems[static_cast<std::size_t>(i)] = pill;
            if (!pill) continue;
            pill->SetScrMemberInfo(SelectMark, false, {}, false);
            OnClick(copy, [this, copy] { OnItemClick(copy); });
        }
        // Laid out once, after all the copies have been added to the grid.
        grid->Reposition();
    }
    OnClick(trainButton, [this] { OnTrainButtonClicked(); });
    OnClick(ObjectCommon::GetChild(go, PreviewButtonPath), [this] { OnPreviewClick(); });
}

void UIPetTrainPanel::OnShow() {
    UserPetMgr* pets = Pets();
    // Has to come before the list is read below. The selection returns to the first pill on each
    // show; with an empty list the earlier selection is kept.
    pets->InitPetDuanDanList();
    if (auto* list = pets->get_PetDuanDanList(); list && !list->empty()) selectTid = list->front().itemTid;
    RefreshUI();
}

void UIPetTrainPanel::OnRegisterEvent() {
    RegisterEvent(2, UserPetMgr::EventPetData, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
    // This event redraws only the pills and their marks; the comparison text is left as it is.
    RegisterEvent(2, 19, EventDelegate([this](const ClientEvent&) { RefreshTrainItem(); }));
}

void UIPetTrainPanel::RefreshUI() {
    FlushRed();
    RefreshTrainItem();
    RefreshJieStep();
}

void UIPetTrainPanel::FlushRed() { SetActive(redPoint, Pets()->CanTrain()); }

void UIPetTrainPanel::RefreshTrainItem() {
    std::vector<PetDuanDan>* list = Pets()->get_PetDuanDanList();
    // With no pills to offer, the grid and the button are hidden, and the lines after this block
    // show them again once a list exists.
    if (!list || list->empty()) {
        if (grid) SetActive(grid->gameObject(), false);
        SetActive(trainButton, false);
        return;
    }
    if (grid) SetActive(grid->gameObject(), true);
    SetActive(trainButton, true);
    // Bounded by both sizes, as the list may be shorter or longer than the fixed number of pills;
    // entries beyond the last pill are not drawn.
    for (std::size_t i = 0; i < list->size() && i < trainItems.size(); ++i) {
        UIItemNormalScr* pill = trainItems[i];
        const PetDuanDan& dan = (*list)[i];
        if (!pill) continue;
        PackItemHelpFunction::FreshUICostItem(pill, dan.itemConsume ? &*dan.itemConsume : nullptr, 0, false);
        // The mark is set after the pill has been filled, and compares the pill's own template id
        // with the selection.
        pill->SetScrMemberInfo(SelectMark, pill->TplID() == selectTid, {}, false);
    }
}

// Moves the mark without filling the pills again, which is enough when only the selection has
// changed.
void UIPetTrainPanel::FlushSelectTrainItem() {
    for (UIItemNormalScr* pill : trainItems)
        if (pill) pill->SetScrMemberInfo(SelectMark, pill->TplID() == selectTid, {}, false);
}

// Builds both columns as text with matching lines: value, coefficient, then one line per aptitude.
// A line added to one column needs its partner in the other, or the rows no longer face each
// other. No label is written until the pet, its duan, the selected pill and the widgets have all
// been found.
void UIPetTrainPanel::RefreshJieStep() {
    UserPetMgr* pets = Pets();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    const ConfPetCommonDuan* cur = pets->GetConfPetCommonDuan(pet->get_curDuan());
    if (!cur) return;
    // Coefficients are stored in ten-thousandths: 2500 becomes 0.25.
    const float c0 = cur->coefficient() / 10000.0f;
    std::string current = FormatConfigText(Text(TextGroup, GradeValueKey), cur->show_value()) + "\n" +
                          FormatConfigText(Text(TextGroup, CoefficientKey), Coefficient(c0)) + "\n";
    const PetDuanDan* dan = pets->GetPetDuanDanByTid(selectTid);
    if (!dan || !dan->confDuanDan) return;
    if (!currentLabel || !targetLabel || !chanceLabel || !descLabel || !currencyNode) return;
    // A target duan without its row compares with nothing rather than stopping short.
    const ConfPetCommonDuan* up = pets->GetConfPetCommonDuan(dan->confDuanDan->up_lv());
    // Falling back to c0 makes the target coefficient and aptitudes repeat the current ones.
    const float c1 = up ? up->coefficient() / 10000.0f : c0;
    std::string target = runtime::Format(ValueFormat, up ? up->show_value() : std::string()) + "\n" +
                         runtime::Format(ValueFormat, Coefficient(c1)) + "\n";
    if (const auto& zizhis = pet->get_zizhiList(); zizhis && !zizhis->empty()) {
        const std::string middle = Text(TextGroup, ZizhiMiddleKey);
        const std::string suffix = Text(SuffixGroup, ZizhiSuffixKey);
        for (const PetZizhi& zizhi : *zizhis) {
            // Skipped before either column is extended, so the two keep the same number of lines.
            if (zizhi.propType == pb::PROPERTY_PET_CHENGZHANG_FIXED) continue;
            const std::string key = pb::EPropertyType_IsValid(zizhi.propType)
                                        ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(zizhi.propType))
                                        : std::string();
            current += runtime::Format(ZizhiLineFormat, Text(1, key), middle, suffix,
                                       ScaledZizhi(c0, zizhi.curValue)) +
                       "\n";
            // Only the number goes here; the name and suffix stand in the current column's line.
            target += runtime::Format(ValueFormat, ScaledZizhi(c1, zizhi.curValue)) + "\n";
        }
    }
    currentLabel->set_text(TrimLineFeeds(current));
    if (pet->get_IsCurDuanMax()) {
        SetActive(chanceLabel->gameObject(), false);
        SetActive(descLabel->gameObject(), false);
        SetActive(currencyNode->gameObject(), false);
        targetLabel->set_text(Text(TextGroup, TopGradeKey));
    } else {
        // The text is trimmed before it is wrapped, because afterwards the closing colour tag
        // would come last and the line feed before it could no longer be cut off.
        targetLabel->set_text(runtime::Format(ColorFormat, SkillDataManager::ColorToStr(SkillDataManager::GetColorByClass(1)),
                                              TrimLineFeeds(target)));
    }
    chanceLabel->set_text(FormatConfigText(Text(TextGroup, ChanceKey), ChanceText(dan->confDuanDan->up_ratio())));
    descLabel->set_text(pets->GetPetDuanDanDesc(dan->type));
    if (dan->currencyConsume) currencyNode->Flush(&*dan->currencyConsume);
}

void UIPetTrainPanel::OnItemClick(engine::GameObject* item) {
    auto* pill = item ? item->GetComponent<UIItemNormalScr>() : nullptr;
    if (!pill) return;
    const std::int32_t tid = pill->TplID();
    // The first click on another pill only selects it. The text and marks are both refreshed,
    // since both depend on `selectTid`.
    if (tid != selectTid) {
        selectTid = tid;
        RefreshJieStep();
        FlushSelectTrainItem();
        return;
    }
    RefreshJieStep();
    const PetDuanDan* dan = Pets()->GetPetDuanDanByTid(tid);
    if (!dan || !dan->itemConsume) return;
    // A click on the pill already selected opens its item tips, but only if the cost is covered.
    if (ItemUtils::IsConsumeEnough(dan->itemConsume->itemId, dan->itemConsume->count, true, true))
        Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(dan->itemConsume->itemId);
}

void UIPetTrainPanel::OnTrainButtonClicked() {
    UserPetMgr* pets = Pets();
    const PetDuanDan* dan = pets->GetPetDuanDanByTid(selectTid);
    if (!dan) return;
    // A pill without an item cost goes straight to the request. The request names the pill by its
    // type, not by its template id.
    if (dan->itemConsume &&
        !ItemUtils::IsConsumeEnough(dan->itemConsume->itemId, dan->itemConsume->count, true, true))
        return;
    PetMsgHandler::SendPetPeiyangRequest(pets->get_currentPetEntityId(), dan->type);
}

void UIPetTrainPanel::OnPreviewClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIPetDuanPriviewPanel::PanelName, true, {}, {});
}

void UIPetTrainPanel::OnHelpClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(HelpRule); }

}  // namespace zt
