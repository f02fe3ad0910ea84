/*
 * Shows the guild tree's donation history, the two kinds of donation and the player's money.
 * OnShow draws the money at once and requests the tree data; the answer arrives as an event that
 * fills the history on the left and both donation panels on the right. A donate click only sends a
 * request, and its answer refreshes history and counts without another query. Limits, rewards and
 * costs come from the guild building configuration, counts from the server's messages. History
 * rows are pooled, with the template itself as the first row.
 */
#include "features/guild/UIJuBaoTreePanel.h"

#include <optional>
#include <string>

#include "config/ConfGuildActivity.h"
#include "config/Exp_info.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UITexture.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIJuBaoTreeItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIJubaoChildPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UIJuBaoTreePanel, UIPanelBase) {}

namespace {

// Only reserves space; Row can grow the pool beyond it.
constexpr std::size_t PoolCapacity = 5;

// Null while no building configuration is available, which callers must check.
const ConfJuBaoShu* TreeConfig() {
    const ConfGuildBuilding* building = Singleton<GuildController>::GetInstance()->get_ConfGuildBuilding();
    return building ? building->jubaoshu() : nullptr;
}

// Type 1 is the ordinary donation and any other value counts as luxury, so a caller that needs to
// reject unknown types must do it first, as UIJubaoChildPanel::Donate does.
const JubaoDonate* DonateOf(const ConfJuBaoShu* tree, std::int32_t type) {
    if (!tree) return nullptr;
    return type == 1 ? tree->ordinary_donate() : tree->luxury_donate();
}

// Text that does not parse counts as 0. The result is widened to 64 bits so that the products in
// SetData do not overflow: 100000 * 50000 is 5000000000, too large for 32 bits.
std::int64_t NumberOrZero(const std::string& text) {
    std::int32_t value = 0;
    if (!runtime::Int32::TryParse(text, value)) value = 0;
    return value;
}

// Returns a copy, so the entry stays valid after the parsed list is gone. Further entries are
// ignored, since each slot shows one.
std::optional<ConsumeInfo> FirstEntry(const std::string& text) {
    const auto entries = ConsumeManager::GetConsumeInfoList(text);
    if (!entries || entries->empty()) return std::nullopt;
    return entries->front();
}

// Logs the path that failed and returns null, so one absent widget is reported without stopping
// the setup of the others.
template <class T>
T* Found(engine::GameObject* root, const char* path) {
    T* found = ObjectCommon::GetChildComponent<T>(root, path);
    if (!found) engine::Debug::LogError(std::string("UIJuBaoTreePanel: no widget at \"") + path + "\"");
    return found;
}

}  // namespace

// --- a history line -----------------------------------------------------------------------------

UILabel* UIJuBaoTreeItem::label() { return ObjectCommon::GetChildUILabel(gameObject(), LabelPath); }

// Switches the label's object, not the row's own, so a hidden row stays active and can still be
// moved and copied.
void UIJuBaoTreeItem::SetActive(bool active) {
    if (UILabel* shown = label()) shown->gameObject()->SetActive(active);
}

// Reads 0 without a label, which would place all rows at the same height.
int UIJuBaoTreeItem::height() {
    const UILabel* shown = label();
    return shown ? shown->height() : 0;
}

engine::Vector3 UIJuBaoTreeItem::locolPosition() const { return transform()->localPosition(); }

void UIJuBaoTreeItem::set_locolPosition(const engine::Vector3& position) { transform()->SetLocalPosition(position); }

// Chooses between a line that names the guild's gains and one that leaves them out. The counts are
// the player's own, while the name and time belong to the donation shown.
void UIJuBaoTreeItem::SetData(const pb::PBMsgGuildBuildingDonate& donation, std::int32_t ordinaryCount,
                              std::int32_t luxuryCount) {
    UILabel* text = label();
    const ConfJuBaoShu* tree = TreeConfig();
    const bool ordinary = donation.donate_type() == 1;
    const JubaoDonate* donate = DonateOf(tree, donation.donate_type());
    // The row keeps its previous text when the label or a part of the configuration is absent.
    if (!text || !tree || !tree->common() || !donate) return;
    const std::string time = runtime::Format(
        TimeFormat, TimeManager::ConvertServerTime2ClientTime(donation.donate_time()).ToString(DateFormat));
    // Both products must stay strictly below their limits. With 50 experience per donation and a
    // limit of 200, a count of 3 gives 150 and names the gains, while 4 gives 200 and already uses
    // the capped text; assets can cap it in the same way.
    const std::int64_t count = ordinary ? ordinaryCount : luxuryCount;
    // Every row of a type reads the player's current count, so all of them show the same form.
    const bool gains = count * NumberOrZero(donate->get_guild_exp()) < tree->common()->max_guild_exp() &&
                       count * NumberOrZero(donate->get_guild_assets()) < tree->common()->max_guild_assets();
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    if (gains) {
        text->set_text(FormatConfigText(texts->GetStaticString(TextType, ordinary ? OrdinaryGainKey : LuxuryGainKey), time,
                                        donation.name(), donate->get_guild_exp(), donate->get_guild_assets()));
    } else {
        text->set_text(FormatConfigText(texts->GetStaticString(TextType, ordinary ? OrdinaryCappedKey : LuxuryCappedKey),
                                        time, donation.name()));
    }
}

