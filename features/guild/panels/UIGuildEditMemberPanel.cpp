/*
 * Runs a guild window with two pages: one gives members a title, the other renames titled seats.
 * List rows do not call their page. They push an event with their row index or an edited record,
 * and the window receives it and passes it to the page concerned. Picking a title rebuilds the
 * candidates, and ticking candidates builds up the appointment that the confirm button sends. The
 * title page and its member rows share curAppointTitle on GuildController, so it has to be set
 * before the rows are drawn.
 */
#include "features/guild/panels/UIGuildEditMemberPanel.h"

#include <string>

#include "config/ConfGuild.h"
#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildEditMemberPanel, UIPanelBase) {}
ZT_SCRIPT(GuildSetTitlePanel, engine::MonoBehaviour) {}
ZT_SCRIPT(GuildSetTitle_TitleItem, UIListItem) {}
ZT_SCRIPT(GuildSetTitle_MemberItem, UIListItem) {}
ZT_SCRIPT(GuildEditNicknamePanel, engine::MonoBehaviour) {}
ZT_SCRIPT(GuildEditNicknameTemplate, UIListItem) {}

using namespace guildpanel;

namespace {

// Takes the parameter already boxed, so the type the caller boxes must be the one the receiving
// handler reads back: an int for the two selection events, a GuildNicknamePtr for the submit
// event.
void Raise(int eventId, runtime::Box parameter) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, std::move(parameter));
}

// The value starts at -1, so an event from which no integer can be read yields -1 rather than row
// 0, which is a real row.
int IntParameter(const ClientEvent& event) {
    int value = -1;
    event.GetParameter(0, value);
    return value;
}

// The row template below `list` gets the row component; rows are its copies.
template <class Row>
UIListView* ListWithRow(engine::GameObject* root, const char* listPath, const char* rowPath) {
    UIListView* list = ObjectCommon::GetChildUIListView(root, listPath);
    engine::GameObject* row = ObjectCommon::GetChild(root, rowPath);
    // The component goes onto the template before the list copies it, so the copies come with
    // their row script. The template itself is then hidden, or it would show as an extra row
    // without data. If either object is missing, no template is set here, and the list pointer,
    // possibly null, is still returned; callers test it.
    if (list && row) {
        ObjectCommon::GetComponentAddIfNotExist<Row>(row);
        row->SetActive(false);
        list->itemTemplate = row;
    }
    return list;
}

void ShowHead(UIRenderTextureAtlasIcon* icon, const pb::PBPlayerMainData& role) {
    if (icon) PortraitManager::SetIcon(icon, role.role_face(), role.portrait_id(), false);
}

}  // namespace

// --- the window ---------------------------------------------------------------------------------

void UIGuildEditMemberPanel::Initialization() {
    // Finds the tabs and pages, then wires them. Each part is tested on its own, so a layout
    // without one tab or page still gets the rest. Both pages start hidden: OnShow brings up the
    // title page and a tab click the other.
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseButtonClicked(); });
    titleTab_ = ObjectCommon::GetChildComponent<UITab>(root, TitleTabPath);
    nicknameTab_ = ObjectCommon::GetChildComponent<UITab>(root, NicknameTabPath);
    titlePage_ = ObjectCommon::AddChildComponent<GuildSetTitlePanel>(root, TitlePagePath);
    nicknamePage_ = ObjectCommon::AddChildComponent<GuildEditNicknamePanel>(root, NicknamePagePath);
    if (titlePage_) {
        titlePage_->gameObject()->SetActive(false);
        titlePage_->Initialization();
    }
    if (nicknamePage_) {
        nicknamePage_->gameObject()->SetActive(false);
        nicknamePage_->Initialization();
    }
    if (titleTab_) {
        if (titlePage_) titleTab_->activeObj = titlePage_->gameObject();
        // Selecting the tab from code can run this callback as well as a player's click. The flag
        // tells the two apart, since OnShow calls Show on the page itself.
        titleTab_->onClick.emplace_back(kit::EventDelegate::Callback([this] {
            if (!selecting_) OnTabSetTitleClicked();
        }));
    }
    if (nicknameTab_) {
        if (nicknamePage_) nicknameTab_->activeObj = nicknamePage_->gameObject();
        nicknameTab_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnTabEditMemberClicked(); }));
    }
}

