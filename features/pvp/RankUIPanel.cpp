/*
 * Turns a choice in the board tree, a tab or the choice list into a call on the rank board
 * manager, and puts on screen what the manager hands back through its callbacks. A tree node goes
 * to SetRankPanelTabId, a tab to the manager's UpdatePopList, and a chosen name is mapped to a
 * server board id for RequestRankList. UpdateRankList then refills the list by row count alone:
 * each RankItem fetches its own row from the manager by index. The manager's selected row index is
 * shared too, written by the panel and read by the rows for their highlight. OnStart finds the
 * widgets before it installs the callbacks that use them, and OnRemove takes the callbacks away.
 */
#include "features/pvp/RankUIPanel.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "features/pvp/RankBoardManager.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/controls/UITreeView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(RankUIPanel, UIPanelBase) {}
ZT_SCRIPT(RankItem, UIListItem) {}

namespace {

RankBoardManager* Ranks() { return Singleton<RankBoardManager>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(0, key); }

// Activates the label as well as writing it, so a line hidden by ChangeDiscribeVisible(false)
// comes back as soon as one of the setters below is called, even with an empty text.
void SetShown(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) {
        shown->gameObject()->SetActive(true);
        shown->set_text(text);
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Assigns onClick rather than adding to it, so a second call for the same button replaces the
// first action. A button missing from the layout is skipped.
void OnClick(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

// Tab i's handler.
constexpr void (RankUIPanel::*TabHandlers[RankUIPanel::MaxTabs])() = {
    &RankUIPanel::OnTab0Clicked, &RankUIPanel::OnTab1Clicked, &RankUIPanel::OnTab2Clicked, &RankUIPanel::OnTab3Clicked,
    &RankUIPanel::OnTab4Clicked, &RankUIPanel::OnTab5Clicked, &RankUIPanel::OnTab6Clicked};

// On these boards the player is represented by the guild: GetCompareId matches guild ids instead
// of role ids, and a player without a guild gets no line of their own.
bool IsGuildBoard(std::int32_t type) {
    return type == pb::RANK_TYPE_GUILD_LIVENESS || type == pb::RANK_TYPE_GUILD_LEVEL || type == pb::RANK_TYPE_GUILD_POWER;
}

}  // namespace

UserEntity* RankUIPanel::ownEntity() const { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

std::string RankUIPanel::ValueText(std::int32_t rankType, std::int32_t value) {
    // The lower part is not padded: 12034 becomes "12-34" and 12005 becomes "12-5".
    if (rankType == pb::RANK_TYPE_XINMO) return runtime::Format(TwoNumberFormat, value / 1000, value % 1000);
    return std::to_string(value);
}

// --- starting and showing ----------------------------------------------------------------------

void RankUIPanel::OnStart() {
    engine::GameObject* root = gameObject();
    rankDiscribeLabel = ObjectCommon::GetChildUILabel(root, RankDiscribePath);
    rankLabel = ObjectCommon::GetChildUILabel(root, RankPath);
    discribe1Label = ObjectCommon::GetChildUILabel(root, Discribe1Path);
    text1Label = ObjectCommon::GetChildUILabel(root, Text1Path);
    discribe2Label = ObjectCommon::GetChildUILabel(root, Discribe2Path);
    text2Label = ObjectCommon::GetChildUILabel(root, Text2Path);
    rankListView = ObjectCommon::GetChildUIListView(root, ListPath);
    popListCompanion = ObjectCommon::GetChild(root, PopCompanionPath);
    popList = ObjectCommon::GetChildUIPopupList(root, PopListPath);
    popButtonLabel = ObjectCommon::GetChildUILabel(root, PopButtonLabelPath);
    myDuanWeiButton = ObjectCommon::GetChild(root, TierButtonPath);
    tabGroup = ObjectCommon::GetChildComponent<UITabGroup>(root, TabGroupPath);
    tabs.clear();
    for (int i = 0; i < MaxTabs; ++i) {
        UITab* tab = ObjectCommon::GetChildComponent<UITab>(root, runtime::Format(TabPathFormat, i));
        // Stopping at the first gap keeps a tab's position in tabs equal to the number in its path
        // and in TabHandlers, which UpdateTabData and OnTabClicked rely on.
        if (!tab) break;
        tabs.emplace_back(tab);
        // The handler is copied into the lambda, since i has moved on by the time a click arrives.
        OnClick(tab->gameObject(), [this, handler = TabHandlers[i]] { (this->*handler)(); });
    }
    titleLabels.clear();
    // Unlike the tabs, a missing title is skipped, so later titles move down one place in
    // titleLabels and FreshLabel numbers them by that place.
    for (int i = 0; i < MaxTitles; ++i)
        if (UILabel* title = ObjectCommon::GetChildUILabel(root, runtime::Format(TitlePathFormat, i))) titleLabels.emplace_back(title);
    if (UIPopupList* choices = popList.get())
        kit::EventDelegate::Set(choices->onChange, kit::EventDelegate::Callback([this] { OnPopListSelect(); }));
    OnClick(myDuanWeiButton.get(), [this] { OnMyDuanWeiButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });

    RankBoardManager* ranks = Ranks();
    // The owner is recorded so that OnRemove can tell whether the callbacks still belong to this
    // window.
    ranks->SetCallbackOwner(this);
    ranks->onUpdateRankUI = RankBoardManager::UpdateRankUIHandler(this, &RankUIPanel::UpdateRankList);
    ranks->onUpdatePopList = RankBoardManager::UpdatePopListHandler(this, &RankUIPanel::UpdatePopList);
    ranks->onPopListVisible = RankBoardManager::PopListVisibleHandler(this, &RankUIPanel::PopListVisible);
    ranks->onChangeAllTabVisible = RankBoardManager::ChangeAllTabVisible(this, &RankUIPanel::ChangeAllTabVisible);
    ranks->onUpdateTab = RankBoardManager::UpdateTab(this, &RankUIPanel::UpdateTabData);
    ranks->onUpdateDiscribe = RankBoardManager::UpdateDiscribe(this, &RankUIPanel::NewUpdateDisctibeData);
    ranks->onUpdateDuanWeiBtnVisible = RankBoardManager::UpdateDuanWeiBtnVisible(this, &RankUIPanel::MyDuanWeiBtnVisible);
    CreateLeftTypeButton();
    worldLevelButton = ObjectCommon::GetChild(root, WorldLevelButtonPath);
    OnClick(worldLevelButton.get(), [this] { OnWorldLevelButtonClicked(); });
}

// The manager's callbacks are this window's: they go with it.
void RankUIPanel::OnRemove() {
    // If another window has become the owner since, its callbacks are left in place.
    if (Ranks()->callbackOwner.get() == this) Ranks()->ClearCallbacks();
}

void RankUIPanel::OnRegisterEvent() { RegisterEvent(2, RowClickEvent, ZT_DELEGATE(this, &RankUIPanel::OnRankItemSelect)); }

void RankUIPanel::OnShow() {
    // The size is checked before either element is read, and both keys must be present as
    // std::int32_t. With one missing or of another type, the pair is ignored and the last node is
    // used, which is (0, 0) until a first selection is stored.
    const auto* mainKey = args.size() >= 2 ? args[0].Get<std::int32_t>() : nullptr;
    const auto* childKey = args.size() >= 2 ? args[1].Get<std::int32_t>() : nullptr;
    if (mainKey && childKey)
        FindDefaultItem(*mainKey, *childKey);
    else
        FindDefaultItem(lastMainKey, lastChildKey);
}

void RankUIPanel::GetRollbackData(runtime::BoxArray& data) {
    // Main key first, then child key, both boxed as std::int32_t: the order and type OnShow reads
    // from args.
    data = {runtime::Box(lastMainKey), runtime::Box(lastChildKey)};
}

void RankUIPanel::CreateLeftTypeButton() {
    auto top = Ranks()->GetMainLevelConf();
    // With nothing to list, no tree is created and treeView stays null, which makes
    // FindDefaultItem do nothing.
    if (!top || top->empty()) return;
    UITreeView* tree = ObjectCommon::AddChildComponent<UITreeView>(gameObject(), TreePath);
    treeView = tree;
    if (!tree) return;
    for (const ConfRankInfo_UI* entry : *top) {
        // The config id, as text, goes in with the node, and the config pointer is boxed alongside
        // it as the node's data.
        UITreeMainItem* main = tree->AddMainItem(entry->name(), std::to_string(entry->id()), runtime::Box(entry));
        if (!main) continue;
        for (std::int32_t id : entry->childrank()) {
            const ConfRankInfo_UI* child = Ranks()->GetConfRankInfo_UI(id);
            if (!child) continue;
            // A child of ui level 2 becomes a selectable row under its main node. A child of
            // another level adds no row and makes the main node itself selectable instead.
            // Children without a config are skipped.
            if (child->uilevel() == 2) {
                if (UITreeChildItem* row = main->AddChild(child->name(), runtime::Box(child), std::to_string(id)))
                    row->onChildSelect = [this](const runtime::Box& conf) { OnItemSelect(conf); };
            } else {
                main->onMainSelect = [this](const runtime::Box& conf) { OnItemSelect(conf); };
            }
        }
    }
}

void RankUIPanel::FindDefaultItem(std::int32_t mainKey, std::int32_t childKey) {
    if (UITreeView* tree = treeView.get()) tree->SetDefaultItem(mainKey, childKey);
}

void RankUIPanel::OnItemSelect(const runtime::Box& conf) {
    if (UITreeView* tree = treeView.get()) {
        // The keys come from the tree, not from conf, because SetDefaultItem needs the tree's own
        // pair to return to this node. They are static, so they outlast the window and serve the
        // next OnShow without arguments.
        int mainKey = 0, childKey = 0;
        tree->GetSelectItem(mainKey, childKey);
        lastMainKey = mainKey;
        lastChildKey = childKey;
    }
    Ranks()->SetRankPanelTabId(conf);
}

// --- tabs and the choice list --------------------------------------------------------------------

void RankUIPanel::ChangeAllTabVisible(bool visible) {
    for (const auto& tab : tabs) SetActive(tab ? tab->gameObject() : nullptr, visible);
}

void RankUIPanel::UpdateTabData(std::int32_t index, const std::string& name) {
    // Indexes beyond the tabs found in OnStart are ignored, so a layout with fewer than MaxTabs
    // works.
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) return;
    UITab* tab = tabs[static_cast<std::size_t>(index)].get();
    if (!tab) return;
    if (UILabel* label = ObjectCommon::GetChildUILabel(tab->gameObject(), TabLabelPath)) label->set_text(name);
    // Naming a tab also shows it, which undoes ChangeAllTabVisible(false) for the tabs in use. Tab
    // 0 is then clicked through the group, after its label and visibility are set, so the first
    // tab starts out selected.
    tab->gameObject()->SetActive(true);
    if (index == 0)
        if (UITabGroup* group = tabGroup.get()) group->OnTabClick(tab);
}

void RankUIPanel::OnTabClicked(std::int32_t index) { Ranks()->UpdatePopList(index); }

void RankUIPanel::UpdatePopList(const std::vector<const ConfRankInfo_UI*>* list, std::int32_t defaultIndex) {
    UIPopupList* choices = popList.get();
    if (!choices || !list || list->empty()) {
        engine::Debug::LogError("RankUIPanel: no choice list to fill");
        return;
    }
    // Emptied before the widget is touched: a change reported during the reset then finds no match
    // in OnPopListSelect and asks for no board.
    popNames.clear();
    choices->Clear();
    // Cleared first, so choosing the same name again still asks for its board.
    choices->set_value(std::string());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string& name = (*list)[i]->name();
        choices->AddItem(name);
        // The name has to be in popNames before set_value below, because OnPopListSelect, bound to
        // onChange, looks the new value up there. popNames keeps the order of list, so a position
        // in one is a position in the other.
        popNames.push_back(name);
        // A defaultIndex outside the list matches no entry, so the list is filled but nothing is
        // chosen.
        if (static_cast<std::int32_t>(i) == defaultIndex) {
            choices->set_value(name);
            FreshButtonName(defaultIndex);
        }
    }
    FreshLabel();
}

void RankUIPanel::OnPopListSelect() {
    UIPopupList* choices = popList.get();
    if (!choices) return;
    // The widget reports only a name, so its position is recovered from popNames. If two entries
    // share a name, the first one is taken.
    const auto found = std::find(popNames.begin(), popNames.end(), choices->value());
    if (found == popNames.end()) return;
    const auto index = static_cast<std::size_t>(found - popNames.begin());
    const std::vector<const ConfRankInfo_UI*>* conf = Ranks()->GetPopListConf();
    // popNames was copied when the list was filled, while conf is what the manager holds now, so
    // the index is checked against the current size.
    if (!conf || conf->size() < index + 1) return;
    const std::int32_t board = GetServerId((*conf)[index]->serverconfid());
    // GetServerId gives 0 when no board fits the player. Nothing is requested then, but the button
    // text still follows the choice.
    if (board != 0) Ranks()->RequestRankList(board);
    FreshButtonName(static_cast<std::int32_t>(index));
}

// Picks the server board behind one choice. A single entry is used whatever its scope; with
// several, the scope must equal the player's camp. For entries (scope 1, id 101) and (scope 2, id
// 102), camp 2 gives 102 and camp 3 gives 0, which callers treat as no board.
std::int32_t RankUIPanel::GetServerId(const std::vector<ConfServerID>& list) {
    if (list.empty()) return 0;
    if (list.size() == 1) return list.front().serverconfid();
    const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!own) return 0;
    for (const ConfServerID& entry : list)
        if (entry.scope() == own->get_CampID()) return entry.serverconfid();
    return 0;
}

