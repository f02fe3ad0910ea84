/*
 * Shows the skill in the current pet slot, places upgrade books for it and sends the level-up or
 * forget request. RefreshUI copies the slot, draws either the level-up or the full-level view,
 * then places books from the bag. The copied slot, bookId and bookNum are the shared state: the
 * rate label, the button checks and the request all read them, so a change to bookNum has to be
 * followed by a refresh of the label. Initialization must run first to find the widgets. Requests
 * change nothing on the page by themselves.
 */
#include "features/pets/PetSkillRightLevelUpUI.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "combat/ui/UISkillTipsItem.h"
#include "config/ConfItemBase.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetWindowCommon.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Number.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetSkillRightLevelUpUI, engine::MonoBehaviour) {}

namespace {
using petwindow::Pets;
using petwindow::Text;
constexpr int TextGroup = 20, CaptionGroup = 0;
// Rates are percentages, so 100 means certain success.
constexpr float SureRate = 100.0f;

SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }
std::int32_t BagCount(std::int32_t tplId) { return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId); }

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// The rate of `text` for `books` books: its parts are the rates for one,
// two, ... books, each a number with '%' around it.
std::optional<float> RateOf(std::string_view text, int books) {
    // Splits at commas and keeps empty parts, so positions still match book counts: "30%,,100%"
    // gives three parts, and the third is still the rate for three books.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Book counts start at 1 and parts at 0. For "40%,70%,100%" two books read part 1 and give 70,
    // while four books have no part and give no value.
    if (books < 1 || static_cast<int>(parts.size()) < books) return std::nullopt;
    std::string_view part = parts[static_cast<std::size_t>(books - 1)];
    // An empty part counts as no rate, which lets the caller try another entry. A part that is
    // present but is not a number gives 0 and ends the caller's search.
    if (part.empty()) return std::nullopt;
    while (!part.empty() && part.front() == '%') part.remove_prefix(1);
    while (!part.empty() && part.back() == '%') part.remove_suffix(1);
    float rate = 0.0f;
    return runtime::Single::TryParse(part, rate) ? rate : 0.0f;
}

}  // namespace

// Finds the widgets and connects the buttons and book slots. A missing book slot leaves a null in
// bookItems, so code that uses the array later has to allow for null.
void PetSkillRightLevelUpUI::Initialization() {
    engine::GameObject* go = gameObject();
    skillItem = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, SkillItemPath);
    tips = ObjectCommon::GetComponentAddIfNotExist<UISkillTipsItem>(go);
    nameLabel = ObjectCommon::GetChildUILabel(go, NamePath);
    curLevelLabel = ObjectCommon::GetChildUILabel(go, CurLevelPath);
    nextLevelLabel = ObjectCommon::GetChildUILabel(go, NextLevelPath);
    fullLevelLabel = ObjectCommon::GetChildUILabel(go, FullLevelPath);
    curPowerLabel = ObjectCommon::GetChildUILabel(go, CurPowerPath);
    nextPowerLabel = ObjectCommon::GetChildUILabel(go, NextPowerPath);
    fullPowerLabel = ObjectCommon::GetChildUILabel(go, FullPowerPath);
    rateLabel = ObjectCommon::GetChildUILabel(go, RatePath);
    costLabel = ObjectCommon::GetChildUILabel(go, CostPath);
    levelFullGroup = ObjectCommon::GetChild(go, LevelFullGroupPath);
    levelUpGroup = ObjectCommon::GetChild(go, LevelUpGroupPath);
    petwindow::OnClick(ObjectCommon::GetChild(go, LevelUpBtnPath), [this] { OnLevelUpButtonClicked(); });
    petwindow::OnClick(ObjectCommon::GetChild(go, ForgetBtnPath), [this] { OnForgetButtonClicked(); });
    for (int i = 0; i < BookSlotCount; ++i) {
        UIItemNormalScr* book = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, FormatConfigText(BookItemFormat, i));
        bookItems[static_cast<std::size_t>(i)] = book;
        if (!book) continue;
        // The slot index is stored as the item's id, because the click handler receives only the
        // game object and needs the index to clear the right slot.
        book->SetID(i, 0);
        if (engine::GameObject* bookObject = book->gameObject())
            ZtUIEventListener::Get(bookObject)->onClick =
                ZtUIEventListener::VoidDelegate([this](engine::GameObject* clicked) { OnBookItemUIClicked(clicked); });
    }
}