void UIGuildEditMemberPanel::OnShow() {
    // The flag must be true only while set_selected runs. Left on, it would make the tab ignore
    // the player's later clicks. Show is then called outside the test of the tab, so the title
    // page opens even when the tab was not found.
    if (titleTab_) {
        selecting_ = true;
        titleTab_->set_selected(true);
        selecting_ = false;
    }
    if (titlePage_) titlePage_->Show();
}

void UIGuildEditMemberPanel::OnRegisterEvent() {
    // The first three events come from the rows of the two pages. EventAppointed comes from the
    // guild controller and makes the title page redraw its member rows and counts.
    RegisterEvent(2, EventTitleMemberSelect, ZT_DELEGATE(this, &UIGuildEditMemberPanel::OnSetTitleSelectMemberEvent));
    RegisterEvent(2, EventNicknameSubmit, ZT_DELEGATE(this, &UIGuildEditMemberPanel::OnNickNameSubmitEvent));
    RegisterEvent(2, EventTitleSelect, ZT_DELEGATE(this, &UIGuildEditMemberPanel::OnSetTitleSelectTitleEvent));
    RegisterEvent(2, GuildController::EventAppointed, ZT_DELEGATE(this, &UIGuildEditMemberPanel::OnAppointRefreshEvent));
}

void UIGuildEditMemberPanel::OnTabSetTitleClicked() {
    if (titlePage_) titlePage_->Show();
}

void UIGuildEditMemberPanel::OnTabEditMemberClicked() {
    if (nicknamePage_) nicknamePage_->Show();
}

void UIGuildEditMemberPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(GuildController::EditMemberPanelName, false); }

void UIGuildEditMemberPanel::OnSetTitleSelectMemberEvent(const ClientEvent& event) {
    if (titlePage_) titlePage_->OnMemberSelect(IntParameter(event));
}

void UIGuildEditMemberPanel::OnSetTitleSelectTitleEvent(const ClientEvent& event) {
    if (titlePage_) titlePage_->OnTitleSelect(IntParameter(event));
}

void UIGuildEditMemberPanel::OnNickNameSubmitEvent(const ClientEvent& event) {
    GuildNicknamePtr record;
    // A record that is absent, of another type or null is dropped here, because the page's
    // OnNickNameSubmit dereferences it without a test.
    if (nicknamePage_ && event.GetParameter(0, record) && record) nicknamePage_->OnNickNameSubmit(record);
}

void UIGuildEditMemberPanel::OnAppointRefreshEvent(const ClientEvent&) {
    if (titlePage_) titlePage_->OnAppointRefreshEvent();
}

// --- the title page -----------------------------------------------------------------------------

void GuildSetTitlePanel::Initialization() {
    // ListWithRow is given the row class that matches the data added later: member rows read a
    // GuildMemberPtr and title rows a const ConfGuildTitle pointer. Mixing the two would leave the
    // rows unfilled, as their OnInitItem returns when the data is of another type.
    engine::GameObject* root = gameObject();
    memberList_ = ListWithRow<GuildSetTitle_MemberItem>(root, MemberListPath, MemberRowPath);
    titleList_ = ListWithRow<GuildSetTitle_TitleItem>(root, TitleListPath, TitleRowPath);
    emptyHint_ = ObjectCommon::GetChild(root, EmptyHintPath);
    SetActive(emptyHint_.get(), false);
    OnClick(ObjectCommon::GetChild(root, ConfirmPath), [this] { OnConfirmSetButtonClicked(); });
}

void GuildSetTitlePanel::Show() {
    gameObject()->SetActive(true);
    // The page opens with the candidates for title 2, whichever title was chosen the last time it
    // was shown.
    RefreshLeftTitle();
    RefreshListView(2);
    Guilds()->ResetAppointData();
}