// --- a kind of donation -------------------------------------------------------------------------

void UIJubaoChildPanel::Create() {
    // Must run before SetData, which writes to the widgets found here. The window calls it once
    // for each kind from InitRight.
    engine::GameObject* root = gameObject();
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostPath);
    reward_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RewardPath);
    donateBtn_ = engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, DonateBtnPath));
    if (engine::GameObject* button = donateBtn_.get())
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnBtnDonationClick(); });
}

// The click handler captures this object, so the window drops it on removal, before the panel can
// go away.
void UIJubaoChildPanel::Release() {
    if (engine::GameObject* button = donateBtn_.get()) ZtUIEventListener::Get(button)->onClick = {};
}

// Lets only types 1 and 2 through, because DonateOf would treat any other value as luxury.
const JubaoDonate* UIJubaoChildPanel::Donate() const {
    if (donateType != 1 && donateType != 2) return nullptr;
    return DonateOf(TreeConfig(), donateType);
}

void UIJubaoChildPanel::SetData(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response, std::int32_t type) {
    // Stored first, because set_CurrentDonateCount and Donate look up the configuration by it.
    donateType = type;
    set_CurrentDonateCount(type == 1 ? response.ordinary_donate_count() : response.luxury_donate_count());
    const JubaoDonate* donate = Donate();
    if (!donate) return;
    if (const auto reward = FirstEntry(donate->drop_list()))
        if (UIItemNormalScr* slot = reward_.get())
            PackItemHelpFunction::FreshUIPackNormalItem(slot, reward->itemId, reward->count);
    // The cost shown is the count of the first consumed item; with no entry the label is left as
    // it was.
    if (const auto cost = FirstEntry(donate->consume_list())) widgets::SetText(cost_, std::to_string(cost->count));
}

// The count is stored even without configuration, but the label needs the maximum as well: a count
// of 2 with a maximum of 5 shows 2, the separator, then 5.
void UIJubaoChildPanel::set_CurrentDonateCount(std::int32_t count) {
    currentDonateCount_ = count;
    const JubaoDonate* donate = Donate();
    if (!donate) return;
    widgets::SetText(count_, std::to_string(count) + CountSeparator + std::to_string(donate->max_count()));
}

// Sends the type last given to SetData. The new count comes back through the window's donation
// event, so nothing is counted up here.
void UIJubaoChildPanel::OnBtnDonationClick() {
    // The server judges the daily limit and the cost.
    GuildMsgHandler::SendDonateInfoRequest(donateType);
}

// --- the window ---------------------------------------------------------------------------------

void UIJuBaoTreePanel::OnStart() {
    InitTop();
    InitLeft();
    InitRight();
}

void UIJuBaoTreePanel::InitTop() {
    engine::GameObject* root = gameObject();
    // The handler captures nothing and closes the window by its name, so it does not depend on
    // this object's lifetime.
    widgets::OnClick(root, CloseBtnPath, [] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); });
    silverBind_ = Found<UILabel>(root, SilverBindPath);
    silver_ = Found<UILabel>(root, SilverPath);
    yuanBaoBind_ = Found<UILabel>(root, YuanBaoBindPath);
    yuanBao_ = Found<UILabel>(root, YuanBaoPath);
}

void UIJuBaoTreePanel::InitLeft() {
    engine::GameObject* root = gameObject();
    texture_ = Found<UITexture>(root, TexturePath);
    template_ = Found<UIJuBaoTreeItem>(root, ItemTemplatePath);
    contribution_ = Found<UILabel>(root, ContributionPath);
    // Emptied first, so a repeated start does not keep rows from an earlier one.
    items_.clear();
    items_.reserve(PoolCapacity);
    if (UIJuBaoTreeItem* row = template_.get()) {
        // The template serves as row 0, hidden until there is a donation to show.
        row->SetActive(false);
        items_.emplace_back(row);
    }
}

void UIJuBaoTreePanel::InitRight() {
    engine::GameObject* root = gameObject();
    ordinary_ = Found<UIJubaoChildPanel>(root, OrdinaryPath);
    luxury_ = Found<UIJubaoChildPanel>(root, LuxuryPath);
    // Binds the donate button now; counts, reward and cost follow with the server's tree data.
    if (UIJubaoChildPanel* panel = ordinary_.get()) panel->Create();
    if (UIJubaoChildPanel* panel = luxury_.get()) panel->Create();
}

void UIJuBaoTreePanel::OnRegisterEvent() {
    RegisterEvent(2, EventMoneyChanged, EventDelegate(this, &UIJuBaoTreePanel::RefreshMoney));
    RegisterEvent(2, GuildController::EventJuBaoTree, EventDelegate(this, &UIJuBaoTreePanel::EventInfoDelegate));
    RegisterEvent(2, GuildController::EventDonated, EventDelegate(this, &UIJuBaoTreePanel::EventDonateDelegate));
}