// Redraws the page from the slot that is current now. With no slot the copy is dropped, which
// disables the level-up and forget actions. If the skill data is missing, the copy is already
// updated but the widgets keep their old content.
void PetSkillRightLevelUpUI::RefreshUI() {
    UserPetMgr* pets = Pets();
    const pb::PBMsgPetSkillSlot* slot = pets->GetSkillBySlot(pets->currentSlotId);
    if (!slot) {
        slotData.reset();
        return;
    }
    slotData = *slot;
    const int pet = pets->get_currentPetEntityId();
    const auto skill = Skills()->GetSkillDataByServerSkillID(pet, slot->skill_id());
    if (!skill) return;
    if (skillItem) {
        skillItem->SetScrMemberInfo(MemberPassive, skill->GetSkillTypeFlag() == 1, "", false);
        skillItem->SetScrMemberInfo(MemberActive, skill->GetSkillTypeFlag() == 2, "", false);
        PackItemHelpFunction::FreshUISkillItem(skillItem, pet, slot->skill_id(), slot->skill_level(), true);
    }
    if (tips) tips->Init(skill);
    SetText(nameLabel, skill->GetClassColorSkillName());
    // The level-up view is used while the next level is above the current one. With level 3 and
    // next 4 it is shown; with both at 10 the full view appears and shows 10.
    const std::int32_t level = skill->GetSkillLevel(), next = skill->GetNextSkillLevel();
    if (level < next)
        RefreshLevelUpUI(skill.get(), level, next);
    else
        RefreshLevelFullUI(skill.get(), next);
    // This has to come last, because RefreshLevelUpUI empties the book slots and this call fills
    // them again from the bag.
    OnSkillBookItemLevelupEvent(GetUpdateBookId());
}

// Draws current and next values side by side and resets the placed books. The caller passes a next
// level above the current one.
void PetSkillRightLevelUpUI::RefreshLevelUpUI(const SkillData* skill, std::int32_t level, std::int32_t nextLevel) {
    if (!skill) return;
    petwindow::SetActive(levelUpGroup, true);
    // A level-full state before hid these labels.
    for (UILabel* label : {curLevelLabel, nextLevelLabel, curPowerLabel, nextPowerLabel}) Show(label, true);
    SetText(curLevelLabel, std::to_string(level));
    SetText(nextLevelLabel, std::to_string(nextLevel));
    SetText(curPowerLabel, std::to_string(skill->GetSkillPower(level)));
    SetText(nextPowerLabel, std::to_string(skill->GetSkillPower(nextLevel)));
    RefreshCostUI(skill);
    ClearAllBookItem();
    RefreshSuccessRateLabel();
    // The full-level widgets are hidden as a set: if one of them is missing, none is touched.
    if (fullLevelLabel && fullPowerLabel && levelFullGroup) {
        Show(fullLevelLabel, false);
        Show(fullPowerLabel, false);
        levelFullGroup->SetActive(false);
    }
}

// Shows the final level with its power, then hides the level-up group and its labels. These are
// also hidden as a set, only when all of them exist.
void PetSkillRightLevelUpUI::RefreshLevelFullUI(const SkillData* skill, std::int32_t level) {
    if (!skill) return;
    SetText(fullLevelLabel, std::to_string(level));
    SetText(fullPowerLabel, std::to_string(skill->GetSkillPower(level)));
    Show(fullLevelLabel, true);
    Show(fullPowerLabel, true);
    petwindow::SetActive(levelFullGroup, true);
    if (levelUpGroup && curLevelLabel && nextLevelLabel && curPowerLabel && nextPowerLabel && rateLabel) {
        levelUpGroup->SetActive(false);
        for (UILabel* label : {curLevelLabel, nextLevelLabel, curPowerLabel, nextPowerLabel, rateLabel}) Show(label, false);
    }
}

void PetSkillRightLevelUpUI::RefreshCostUI(const SkillData* skill) {
    if (!skill || !costLabel) return;
    const auto list = ConsumeManager::GetConsumeInfoList(skill->GetNextConsume());
    // Without a cost the previous one stays on screen.
    if (!list || list->empty()) return;
    // The first cost entry is the one displayed, and it is kept so that OnLevelUpButtonClicked can
    // check the same item and count.
    costInfo = list->front();
    costLabel->set_text(std::to_string(costInfo->count));
    // Both flags are false because this check only picks the colour. The button passes true for
    // both, which also tells the player about a shortage.
    const bool enough = ItemUtils::IsConsumeEnough(costInfo->itemId, costInfo->count, false, false);
    costLabel->set_color(enough ? engine::Color::white() : engine::Color::red());
}

// Finds the skill data for exactly the level in the copied slot by way of the group id.
// GetUpdateBookId and GetSuccessRateByBookNum both use it, so the book and its rates refer to the
// same level. Returns null when no slot is copied.
std::shared_ptr<SkillData> PetSkillRightLevelUpUI::SlotLevelSkill() const {
    if (!slotData) return nullptr;
    const int group = Singleton<SkillManager>::GetInstance()->GetGroupId(slotData->skill_id(), slotData->skill_level(), 0, 0, 0);
    return Skills()->GetSkillDataBySkillID(Pets()->get_currentPetEntityId(), group);
}

