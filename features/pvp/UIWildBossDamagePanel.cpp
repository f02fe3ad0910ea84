/*
 * Draws the damage ranking that WildBossManager holds; the window keeps no ranking of its own.
 * OnStart finds the widgets, OnShow draws the title and list from what the manager has at that
 * moment, and each DamageEvent redraws both and settles whether the player's own row is visible.
 * The list gets boxed records, which UIDamageBar unboxes and draws through the same
 * WildBossDamageWidgets as the own row.
 */
#include "features/pvp/UIWildBossDamagePanel.h"

#include <string>

#include "features/pvp/WildBossManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIWildBossDamagePanel, UIPanelBase) {}
ZT_SCRIPT(UIDamageBar, UIListItem) {}

namespace {

WildBossManager* Bosses() { return SingleBase<WildBossManager>::GetInstance(); }

// Joins with a slash only when there is a prefix: "MyRank" and "Rank" give "MyRank/Rank", while an
// empty prefix leaves "Rank", looked up directly below the root.
std::string Under(const char* prefix, const char* path) {
    std::string full = prefix;
    if (!full.empty()) full += "/";
    full += path;
    return full;
}

}  // namespace

void WildBossDamageWidgets::Find(engine::GameObject* root, const char* prefix) {
    using P = UIWildBossDamagePanel;
    rankLabel = ObjectCommon::GetChildUILabel(root, Under(prefix, P::RankPath));
    rankSprite = ObjectCommon::GetChildUISprite(root, Under(prefix, P::RankSpritePath));
    nameLabel = ObjectCommon::GetChildUILabel(root, Under(prefix, P::NamePath));
    percentLabel = ObjectCommon::GetChildUILabel(root, Under(prefix, P::PercentPath));
    damageBar = ObjectCommon::GetChildComponent<UIProgressBar>(root, Under(prefix, P::BarPath));
}

// Each widget is checked by itself, so a layout that lacks one still shows the others.
void WildBossDamageWidgets::Draw(const pb::PBWildBossDamage& record) const {
    const std::int32_t rank = record.rank();
    if (UILabel* label = rankLabel.get()) label->set_text(std::to_string(rank));
    // Ranks up to SpriteRanks have a sprite of their own: rank 3 gives "icon_rank_3", rank 4 gives
    // "icon_rank_common".
    if (UISprite* sprite = rankSprite.get())
        sprite->set_spriteName(rank < SpriteRanks + 1 ? runtime::Format(RankSpriteFormat, rank) : std::string(CommonRankSprite));
    if (UILabel* label = nameLabel.get())
        label->set_text(WildBossManager::GetDamageTitle(record.guild_name(), record.role_name(), record.team_name()));
    // Hundredths of a percent.
    const double percent = record.damage_percent() * 0.01;
    // The number format drops trailing zeros: 1234 is shown as "12.34%", 1250 as "12.5%" and 1200
    // as "12%".
    if (UILabel* label = percentLabel.get())
        label->set_text(runtime::Format(PercentFormat, runtime::ToString(percent, NumberFormat)));
    // The bar takes a fraction, so the percentage is divided by 100 once more: 1234 becomes 12.34
    // and then 0.1234, and 10000 fills the bar with 1.
    if (UIProgressBar* bar = damageBar.get()) bar->set_value(static_cast<float>(percent * 0.01));
}

void UIWildBossDamagePanel::OnStart() {
    engine::GameObject* root = gameObject();
    exitBtn = ObjectCommon::GetChild(root, ExitPath);
    if (engine::GameObject* button = exitBtn.get())
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnExitBtnClick(); });
    titleLabel = ObjectCommon::GetChildUILabel(root, TitlePath);
    damageListView = ObjectCommon::GetChildUIListView(root, ListPath);
    myRankRoot = ObjectCommon::GetChild(root, MyRankPath);
    myRank.Find(root, MyRankPath);
    SetMyRankState(false);
}

void UIWildBossDamagePanel::OnRegisterEvent() {
    RegisterEvent(2, WildBossManager::DamageEvent, ZT_DELEGATE(this, &UIWildBossDamagePanel::OnWildBossDamageChange));
}

void UIWildBossDamagePanel::OnShow() {
    ShowTitle();
    ShowDamageInfo();
    // The own row comes back with the next ranking.
    SetMyRankState(false);
}

// The player's record may be null, and then the own row is hidden. The pointer is used at once and
// not kept, so the row's state is decided afresh at each event.
void UIWildBossDamagePanel::OnWildBossDamageChange(const ClientEvent&) {
    ShowTitle();
    ShowDamageInfo();
    const pb::PBWildBossDamage* mine = Bosses()->myBossDamageData();
    SetMyRankState(mine != nullptr);
    if (mine) ShowMyDamageInfo(*mine);
}

void UIWildBossDamagePanel::ShowTitle() {
    if (UILabel* label = titleLabel.get()) label->set_text(Bosses()->title());
}

void UIWildBossDamagePanel::ShowDamageInfo() {
    UIListView* list = damageListView.get();
    if (!list) return;
    // The manager hands over the whole ranking, so the old rows go first; with no ranking the list
    // stays empty.
    list->Clear();
    if (const auto* rows = Bosses()->damageList())
        for (const pb::PBWildBossDamage& row : *rows) list->AddDataItem<UIDamageBar>(runtime::Box(row));
}

void UIWildBossDamagePanel::SetMyRankState(bool shown) {
    if (engine::GameObject* root = myRankRoot.get()) root->SetActive(shown);
}

void UIWildBossDamagePanel::ShowMyDamageInfo(const pb::PBWildBossDamage& record) { myRank.Draw(record); }

void UIWildBossDamagePanel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIDamageBar::Awake() { widgets.Find(gameObject(), ""); }

// The type asked for here must match the one ShowDamageInfo boxes; with other data the row draws
// nothing new.
void UIDamageBar::OnInitItem() {
    if (const pb::PBWildBossDamage* record = get_data().Get<pb::PBWildBossDamage>()) SetDamageData(*record);
}

}  // namespace zt