void GuildSetTitlePanel::RefreshLeftTitle() {
    if (!titleList_) return;
    // Clearing comes before the configuration is read, so without a configuration the list ends up
    // empty instead of keeping old rows. Rows hold a pointer into the configuration, not a copy,
    // so those entries must outlive the rows. Title 5 is left out, which means a row's index is
    // not its title number.
    titleList_->Clear();
    if (const ConfGuildTitleList* titles = Guilds()->GetGuildTitleListConfig())
        for (const ConfGuildTitle& title : titles->title())
            if (title.title() != 5) titleList_->AddDataItem<GuildSetTitle_TitleItem>(runtime::Box(&title));
    titleList_->ChangeAllItem();
}

void GuildSetTitlePanel::RefreshListView(int title) {
    // Candidates for title 1 are asked for with GetMemberListByTitle(2), so the post is handed to
    // someone from title 2. For another title, say 3, the call is
    // GetMemberListByLessAndEqualTitle(3).
    GuildController* guilds = Guilds();
    const std::optional<GuildMemberList> candidates =
        title == 1 ? guilds->GetMemberListByTitle(2) : guilds->GetMemberListByLessAndEqualTitle(title);
    // No list and an empty list are treated alike: the method ends before curAppointTitle or the
    // rows change. Only title 1 puts up the hint.
    if (!candidates || candidates->empty()) {
        if (title == 1) SetActive(emptyHint_.get(), true);
        return;
    }
    SetActive(emptyHint_.get(), false);
    // The toggles read the appoint title while the rows are drawn.
    guilds->curAppointTitle = title;
    if (!memberList_) return;
    memberList_->Clear();
    for (const GuildMemberPtr& member : *candidates)
        memberList_->AddDataItem<GuildSetTitle_MemberItem>(runtime::Box(member));
    memberList_->ChangeAllItem();
    // The list is known to hold at least one candidate here, so index 0 exists.
    memberList_->SetSelectByIndex(0);
}

void GuildSetTitlePanel::OnTitleSelect(int index) {
    // Turns a row index into a title by reading the row's data, since title 5 has no row and the
    // two numbers need not agree. The double test covers data of another type and a stored null
    // pointer.
    if (!titleList_) return;
    titleList_->SetSelectByIndex(index);
    if (const auto* title = titleList_->GetData(index).Get<const ConfGuildTitle*>(); title && *title)
        RefreshListView((*title)->title());
}

void GuildSetTitlePanel::OnMemberSelect(int index) {
    if (memberList_) memberList_->SetSelectByIndex(index);
}

void GuildSetTitlePanel::OnAppointRefreshEvent() {
    // Redraws for the title already chosen, so the player stays on it after an appointment. The
    // title rows are rebuilt too, because they read the number of holders only when they are
    // filled.
    RefreshListView(Guilds()->curAppointTitle);
    RefreshLeftTitle();
}

void GuildSetTitlePanel::OnConfirmSetButtonClicked() {
    // Appointments to titles other than 1 are sent at once. Title 1 is a hand-over, so it asks
    // first and needs exactly one pending member with role data, whose name goes into the
    // question. With none or two chosen, the click does nothing.
    GuildController* guilds = Guilds();
    if (guilds->curAppointTitle != 1) {
        guilds->SendAppointRequest();
        return;
    }
    const GuildMemberList& pending = guilds->GetNewAppointMemberList();
    if (pending.size() != 1 || !pending[0] || !pending[0]->has_role_data()) return;
    // The dialog answers later, when the page may be gone. The callback therefore holds a Ref and
    // tests it before the call instead of relying on a bare this.
    const engine::Ref<GuildSetTitlePanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, FormatConfigText(Text(0, HandOverKey), pending[0]->role_data().name()), Text(0, HandOverTitleKey), {},
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnShanrangChairman();
        }));
}

// The hand-over uses the same request as the other titles; what sets it apart is the question
// asked beforehand.
void GuildSetTitlePanel::OnShanrangChairman() { Guilds()->SendAppointRequest(); }

void GuildSetTitle_TitleItem::Initialization() {
    inited_ = true;
    name_ = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    count_ = ObjectCommon::GetChildUILabel(gameObject(), CountPath);
    select_ = ObjectCommon::GetChild(gameObject(), SelectPath);
    SetActive(select_.get(), false);
    OnClick(gameObject(), [this] { OnItemClicked(); });
}