void RankUIPanel::FreshButtonName(std::int32_t index) {
    if (UILabel* label = popButtonLabel.get()) label->set_text(Text(index == 0 ? FirstChoiceKey : OtherChoiceKey));
}

// The argument means hide, not visible: true switches the list and its companion object off.
void RankUIPanel::PopListVisible(bool hide) {
    SetActive(popList ? popList->gameObject() : nullptr, !hide);
    SetActive(popListCompanion.get(), !hide);
}

// As in PopListVisible, true hides the button.
void RankUIPanel::MyDuanWeiBtnVisible(bool hide) { SetActive(myDuanWeiButton.get(), !hide); }

// Works as a switch. With the first choice selected it jumps to the band holding the player's
// level and scrolls to their row; with another choice selected it goes back to the first.
void RankUIPanel::OnMyDuanWeiButtonClicked() {
    UIPopupList* choices = popList.get();
    const auto found = choices ? std::find(popNames.begin(), popNames.end(), choices->value()) : popNames.end();
    const std::vector<const ConfRankInfo_UI*>* conf = Ranks()->GetPopListConf();
    // The second test matters when popNames is empty, as begin and end are then equal and nothing
    // has been found.
    if (found == popNames.begin() && found != popNames.end()) {
        UserEntity* own = ownEntity();
        if (!own || !conf || conf->empty()) return;
        const int level = own->get_Attributes()->get_level();
        // From the last band down: the first that holds the player's level.
        for (std::size_t i = conf->size(); i-- > 0;) {
            const ConfRankInfo* board = Ranks()->GetServerRankConf(GetServerId((*conf)[i]->serverconfid()));
            // For bands 1-50, 51-80 and 81-100 and level 60, the third is rejected because 60 < 81
            // and the second is taken. Both limits are inclusive. Choices without a board for this
            // player are passed over.
            if (!board || level < board->min_level() || level > board->max_level()) continue;
            // Set before the choice changes, because the change leads to the board request and
            // UpdateRankList reads the flag when the rows arrive.
            moveToSelfPending = true;
            choices->set_value((*conf)[i]->name());
            FreshButtonName(static_cast<std::int32_t>(i));
            return;
        }
        return;
    }
    // The way back selects the top row and refills the list at choice 0. Clearing the flag drops a
    // jump still waiting from an earlier press, so the coming board is not scrolled to the player.
    Ranks()->selectRowIndex = 0;
    UpdatePopList(conf, 0);
    moveToSelfPending = false;
}