// The book id is stored as text in the config. Missing data or text that is not a number gives 0,
// which the level-up button rejects because it requires a bookId of at least 1.
std::int32_t PetSkillRightLevelUpUI::GetUpdateBookId() const {
    const auto skill = SlotLevelSkill();
    const ConfSkillLearnList* learn = skill ? skill->GetConfSkillLearnData() : nullptr;
    if (!learn) return 0;
    std::int32_t id = 0;
    return runtime::Int32::TryParse(learn->upgrade_book(), id) ? id : 0;
}

// Places books automatically from the first slot on. With six books owned, four slots and rates of
// 40, 70, 100 and 100, it places three, since the third reaches 100. With two books owned it
// places both and the rate is 70.
void PetSkillRightLevelUpUI::OnSkillBookItemLevelupEvent(std::int32_t bookItemId) {
    ClearAllBookItem();
    bookId = bookItemId;
    // This has to be set after ClearAllBookItem, which zeroes it, and before the loop, because
    // GetSuccessRateByBookNum returns 0 while bookNum is below 1.
    bookNum = std::min(BagCount(bookItemId), BookSlotCount);
    // The fewest books that make the level-up sure, or every owned one.
    for (int i = 0; i < bookNum; ++i) {
        PackItemHelpFunction::FreshUIPackNormalItem(bookItems[static_cast<std::size_t>(i)], bookItemId, 1, i);
        if (GetSuccessRateByBookNum(i + 1) >= SureRate) {
            bookNum = i + 1;
            break;
        }
    }
    RefreshSuccessRateLabel();
}

// Empties every book slot and sets the count to 0. Slots with no widget are skipped.
void PetSkillRightLevelUpUI::ClearAllBookItem() {
    for (int i = 0; i < BookSlotCount; ++i) {
        UIItemNormalScr* book = bookItems[static_cast<std::size_t>(i)];
        if (!book) continue;
        book->Reset();
        // The index is written again after Reset, since OnBookItemUIClicked relies on it to know
        // which slot was clicked.
        book->SetID(i, 0);
    }
    bookNum = 0;
    RefreshSuccessRateLabel();
}

// Takes one book out of a slot and shows the empty mark. An index out of range changes nothing,
// not even the count.
void PetSkillRightLevelUpUI::ClearBookItem(int index) {
    if (index < 0 || index >= BookSlotCount) return;
    if (UIItemNormalScr* book = bookItems[static_cast<std::size_t>(index)]) {
        for (int member : {MemberBackground, MemberFrame, MemberIcon, MemberCount}) book->SetScrMemberInfo(member, false, "", false);
        book->SetScrMemberInfo(MemberEmpty, true, "", false);
        book->SetID(index, 0);
    }
    // bookNum counts the placed books and does not record which slots hold them. Taking the first
    // of three leaves 2, and the label then shows the rate for two books. The count never drops
    // below 0.
    bookNum = std::max(bookNum - 1, 0);
    RefreshSuccessRateLabel();
}

// A click on a filled slot removes its book. A click on an empty slot runs the automatic placement
// again for all slots, so books removed earlier may come back too.
void PetSkillRightLevelUpUI::OnBookItemUIClicked(engine::GameObject* go) {
    UIItemNormalScr* item = go ? go->GetComponent<UIItemNormalScr>() : nullptr;
    if (!item) return;
    if (item->TplID() > 0) {
        ClearBookItem(item->ID());
        return;
    }
    const std::int32_t book = GetUpdateBookId();
    // Without a book the check shows the shortage and the obtain paths.
    if (ItemUtils::IsConsumeEnough(book, 1, true, true)) OnSkillBookItemLevelupEvent(book);
}

// Returns the rate in percent for the given number of books at the copied slot's level, or 0 when
// no book is placed or no data is found. The argument can differ from bookNum: the placement loop
// uses it to try 1, 2 and so on.
float PetSkillRightLevelUpUI::GetSuccessRateByBookNum(int bookCount) const {
    if (bookNum < 1 || !slotData) return 0.0f;
    const auto skill = SlotLevelSkill();
    const ConfSkillLearnList* learn = skill ? skill->GetConfSkillLearnData() : nullptr;
    if (!learn) return 0.0f;
    // Entries for other levels or without rate text are passed over. A matching entry with no rate
    // for this many books does not stop the search, so a later entry for the same level can still
    // supply it.
    for (const ConfSkillLevelUp& entry : learn->skill_levelup_list()) {
        if (entry.skill_level() != slotData->skill_level() || entry.rateclient().empty()) continue;
        if (const auto rate = RateOf(entry.rateclient(), bookCount)) return *rate;
    }
    return 0.0f;
}

