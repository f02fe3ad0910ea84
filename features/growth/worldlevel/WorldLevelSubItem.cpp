/*
 * Fills one row of the world-level rank list from the manager's stored answers and the configured
 * awards. OnInitItem binds the child widgets once per row object and then calls FillItem, which
 * works from the row's index and the level currently selected in WorldLevelManager, so the
 * selection has to be set before a row is filled. FillItem keeps the role it shows in roleData,
 * and a later click on the head icon passes that copy to the interaction panel. FillAwards is
 * static and gets its grid, template, level and rank as arguments, so it depends on no row.
 */
#include "features/growth/worldlevel/WorldLevelSubItem.h"

#include <string>

#include "config/ConfWorldLevel.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(WorldLevelSubItem, UIListItem) {}

namespace {
WorldLevelManager* Manager() { return Singleton<WorldLevelManager>::GetInstance(); }
}  // namespace

void WorldLevelSubItem::OnInitItem() {
    engine::GameObject* root = gameObject();
    // The same row object can be initialised again with another index. The lookups and click
    // bindings run on the first pass only, while the fill at the end runs on each pass.
    if (!bound_) {
        nameLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
        tipLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, TipPath);
        headIcon_ = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
        rankLabel_ = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, RankLabelPath);
        rankSprite_ = ObjectCommon::GetChildComponent<UISprite>(root, RankSpritePath);
        awardGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, AwardGridPath);
        awardTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, AwardItemPath);
        // The template is a child of the row itself, so it would show as an extra item. FillAwards
        // activates the copies it makes.
        if (UIItemNormalScr* slot = awardTemplate_.get()) slot->gameObject()->SetActive(false);
        if (UIHeadIcon* head = headIcon_.get())
            head->onClick = HandleHeadIconDelegate([this](std::int32_t) { OnHeadIconClick(); });
        ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnSelfClick(); });
        bound_ = true;
    }
    FillItem();
}

void WorldLevelSubItem::FillItem() {
    // index counts from 0 and ranks from 1, so index 4 asks for rank 5.
    const std::int32_t rank = index + 1;
    const pb::PBWorldLevelRankItem* item = Manager()->GetConfWorldLevelPlayerRankByRank(rank);
    if (item && item->has_role_data()) {
        roleData = item->role_data();
        if (UILabel* name = nameLabel_.get()) name->set_text(roleData->name());
        if (UIHeadIcon* head = headIcon_.get()) {
            head->gameObject()->SetActive(true);
            head->SetHeadIcon(*roleData);
        }
        // Cleared because a reused row may still carry the tip of an empty rank.
        if (UILabel* tip = tipLabel_.get()) tip->set_text(std::string());
    } else {
        // Without a role, OnHeadIconClick does nothing.
        roleData.reset();
        if (UILabel* name = nameLabel_.get()) name->set_text(std::string());
        if (UIHeadIcon* head = headIcon_.get()) head->gameObject()->SetActive(false);
        if (UILabel* tip = tipLabel_.get()) tip->set_text(Manager()->GetConfOutRankTip());
    }
    // Both widgets are written in both branches, as a reused row may change sides: rank 3 gives
    // the sprite "worldlevel_rank_3" and no number, rank 4 gives "4" and an empty sprite name.
    if (rank > 3) {
        if (ExUIRichLabel* label = rankLabel_.get()) label->set_text(std::to_string(rank));
        if (UISprite* sprite = rankSprite_.get()) sprite->set_spriteName(std::string());
    } else {
        if (ExUIRichLabel* label = rankLabel_.get()) label->set_text(std::string());
        if (UISprite* sprite = rankSprite_.get()) sprite->set_spriteName(RankSpritePrefix + std::to_string(rank));
    }
    FillAwards(awardGrid_.get(), awardTemplate_.get(), Manager()->get_CurrentTagLevel(), rank);
}

void WorldLevelSubItem::FillAwards(UIGrid* grid, const UIItemNormalScr* slotTemplate, std::int32_t level,
                                   std::int32_t rank) {
    if (!grid || !slotTemplate) return;
    // Emptied before the award is looked up, so a rank with no configured award ends with an empty
    // grid instead of the items of the row's former rank.
    ObjectCommon::DestoryChildren(grid->gameObject());
    const ConfWorldLevelRankRewardItem* reward = Manager()->GetConfWorldLevelRankRewardByRank(level, rank);
    if (!reward) return;
    const auto props = ConsumeManager::GetPBPropLists(reward->award());
    if (!props) return;
    for (const pb::PBPropsInfo& prop : props->props_list()) {
        UIItemNormalScr* slot = ObjectCommon::Instantiate(slotTemplate, grid->gameObject());
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        PackItemHelpFunction::FreshUIPackNormalItem(slot, prop.tpl_id(), prop.item_num());
    }
    grid->repositionNow = true;
}

void WorldLevelSubItem::OnHeadIconClick() {
    if (roleData) Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*roleData, 4);
}

}  // namespace zt