// --- a board arrives ---------------------------------------------------------------------------

void RankUIPanel::UpdateRankList(const std::vector<RankInfo*>& rows) {
    UIListView* list = rankListView.get();
    if (!list) return;
    // Bound again where they stand: a 200-row board refilled should not
    // disable and enable every row.
    NewUpdateBasicData();
    // Only the count is passed. The rows read their data from the manager, so it must already hold
    // this board.
    list->Refill<RankItem>(static_cast<int>(rows.size()));
    // Done after the refill, so that the list has the new board's row count when it is told to
    // move. The flag is cleared even if the player is not found, so later boards do not scroll by
    // themselves.
    if (moveToSelfPending) {
        MoveToMySelf();
        moveToSelfPending = false;
    }
    FreshLabel();
    RefreshWorldLevelBtn();
}

void RankUIPanel::NewUpdateBasicData() {
    UserEntity* own = ownEntity();
    if (!own) return;
    const std::int32_t type = Ranks()->selectRankType();
    // Without a guild there is no rank or value to show on a guild board, so all six labels are
    // hidden.
    if (IsGuildBoard(type) && own->get_GuildID() == 0) {
        ChangeDiscribeVisible(false);
        return;
    }
    // On the charm board the second text carries the player's title, with a default text for title
    // id 0 or missing player data.
    if (type == pb::RANK_TYPE_CHARM) {
        const pb::PBPlayerMainData* data = own->get_PlayerData();
        const std::int32_t title = data ? data->charm_title_id() : 0;
        SetText2(title != 0 ? Singleton<TitleManager>::GetInstance()->GetConfChildTitleNodeName(title) : Text(CharmDefaultKey));
    }
    // A rank of 0 or below means the player is not on the board and gives a text instead of a
    // number.
    SetRankText(Ranks()->userRank() <= 0 ? Text(NotOnBoardKey) : std::to_string(Ranks()->userRank()));
    SetText1(ValueText(type, Ranks()->myValue()));
}