void UIJuBaoTreePanel::OnShow() {
    ShowTop();
    GuildMsgHandler::SendJuBaoTreeInfoRequest();
}

// Undoes what the start set up: the donate handlers are released and the row references dropped.
// The copied row objects are not destroyed here.
void UIJuBaoTreePanel::OnRemove() {
    if (UIJubaoChildPanel* panel = ordinary_.get()) panel->Release();
    if (UIJubaoChildPanel* panel = luxury_.get()) panel->Release();
    items_.clear();
}

// Reads the currency manager's current strings, so it needs no server answer and can run before
// the tree data arrives.
void UIJuBaoTreePanel::ShowTop() {
    const CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    widgets::SetText(silverBind_, money->SilverBindStr());
    widgets::SetText(silver_, money->SilverStr());
    widgets::SetText(yuanBaoBind_, money->YuanBaoBindStr());
    widgets::SetText(yuanBao_, money->YuanBaoStr());
}

// Does nothing without a response, which leaves the window with what it last showed.
void UIJuBaoTreePanel::EventInfoDelegate(const ClientEvent& e) {
    std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJBSResponse> response;
    e.GetParameter(0, response);
    if (!response) return;
    ShowLeft(*response);
    ShowRight(*response);
}

void UIJuBaoTreePanel::EventDonateDelegate(const ClientEvent& e) {
    std::shared_ptr<pb::PBMsgS2CGuildBuildingDonateResponse> response;
    e.GetParameter(0, response);
    if (!response) return;
    if (response->ret() == 0) {
        OnDonateInfoResponse(*response);
        return;
    }
    // The handler raises this event for accepted donations only, so this
    // never runs: a refusal is shown by the return-code hook instead.
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(response->ret(), runtime::BoxArray());
    if (response->ret() == CodeNoSilver || response->ret() == CodeNoYuanBao)
        Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(
            response->ret() == CodeNoSilver ? SilverSourceItem : YuanBaoSourceItem, false, true, false, false);
}

// Gives the pooled row, or copies the template when the index is past the end. A new row is
// appended, so indexes must be asked for in rising order from 0, as ShowHistory does; skipping one
// would put the row in another place than its index.
UIJuBaoTreeItem* UIJuBaoTreePanel::Row(std::size_t index) {
    if (index < items_.size()) return items_[index].get();
    UIJuBaoTreeItem* original = template_.get();
    if (!original) return nullptr;
    // The copy shares the template's parent, so local positions mean the same for all rows. It
    // also takes over the template's current label state, which is why ShowHistory activates each
    // row itself.
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), original->transform()->parent());
    UIJuBaoTreeItem* row = copy ? copy->GetComponent<UIJuBaoTreeItem>() : nullptr;
    if (row) items_.emplace_back(row);
    return row;
}

// A template because the tree data and the donation answer are different messages with the same
// donation list and count accessors.
template <class Response>
void UIJuBaoTreePanel::ShowHistory(const Response& response) {
    const int n = response.donate_size();
    for (int k = 0; k < n; ++k) {
        UIJuBaoTreeItem* row = Row(static_cast<std::size_t>(k));
        // Without a row the loop ends, since the following indexes would fail too.
        if (!row) break;
        row->SetActive(true);
        // The first donation gets the largest y and the last sits at 0: with three rows of height
        // 20 they stand at 40, 20 and 0.
        row->set_locolPosition(engine::Vector3(0.0f, static_cast<float>((n - 1 - k) * row->height()), 0.0f));
        row->SetData(response.donate(k), response.ordinary_donate_count(), response.luxury_donate_count());
    }
    // Runs even when the list is empty, so the contribution is refreshed on each answer.
    widgets::SetText(contribution_, Singleton<CurrencyDataMgr>::GetInstance()->GuildPersonalContributionStr());
}

void UIJuBaoTreePanel::ShowLeft(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response) {
    // Without a donation list the history stays as it was.
    if (response.donate_size() > 0)
        for (const auto& row : items_)
            if (UIJuBaoTreeItem* shown = row.get()) shown->SetActive(false);
    // Comes after the hiding, so the rows in use are switched on again and only the surplus stays
    // hidden.
    ShowHistory(response);
}

// The type numbers given here are what each panel later sends when its donate button is clicked.
void UIJuBaoTreePanel::ShowRight(const pb::PBMsgS2CGuildBuildingShowJBSResponse& response) {
    if (UIJubaoChildPanel* panel = ordinary_.get()) panel->SetData(response, 1);
    if (UIJubaoChildPanel* panel = luxury_.get()) panel->SetData(response, 2);
}

void UIJuBaoTreePanel::OnDonateInfoResponse(const pb::PBMsgS2CGuildBuildingDonateResponse& response) {
    // Unlike the tree data, a donation answer hides no surplus rows.
    ShowHistory(response);
    // Only the counts change after a donation; reward and cost come from the configuration and
    // stay as SetData left them.
    if (UIJubaoChildPanel* panel = ordinary_.get()) panel->set_CurrentDonateCount(response.ordinary_donate_count());
    if (UIJubaoChildPanel* panel = luxury_.get()) panel->set_CurrentDonateCount(response.luxury_donate_count());
}

}  // namespace zt
