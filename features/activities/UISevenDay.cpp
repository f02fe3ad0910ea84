/*
 * Draws a page of daily login awards: one featured award with its model and title sprites, and a
 * row for each configured day. UISevenDay::Init picks the featured award from the login day, then
 * ShowList sorts the days and clones a row for each, and every row fills its own item grid and
 * claim state. Page and rows hold no progress of their own but ask AwardMgr each time they draw.
 * In both classes Awake finds the widgets, so it has to run before Init. A claim click only sends
 * a request; the row changes when it is next drawn.
 */
#include "features/activities/UISevenDay.h"

#include <algorithm>
#include <vector>

#include "config/ConfAward.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/UserPetMgr.h"
#include "platform/runtime/MathRound.h"
#include "platform/runtime/StringFormat.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UISevenDay, engine::MonoBehaviour) {}
ZT_SCRIPT(SevenDayItem, engine::MonoBehaviour) {}

namespace {
AwardMgr* Awards() { return Singleton<AwardMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void OnClick(UIButton* button, std::function<void()> action) {
    if (button) kit::EventDelegate::Add(button->onClick, kit::EventDelegate::Callback(std::move(action)));
}
}  // namespace

// Old clones are removed before the null check, so a null list leaves the grid empty. The grid
// itself must not be null; ShowAwardList checks that before calling.
void FillSevenDayItems(UIGrid* grid, UIItemNormalScr* slotTemplate, const pb::PBPropsList* items) {
    UserPetMgr::DestroyChild(grid);
    if (!items) return;
    for (const pb::PBPropsInfo& item : items->props_list()) {
        if (!slotTemplate) break;
        UIItemNormalScr* slot = ObjectCommon::Instantiate(slotTemplate, grid->gameObject());
        // The template was hidden in SevenDayItem::Awake, and a clone starts out in the same
        // state.
        slot->gameObject()->SetActive(true);
        PackItemHelpFunction::FreshUIPackNormalItem(slot, item.tpl_id(), item.item_num());
        grid->AddChild(slot->transform());
    }
    // Set once after the loop, so the whole batch shares one layout request.
    grid->repositionNow = true;
}

// When the player entity or its fashion view can't be had, or the type is unknown, the avatar
// isn't touched and keeps what it showed before.
void ShowSevenDayAwardModel(ZtUIAvatar* avatar, const ConfSevenday_award* award) {
    if (!avatar || !award) return;
    switch (award->modeltype()) {
        case 1:
        case 2: {
            UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
            if (!user) return;
            if (auto view = FashionConfigExtend::GetPBRoleFashionView(user, award->showitemid()))
                avatar->ShowAvatarByUser(*view);
            break;
        }
        case 3: avatar->ShowAvatarByMountId(award->showitemid()); break;
        case 4: avatar->ShowAvatarByNpcId(award->showitemid()); break;
        default: break;
    }
}

// --- day row ---------------------------------------------------------------------------------

void SevenDayItem::Awake() {
    engine::GameObject* root = gameObject();
    dayLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Day");
    itemGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "Items");
    claimButton = ObjectCommon::GetChildComponent<UIButton>(root, "Claim");
    slotTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "SlotTemplate");
    SetShown(slotTemplate, false);
    doneMarker = ObjectCommon::GetChild(root, "Done");
    if (doneMarker) doneMarker->SetActive(false);
    // The handler is added to the button's list, not set in place of others, so running this twice
    // would send two requests per click.
    OnClick(claimButton, [this] { ClickGetAward(); });
}

// A null row stores the index but draws nothing. award is set before the three Show calls because
// each of them reads it.
void SevenDayItem::Init(const ConfSevenday_award* row, std::int32_t index) {
    dayIndex = index;
    if (!row) return;
    award = row;
    ShowDay();
    ShowAwardList();
    ShowBtnState();
}

void SevenDayItem::ShowDay() {
    if (award) SetText(dayLabel, runtime::Format(Text(DayFormatKey), std::to_string(award->day_index())));
}

void SevenDayItem::ShowAwardList() {
    // dayIndex counts from 1 and the list from 0, so day 1 reads entry 0. The items therefore
    // match the day only while the list is in day order.
    if (!award || !itemGrid) return;
    // By position in the server's list, as the day rows always have.
    const pb::PBPropsList* items = Awards()->GetAwardByIndex(dayIndex - 1);
    if (!items) {
        UserPetMgr::DestroyChild(itemGrid);
        return;
    }
    FillSevenDayItems(itemGrid, slotTemplate, items);
}