void RankUIPanel::NewUpdateDisctibeData(const ConfDiscribeData* describe) {
    if (!describe || !ownEntity()) return;
    const std::vector<std::string> texts = describe->dis();
    if (texts.empty()) return;
    // Everything is hidden first, then each setter shows its own label again, so the number of
    // texts decides how many pairs appear. Two texts show the rank pair and the first pair and
    // leave the second hidden. The values are blanked here and filled by NewUpdateBasicData when
    // the board arrives.
    ChangeDiscribeVisible(false);
    SetRankDiscribe(texts[0]);
    SetRankText(std::string());
    if (texts.size() > 1) {
        SeDiscribe1(texts[1]);
        SetText1(std::string());
    }
    if (texts.size() > 2) {
        SetDiscribe2(texts[2]);
        SetText2(std::string());
    }
}

void RankUIPanel::ChangeDiscribeVisible(bool visible) {
    for (const auto* label : {&rankDiscribeLabel, &rankLabel, &discribe1Label, &text1Label, &discribe2Label, &text2Label})
        if (UILabel* shown = label->get()) shown->gameObject()->SetActive(visible);
}

void RankUIPanel::SetRankText(const std::string& text) { SetShown(rankLabel, text); }
void RankUIPanel::SetRankDiscribe(const std::string& text) { SetShown(rankDiscribeLabel, text); }
void RankUIPanel::SeDiscribe1(const std::string& text) { SetShown(discribe1Label, text); }
void RankUIPanel::SetText1(const std::string& text) { SetShown(text1Label, text); }
void RankUIPanel::SetDiscribe2(const std::string& text) { SetShown(discribe2Label, text); }
void RankUIPanel::SetText2(const std::string& text) { SetShown(text2Label, text); }