// With no book placed, a separate text is shown and not a rate of 0. Otherwise the number goes
// through RateFormat first, and the result is put into the RateKey text.
void PetSkillRightLevelUpUI::RefreshSuccessRateLabel() {
    if (!rateLabel) return;
    rateLabel->gameObject()->SetActive(true);
    if (bookNum != 0)
        rateLabel->set_text(
            FormatConfigText(Text(TextGroup, RateKey), FormatConfigText(RateFormat, GetSuccessRateByBookNum(bookNum))));
    else
        rateLabel->set_text(Text(TextGroup, NoBookRateKey));
}

// Checks for books, then for the cost, and asks for confirmation when success is not certain. Two
// books at 70 open the dialog; three at 100 send the request at once.
void PetSkillRightLevelUpUI::OnLevelUpButtonClicked() {
    if (!slotData || bookId < 1 || bookNum <= 0) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoBookCode, runtime::BoxArray{});
        return;
    }
    if (costInfo && !ItemUtils::IsConsumeEnough(costInfo->itemId, costInfo->count, true, true)) return;
    // Four books are the most that can be placed: they go without asking,
    // whatever their rate.
    if (GetSuccessRateByBookNum(bookNum) >= SureRate || bookNum > 3) {
        // The limit of 3 in this condition is a literal that goes with four book slots, so it has
        // to change together with BookSlotCount.
        ConfirmLevelUp();
        return;
    }
    // The name stays empty if the item's config is incomplete, and the dialog still opens.
    std::string bookName;
    const auto* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(GetUpdateBookId(), true);
    if (item && item->item_basiscs() && item->item_client())
        bookName = FormatConfigText(BookNameFormat, PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()),
                                    item->item_client()->ui_name());
    // The dialog may outlive this page, so the callback holds a Ref and tests it before calling
    // back.
    engine::Ref<PetSkillRightLevelUpUI> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowDoubleButton(
        0, FormatConfigText(Text(TextGroup, ConfirmKey), bookName), {}, Text(CaptionGroup, ConfirmCancelKey),
        Text(TextGroup, ConfirmOkKey), DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->ConfirmLevelUp();
        }));
}

// Called directly or from the dialog. The values are read at this moment and not when the dialog
// opened, so books removed in between are not counted. The slot copy is tested again because a
// refresh may have dropped it meanwhile.
void PetSkillRightLevelUpUI::ConfirmLevelUp() {
    if (!slotData) return;
    UserPetMgr* pets = Pets();
    PetMsgHandler::OnSendUpgradeSkillRequest(pets->get_currentPetEntityId(), slotData->skill_id(), pets->currentSlotId,
                                             bookId, bookNum);
}

// Asks for confirmation and shows the refund before forgetting the skill. Without learn data, or
// without an entry for the skill's level, no dialog opens.
void PetSkillRightLevelUpUI::OnForgetButtonClicked() {
    if (!slotData) return;
    const auto skill = Skills()->GetSkillDataByServerSkillID(Pets()->get_currentPetEntityId(), slotData->skill_id());
    const ConfSkillLearnList* learn = skill ? skill->GetConfSkillLearnData() : nullptr;
    if (!learn) return;
    // The first entry whose level equals the skill's level supplies the number of fragments. The
    // fragment item itself comes from the learn data and is the same for all levels.
    const ConfSkillLevelUp* entry = nullptr;
    for (const ConfSkillLevelUp& e : learn->skill_levelup_list())
        if (e.skill_level() == skill->GetSkillLevel()) {
            entry = &e;
            break;
        }
    if (!entry) return;
    // What the player gets back for a skill of this level.
    const std::string gain = FormatConfigText(GainFormat, learn->book_fragment(), entry->book_fragment_num());
    engine::Ref<PetSkillRightLevelUpUI> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowGainConfirmPanel(
        Text(TextGroup, ForgetTitleKey), Text(TextGroup, ForgetDescKey), Text(CaptionGroup, ForgetCancelKey),
        Text(CaptionGroup, ForgetOkKey), gain, DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->ConfirmForgetSkill();
        }),
        DialogBoxManager::ParamDelegate());
}

// The request names the pet and the slot but not the skill, so it applies to the slot that is
// current when the player confirms.
void PetSkillRightLevelUpUI::ConfirmForgetSkill() {
    UserPetMgr* pets = Pets();
    pets->SendPetSkillFogetRequest(pets->get_currentPetEntityId(), pets->currentSlotId);
}

void PetSkillRightLevelUpUI::RefeshSkillBookItemList() {
    bookNum = BagCount(bookId);
    for (int i = 0; i < BookSlotCount; ++i)
        if (i >= bookNum) ClearBookItem(i);
}

}  // namespace zt