void GuildSetTitle_TitleItem::OnInitItem() {
    // A row can be filled more than once, so the lookups and the click wiring run on the first
    // fill only.
    if (!inited_) Initialization();
    const auto* title = get_data().Get<const ConfGuildTitle*>();
    if (!title || !*title) return;
    SetText(name_, (*title)->name());
    // The two numbers are the present holders and the configured limit: with 2 holders and a
    // max_num of 4, the text is formatted with 2 and 4.
    SetText(count_, FormatConfigText(Text(0, GuildInfoPanel::CountKey),
                                     Guilds()->GetMemberNumByTitle((*title)->title()), (*title)->max_num()));
}

void GuildSetTitle_TitleItem::SetSelect(bool selected) { SetActive(select_.get(), selected); }

void GuildSetTitle_TitleItem::OnItemClicked() {
    // The pending appointment is reset before the event goes out, so the candidates of the new
    // title are not built on top of choices made for the old one.
    Guilds()->ResetAppointData();
    Raise(UIGuildEditMemberPanel::EventTitleSelect, std::int32_t{index});
}

void GuildSetTitle_MemberItem::Initialization() {
    inited_ = true;
    engine::GameObject* root = gameObject();
    head_ = ObjectCommon::GetRenderTextureAtlasIcon(root, HeadPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    contribution_ = ObjectCommon::GetChildUILabel(root, ContributionPath);
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    toggle_ = ObjectCommon::GetChildUIToggle(root, TogglePath);
    select_ = ObjectCommon::GetChild(root, SelectPath);
    SetActive(select_.get(), false);
    OnClick(root, [this] { OnItemClicked(); });
    // The head and the toggle get click handlers of their own besides the row's, so that opening a
    // player's panel or ticking a member is handled apart from selecting the row.
    OnClick(ObjectCommon::GetChild(root, HeadPath), [this] { ClickHead(); });
    OnClick(ObjectCommon::GetChild(root, TogglePath), [this] { OnToggleClicked(); });
}

void GuildSetTitle_MemberItem::OnInitItem() {
    if (!inited_) Initialization();
    // Contribution and title come from the member record and are shown in any case. Head, name,
    // level and toggle are filled only when role data is present.
    const GuildMemberPtr* member = Member();
    if (!member || !*member) return;
    GuildController* guilds = Guilds();
    SetText(contribution_, std::to_string((*member)->total_contribution()));
    SetText(title_, guilds->GetTitleName((*member)->title()));
    if (!(*member)->has_role_data()) return;
    const pb::PBPlayerMainData& role = (*member)->role_data();
    ShowHead(head_, role);
    SetText(name_, role.name());
    SetText(level_, std::to_string(role.role_level()));
    // The toggle starts on for members who already hold the title being appointed. With
    // curAppointTitle at 2, a member of title 2 is drawn ticked and one of title 3 unticked.
    state_ = (*member)->title() == guilds->curAppointTitle;
    if (toggle_) toggle_->set_value(state_);
}

void GuildSetTitle_MemberItem::SetSelect(bool selected) { SetActive(select_.get(), selected); }

void GuildSetTitle_MemberItem::OnToggleClicked() {
    const GuildMemberPtr* member = Member();
    if (!member || !*member) return;
    // The controller decides whether the change counts, and state_ follows only on its consent. If
    // state_ is false, it is asked for true; on a refusal state_ stays false and the line below
    // sets the toggle back to false.
    if (Guilds()->AppointMemberTogClick(*member, !state_)) state_ = !state_;
    // Written either way: the toggle's own click may have switched it already.
    if (toggle_) toggle_->set_value(state_);
}

void GuildSetTitle_MemberItem::OnItemClicked() {
    Raise(UIGuildEditMemberPanel::EventTitleMemberSelect, std::int32_t{index});
}

void GuildSetTitle_MemberItem::ClickHead() {
    // Role data is required because it is what the interaction panel is opened with.
    const GuildMemberPtr* member = Member();
    if (member && *member && (*member)->has_role_data())
        Singleton<CommonInteractManager>::GetInstance()->ShowPanel((*member)->role_data(), 2);
}

// --- the seat-name page -------------------------------------------------------------------------

void GuildEditNicknamePanel::Initialization() {
    list_ = ListWithRow<GuildEditNicknameTemplate>(gameObject(), ListPath, RowPath);
    OnClick(ObjectCommon::GetChild(gameObject(), ConfirmPath), [this] { OnConfirmButtonClick(); });
}

void GuildEditNicknamePanel::Show() {
    gameObject()->SetActive(true);
    // The change list exists from the first Show on; until then submit and confirm do nothing.
    // Each later Show empties it, so edits that were not confirmed are dropped when the page is
    // opened again.
    if (!changed_) changed_.emplace();
    changed_->clear();
    RefreshUI();
}

void GuildEditNicknamePanel::RefreshUI() {
    if (!list_) return;
    list_->Clear();
    // Without a guild the list stays empty. Rows share the guild's own records, which is why an
    // edit must be made on a copy.
    if (const Guild* guild = OwnGuild())
        for (const GuildNicknamePtr& seat : guild->GetNickNameList())
            list_->AddDataItem<GuildEditNicknameTemplate>(runtime::Box(seat));
}

void GuildEditNicknamePanel::OnNickNameSubmit(const GuildNicknamePtr& record) {
    // A seat is identified by title and title_index together. A second edit of the same seat
    // overwrites the waiting entry: renaming seat (3, 1) to "A" and then to "B" leaves one entry
    // with "B". The stored entry is the row's copy, so overwriting it does not touch the guild's
    // records.
    if (!changed_) return;
    for (GuildNicknamePtr& entry : *changed_)
        if (entry->title() == record->title() && entry->title_index() == record->title_index()) {
            entry->set_nickname(record->nickname());
            return;
        }
    changed_->push_back(record);
}

void GuildEditNicknamePanel::OnConfirmButtonClick() {
    // The test is whether the list exists, not whether it holds anything. The request is made
    // before the window is told to close.
    if (!changed_) return;
    GuildMsgHandler::SendGuildNickNameRequest(*changed_);
    guildpanel::ShowPanel(GuildController::EditMemberPanelName, false);
}

void GuildEditNicknameTemplate::Awake() {
    UIListItem::Awake();
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    input_ = ObjectCommon::GetChildUIInput(root, InputPath);
    head_ = ObjectCommon::GetChild(root, HeadPath);
    empty_ = ObjectCommon::GetChild(root, EmptyPath);
    icon_ = ObjectCommon::GetRenderTextureAtlasIcon(root, HeadPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    if (input_) input_->onSubmit.emplace_back(kit::EventDelegate::Callback([this] { OnInputSubmit(); }));
    OnClick(head_.get(), [this] { ClickHead(); });
}

void GuildEditNicknameTemplate::OnInitItem() {
    // The seat's title and name are shown whether or not anyone sits in it. It counts as held only
    // if a member is found for that title and index, has role data, and the title is not 5.
    // Otherwise the empty marker replaces the head, and the method returns before holder, which
    // may be null, is read.
    const auto* seat = get_data().Get<GuildNicknamePtr>();
    if (!seat || !*seat) return;
    SetText(title_, Guilds()->GetTitleName((*seat)->title()));
    if (input_) input_->set_value((*seat)->nickname());
    const Guild* guild = OwnGuild();
    const GuildMemberPtr holder = guild ? guild->GetMemberByNick((*seat)->title(), (*seat)->title_index()) : nullptr;
    const bool held = holder && holder->has_role_data() && (*seat)->title() != 5;
    SetActive(head_.get(), held);
    SetActive(empty_.get(), !held);
    if (!held) return;
    SetText(name_, holder->role_data().name());
    SetText(level_, std::to_string(holder->role_data().role_level()));
    ShowHead(icon_, holder->role_data());
}

void GuildEditNicknameTemplate::OnInputSubmit() {
    const auto* seat = get_data().Get<GuildNicknamePtr>();
    if (!seat || !*seat || !input_) return;
    // A copy: the guild's own names change only when the server accepts.
    auto edited = std::make_shared<pb::PBGuildNickname>(**seat);
    // The copy keeps title and title_index, by which the page matches repeated edits. Boxing it as
    // a GuildNicknamePtr gives the event handler the type it asks for.
    edited->set_nickname(input_->value());
    Raise(UIGuildEditMemberPanel::EventNicknameSubmit, GuildNicknamePtr(edited));
}

}  // namespace zt