void RankUIPanel::FreshLabel() {
    const ConfRankTitle* conf = Ranks()->GetConfRankTitle(Ranks()->selectRankType());
    if (!conf || titleLabels.empty()) return;
    const std::vector<std::string> titles = conf->title();
    // When there are fewer titles than labels, the last title repeats: with 3 titles and 6 labels,
    // labels 3 to 5 all get titles[2]. With no titles the labels are blanked, which also keeps
    // size() - 1 from wrapping around.
    for (std::size_t i = 0; i < titleLabels.size(); ++i)
        if (UILabel* label = titleLabels[i].get())
            label->set_text(titles.empty() ? std::string() : titles[std::min(i, titles.size() - 1)]);
}

std::int32_t RankUIPanel::GetCompareId() const {
    const UserEntity* own = ownEntity();
    if (!own) return 0;
    // The result is a guild id or a role id depending on the board type, so it only has meaning
    // for the board type selected now.
    return IsGuildBoard(Ranks()->selectRankType()) ? own->get_GuildID() : own->get_role_id();
}

void RankUIPanel::MoveToMySelf() {
    if (!ownEntity()) return;
    const std::int32_t id = GetCompareId();
    int matched = -1;
    const std::vector<RankInfo*>& rows = Ranks()->MRank();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RankInfo* row = rows[i];
        if (row->RankRole && row->RankRole->has_role_data() && row->RankRole->role_data().role_id() == id)
            matched = static_cast<int>(i);  // the last matching role row
        if (row->RankGuild && row->RankGuild->has_guild_data() && row->RankGuild->guild_data().guild_id() == id) {
            matched = static_cast<int>(i);  // the first matching guild row
            break;
        }
    }
    // If the player is not among the rows, the selection and the scroll position stay as they are.
    if (matched < 0) return;
    // Stored before the move, since rows filled while scrolling compare their index with it to
    // decide on the highlight.
    Ranks()->selectRowIndex = matched;
    if (UIListView* list = rankListView.get()) list->MoveTo(matched, true);
}