// A row has three states. With a current login day of 3, day 4 shows a disabled button, day 2 if
// undrawn shows an enabled one, and day 1 if drawn shows the Done marker in place of the button.
// Without the list or an award the row stays as it was.
void SevenDayItem::ShowBtnState() {
    const pb::SevenDayAwardList* list = Awards()->get_SevenDayAwardList();
    if (!list || !award) return;
    if (list->day_curlogin() < award->day_index()) {
        SetShown(claimButton, true);
        if (claimButton) claimButton->SetDisbale(true);
        if (doneMarker) doneMarker->SetActive(false);
        return;
    }
    const bool drawn = Awards()->IsAllReadyGetAward(award->day_index());
    SetShown(claimButton, !drawn);
    if (claimButton && !drawn) claimButton->SetDisbale(false);
    if (doneMarker) doneMarker->SetActive(drawn);
}

// Sends the award's own day number, not the row's place on the page, which sorting may have
// changed.
void SevenDayItem::ClickGetAward() {
    if (award) Awards()->SendSevenDayGetAwardReq(award->day_index());
}

// --- award page ------------------------------------------------------------------------------

void UISevenDay::Awake() {
    engine::GameObject* root = gameObject();
    title1 = ObjectCommon::GetChildComponentAddIfNotExist<UISprite>(root, "Title1");
    title2 = ObjectCommon::GetChildComponentAddIfNotExist<UISprite>(root, "Title2");
    avatar = ObjectCommon::GetChildComponentAddIfNotExist<ZtUIAvatar>(root, "Avatar");
    dayGrid = ObjectCommon::GetChildComponentAddIfNotExist<UIGrid>(root, "Days");
    dayTemplate = ObjectCommon::GetChild(root, "DayTemplate");
    if (dayTemplate) dayTemplate->SetActive(false);
}

void UISevenDay::Init() {
    AwardMgr* awards = Awards();
    const pb::SevenDayAwardList* list = awards->get_SevenDayAwardList();
    const ConfActivitySevenDay* config = awards->get_ConfActivitySevenDay();
    if (!list || !config || config->sevenday_award().empty()) return;
    // A player can have logged in on more days than there are awards: on day 9 with 7 awards, day
    // 7 is featured. The cast gives both arguments of min one type.
    const int day = std::min<int>(list->day_curlogin(), static_cast<int>(config->sevenday_award().size()));
    const ConfSevenday_award* award = awards->GetSevendayAwardByDayIndex(day);
    if (!award) return;
    // Set before the Show calls, as ShowAvatar and ShowTitle take their award from this field.
    featured = award;
    ShowAvatar();
    ShowTitle();
    ShowList();
}

void UISevenDay::ShowAvatar() { ShowSevenDayAwardModel(avatar, featured); }

void UISevenDay::ShowTitle() {
    if (!featured || !featured->client_info()) return;
    if (title1) title1->set_spriteName(featured->client_info()->spr1());
    if (title2) title2->set_spriteName(featured->client_info()->spr2());
}

// With days 1 and 2 drawn out of 4, the order is 3, 4, 1, 2. Equal entries must compare false both
// ways, as std::sort requires, so the last test has to stay a strict less-than.
bool UISevenDay::CompareFunc(const SevenDayItemSort& a, const SevenDayItemSort& b) {
    if (a.drawn != b.drawn) return !a.drawn;
    return a.dayIndex < b.dayIndex;
}

void UISevenDay::ShowList() {
    if (!dayGrid) return;
    // Rows are rebuilt from nothing each time, so a repeated Init doesn't pile up duplicates.
    UserPetMgr::DestroyChild(dayGrid);
    const ConfActivitySevenDay* config = Awards()->get_ConfActivitySevenDay();
    if (!config) return;
    // Two keys, so drawn days sink below undrawn ones whatever their index.
    std::vector<SevenDayItemSort> records;
    // Each record, and later its row, keeps a pointer into the config's award list and not a copy,
    // so that list must outlive the rows.
    for (const ConfSevenday_award& day : config->sevenday_award())
        records.push_back({Awards()->IsAllReadyGetAward(day.day_index()), day.day_index(), &day});
    std::sort(records.begin(), records.end(), CompareFunc);
    for (const SevenDayItemSort& record : records) {
        if (!dayTemplate) break;
        engine::GameObject* row = ObjectCommon::Instantiate(dayTemplate, dayGrid->gameObject());
        row->SetActive(true);
        // Init uses the widget pointers that Awake looks up, so the row is made active before the
        // component is added.
        row->AddComponent<SevenDayItem>()->Init(record.award, record.dayIndex);
        dayGrid->AddChild(row->transform());
    }
    dayGrid->repositionNow = true;
}

}  // namespace zt