void RankUIPanel::RefreshWorldLevelBtn() {
    // The config's type is compared by its name here, not with the pb constants used elsewhere.
    // Without a config the button keeps its current state.
    const ConfRankInfo* board = Ranks()->GetServerRankConf(Ranks()->selectRankId());
    if (board) SetActive(worldLevelButton.get(), board->rank_type() == WorldLevelRankType);
}

void RankUIPanel::OnWorldLevelButtonClicked() { WorldLevelManager::OpenWorldLevelPanel(PanelName); }

void RankUIPanel::OnRankItemSelect(const ClientEvent& event) {
    // Parameter 0 is the row index pushed by RankItem::OnRankItemClick. It is kept in the manager
    // as well as in the list, so a row filled again later still finds its highlight.
    const int index = event.GetParameter<int>(0);
    Ranks()->selectRowIndex = index;
    if (UIListView* list = rankListView.get()) list->SetSelectByIndex(index);
}

void RankUIPanel::OnCloseButtonClicked() {
    Ranks()->Clear();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

// --- a row ---------------------------------------------------------------------------------------

void RankItem::Awake() {
    engine::GameObject* root = gameObject();
    contentRoot = ObjectCommon::GetChild(root, ContentPath);
    selectMark = ObjectCommon::GetChild(root, SelectPath);
    guildOnlyObject = ObjectCommon::GetChild(root, GuildOnlyPath);
    rankLabel = ObjectCommon::GetChildUILabel(root, RankLabelPath);
    rankSprite = ObjectCommon::GetChildUISprite(root, RankSpritePath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    groupLabel = ObjectCommon::GetChildUILabel(root, GroupPath);
    valueLabel = ObjectCommon::GetChildUILabel(root, ValuePath);
    chairmanNameLabel = ObjectCommon::GetChildUILabel(root, ChairmanNamePath);
    playerHead = ObjectCommon::GetChildComponent<UIHeadIcon>(root, PlayerHeadPath);
    chairmanHead = ObjectCommon::GetChildComponent<UIHeadIcon>(root, ChairmanHeadPath);
}

void RankItem::OnInitItem() {
    const RankInfo* row = Singleton<RankBoardManager>::GetInstance()->GetUIRankRole(index);
    if (!row) return;
    SetActive(contentRoot.get(), true);
    // Each call returns at once on null, so the pointer that is set decides whether the item is
    // drawn as a player or as a guild.
    InitRoleInfo(row->RankRole);
    InitGuildInfo(row->RankGuild);
}

// The other widgets all sit under ContentPath, so switching off this one object blanks the row
// while the item itself stays in the list.
void RankItem::Clear() { SetActive(contentRoot.get(), false); }

void RankItem::Rebind() {
    if (Singleton<RankBoardManager>::GetInstance()->GetUIRankRole(index))
        OnInitItem();
    else
        Clear();
}

void RankItem::OnClickOnce(engine::Ref<ZtUIEventListener>& listener, engine::GameObject* button, void (RankItem::*action)()) {
    if (!button) return;
    if (!listener) listener = ZtUIEventListener::Get(button);
    // Installed only while onClick is empty, so refilling a row does not build a new delegate.
    // InitGuildInfo empties the row's onClick, and the next role fill installs it again through
    // this check.
    if (!listener->onClick) listener->onClick = ZtUIEventListener::VoidDelegate([this, action](engine::GameObject*) { (this->*action)(); });
}
void RankItem::SetSelect(bool selected) { SetActive(selectMark.get(), selected); }

void RankItem::InitRoleInfo(const pb::PBRankRole* role) {
    if (!role) return;
    // Items are reused, so what a guild row may have left visible is put away before the role is
    // drawn.
    SetActive(guildOnlyObject.get(), false);
    SetActive(chairmanHead ? chairmanHead->gameObject() : nullptr, false);
    if (UILabel* label = chairmanNameLabel.get()) label->set_text(std::string());
    if (role->has_role_data())
        InitPlayerInfo(role->role_data());
    else
        InitNPCInfo(role->fake_id(), role->fake_name());
    FreshGroupName(*role);
    SetSortIcon(role->rank());
    if (UILabel* label = valueLabel.get()) {
        label->gameObject()->SetActive(true);
        label->set_text(RankUIPanel::ValueText(Singleton<RankBoardManager>::GetInstance()->selectRankType(), role->rank_value()));
    }
    // Worked out on each fill, because the same item can stand for a different index than before.
    SetSelect(index == Singleton<RankBoardManager>::GetInstance()->selectRowIndex);
    OnClickOnce(rowListener_, gameObject(), &RankItem::OnRankItemClick);
}

void RankItem::InitPlayerInfo(const pb::PBPlayerMainData& player) {
    // This shared_ptr shares ownership of the whole board but points at the player inside it. That
    // holds only while player belongs to the manager's current board, which is where OnInitItem's
    // row comes from.
    interactTarget = std::shared_ptr<const pb::PBPlayerMainData>(Singleton<RankBoardManager>::GetInstance()->board(), &player);
    if (UILabel* label = nameLabel.get()) label->set_text(player.name());
    if (UIHeadIcon* head = playerHead.get()) {
        head->gameObject()->SetActive(true);
        head->SetHeadIcon(player);
        OnClickOnce(headListener_, head->gameObject(), &RankItem::OnHeadIconClick);
    }
}

void RankItem::InitNPCInfo(std::int32_t fakeId, const std::string& fakeName) {
    const ConfCharacterSheet* sheet =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(fakeId, "ConfCharacterSheet", true);
    if (!sheet) return;
    interactTarget.reset();
    if (UILabel* label = nameLabel.get()) label->set_text(fakeName);
    if (UIHeadIcon* head = playerHead.get()) {
        head->gameObject()->SetActive(true);
        head->SetHeadIcon(sheet);
    }
}

void RankItem::FreshGroupName(const pb::PBRankRole& role) {
    UILabel* label = groupLabel.get();
    if (!label) return;
    if (Singleton<RankBoardManager>::GetInstance()->selectRankType() == pb::RANK_TYPE_CHARM) {
        const std::int32_t title = role.has_role_data() ? role.role_data().charm_title_id() : 0;
        label->set_text(title != 0 ? Singleton<TitleManager>::GetInstance()->GetConfChildTitleNodeName(title)
                                   : Text(RankUIPanel::CharmDefaultKey));
        return;
    }
    const bool named = role.has_role_data() && !role.role_data().guild_name().empty();
    label->set_text(named ? role.role_data().guild_name() : Text(RankUIPanel::NoGuildKey));
}

void RankItem::SetSortIcon(std::int32_t rank) {
    // Ranks 1 to 3 show a medal, so rank 2 uses sprite "rank_medal_2". Other ranks, 0 and below
    // included, show the plain number. One of the two widgets is switched off each time, since the
    // item may have shown the other before.
    const bool medal = rank >= 1 && rank <= 3;
    if (UISprite* sprite = rankSprite.get()) {
        sprite->gameObject()->SetActive(medal);
        if (medal) sprite->set_spriteName(runtime::Format(RankUIPanel::MedalSpriteFormat, rank));
    }
    if (UILabel* label = rankLabel.get()) {
        label->gameObject()->SetActive(!medal);
        if (!medal) label->set_text(std::to_string(rank));
    }
}

void RankItem::InitGuildInfo(const pb::PBRankGuild* guild) {
    if (!guild) return;
    SetActive(guildOnlyObject.get(), true);
    SetActive(playerHead ? playerHead->gameObject() : nullptr, false);
    const bool hasChairman = guild->has_guild_data() && guild->guild_data().has_chairman();
    if (hasChairman)
        interactTarget = std::shared_ptr<const pb::PBPlayerMainData>(Singleton<RankBoardManager>::GetInstance()->board(),
                                                                     &guild->guild_data().chairman());
    else
        interactTarget.reset();
    // hasChairman guarantees that interactTarget was pointed at the chairman just above, which is
    // what makes dereferencing it valid in this block.
    if (UIHeadIcon* head = chairmanHead.get(); head && hasChairman) {
        if (UILabel* label = chairmanNameLabel.get()) label->set_text(interactTarget->name());
        head->gameObject()->SetActive(true);
        head->SetHeadIcon(*interactTarget);
        OnClickOnce(chairmanListener_, head->gameObject(), &RankItem::OnHeadIconClick);
    }
    if (guild->has_guild_data())
        if (UILabel* label = nameLabel.get()) label->set_text(guild->guild_data().guild_name());
    if (UILabel* label = groupLabel.get()) label->set_text(std::string());
    if (UILabel* label = valueLabel.get()) label->set_text(std::to_string(guild->rank_value()));
    SetSortIcon(guild->rank());
    // Guild rows are not selectable: a row reused from a role row loses its
    // highlight and its click.
    SetSelect(false);
    // The listener is fetched even if this item has never shown a role, so the row's onClick is
    // cleared in either case. The head's click is separate and keeps working.
    if (!rowListener_) rowListener_ = ZtUIEventListener::Get(gameObject());
    if (ZtUIEventListener* listener = rowListener_.get()) listener->onClick = nullptr;
}

void RankItem::OnRankItemClick() {
    // The index travels as an int because OnRankItemSelect reads it back with GetParameter<int>.
    // The row changes nothing itself; the panel updates the selection when the event reaches it.
    ClientEventManager::GetInstance()->PushEvent(RankUIPanel::RowClickEvent, true, 0.0f, static_cast<int>(index));
}

void RankItem::OnHeadIconClick() {
    if (interactTarget) Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*interactTarget, 4);
}

}  // namespace zt
