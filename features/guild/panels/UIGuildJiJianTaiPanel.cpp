/*
 * Fills the JiJianTai window from the building's configuration. Showing the window only sends
 * requests and writes the contribution; the rows are built in Show, which runs when the slots or
 * learned event arrives. Show works in a fixed order: the base grid first, as it sets the row
 * count, then the position of the stages group, which depends on that count, then the stage rows.
 * A currency event rewrites the contribution alone and leaves the rows untouched.
 */
#include "features/guild/panels/UIGuildJiJianTaiPanel.h"

#include "config/ConfGuildActivity.h"
#include "core/ClientEventManager.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/AddtionProItem.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildJiJianTaiPanel, UIPanelBase) {}

namespace {

using guildpanel::Guilds;

// The rows under a layout, leaving its template where the prefab keeps it there.
template <class Layout>
void DestroyRows(Layout* layout, engine::GameObject* templ) {
    if (!layout) return;
    for (engine::Transform* child : layout->GetChildList()) {
        // The template may be among the layout's children, and destroying it would leave nothing
        // to copy the next rows from.
        if (child->gameObject() == templ) continue;
        // Hiding the old row first takes it out of view at once, whenever the destruction itself
        // is carried out.
        child->gameObject()->SetActive(false);
        engine::Object::Destroy(child->gameObject());
    }
}

engine::GameObject* CopyRow(engine::GameObject* templ, engine::Transform* parent) {
    engine::GameObject* copy = engine::Instantiate(templ, parent);
    // Initialization switches the templates off, so a copy has to be switched on to be seen.
    copy->SetActive(true);
    return copy;
}

}  // namespace

void UIGuildJiJianTaiPanel::OnStart() { Initialization(); }

void UIGuildJiJianTaiPanel::Initialization() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, DonateButtonPath), [this] { OnClickMyDonate(); });
    donateSprite_ = ObjectCommon::GetChildUISprite(root, DonateSpritePath);
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    baseGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, BaseGridPath);
    baseRow_ = ObjectCommon::GetChild(root, BaseRowPath);
    stagesTable_ = ObjectCommon::GetChildUITable(root, StagesTablePath);
    stageRow_ = ObjectCommon::GetChild(root, StageRowPath);
    stagesGroup_ = ObjectCommon::GetChild(root, StagesGroupPath);
    contribution_ = ObjectCommon::GetChildUILabel(root, ContributionPath);
    rowHeight_ = ObjectCommon::GetChildUISprite(root, RowHeightPath);
    guildpanel::SetActive(baseRow_.get(), false);
    guildpanel::SetActive(stageRow_.get(), false);
}

void UIGuildJiJianTaiPanel::OnShow() {
    const auto& buildings = Guilds()->get_GuildBuildingInfoList();
    // The building list is requested only while it is absent or empty, whereas the JJT request
    // below goes out on every show.
    if (!buildings || buildings->empty()) Guilds()->SendShowHomeRequest();
    GuildMsgHandler::SendShowJJTRequest();
    SetMyContribution();
}

void UIGuildJiJianTaiPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventJJTSlots, ZT_DELEGATE(this, &UIGuildJiJianTaiPanel::Refresh));
    RegisterEvent(2, GuildController::EventJJTLearned, ZT_DELEGATE(this, &UIGuildJiJianTaiPanel::Refresh));
    RegisterEvent(2, CurrencyDataMgr::CurrencyChangedEvent, ZT_DELEGATE(this, &UIGuildJiJianTaiPanel::OnCurrency));
}

void UIGuildJiJianTaiPanel::OnClose() { args.clear(); }

// Gives null when the group was not found, which SetAdditionPostion takes as a reason to stop.
engine::Transform* UIGuildJiJianTaiPanel::stagesGroup() const {
    engine::GameObject* group = stagesGroup_.get();
    return group ? group->transform() : nullptr;
}

void UIGuildJiJianTaiPanel::Show() {
    SetBasicProList();
    SetAdditionPostion();
    SetAdditionPro();
}

void UIGuildJiJianTaiPanel::SetBasicProList() {
    const ConfJiJianTaiBase* config = Guilds()->get_ConfJiJianTaiBase();
    // The first configuration entry is the base stage, so an empty list has nothing to read with
    // front(). On this and the next early return the previous rows and row count remain.
    if (!config || config->jijiantaibase().empty()) return;
    const ConfJiJianTaiBaseList& base = config->jijiantaibase().front();
    const auto details = Guilds()->GetConfJiJianTaiSlotDetailList(&base.basedetail());
    if (!details || details->empty()) return;
    // The count is stored before the widget check, so the stages group can still be placed when
    // the grid or its template is missing.
    baseRowCount_ = static_cast<int>(details->size());
    if (!baseGrid_ || !baseRow_) return;
    DestroyRows(baseGrid_, baseRow_.get());
    for (const ConfJiJianTaiSlotDetail* detail : *details) {
        engine::GameObject* row = CopyRow(baseRow_.get(), baseGrid_->transform());
        ObjectCommon::GetComponentAddIfNotExist<PropertyItem>(row)->Init(detail);
    }
    // Asks the grid to lay out its children again, now that the old rows have been replaced.
    baseGrid_->repositionNow = true;
    baseGrid_->SetEnabled(true);
}

void UIGuildJiJianTaiPanel::SetAdditionPostion() {
    engine::Transform* group = stagesGroup();
    if (!group) return;
    // Two columns: an odd count leaves one more row.
    const int rows = baseRowCount_ / 2 + baseRowCount_ % 2;
    // Without the measuring sprite the height is 0 and the group stays at its starting place.
    const float height = rowHeight_ ? static_cast<float>(rowHeight_->height()) : 0.0f;
    // The position is computed from the fixed start, not from the current place, so repeated calls
    // do not push the group further down. With 5 slots there are 5 / 2 + 5 % 2 = 3 rows; at a
    // height of 40 the y value becomes 244 - 120 = 124.
    group->SetLocalPosition(engine::Vector3(StagesStart.x, StagesStart.y - static_cast<float>(rows) * height,
                                            StagesStart.z));
}

void UIGuildJiJianTaiPanel::SetAdditionPro() {
    const ConfJiJianTaiBase* config = Guilds()->get_ConfJiJianTaiBase();
    // Entry 0 is the base stage, so at least two entries are needed before there is a further
    // stage to list.
    if (!config || config->jijiantaibase().size() < 2) return;
    if (!stagesTable_ || !stageRow_) return;
    DestroyRows(stagesTable_, stageRow_.get());
    const auto& stages = config->jijiantaibase();
    // Starts at 1 to skip the base stage, which SetBasicProList has already shown.
    for (std::size_t i = 1; i < stages.size(); ++i) {
        engine::GameObject* row = CopyRow(stageRow_.get(), stagesTable_->transform());
        ObjectCommon::GetComponentAddIfNotExist<AddtionProItem>(row)->Init(stages[i]);
    }
    // The table is laid out by a coroutine at the end of the frame, after the new rows have been
    // created and initialised.
    StartCoroutine(DelayRepersiton());
}

engine::IEnumerator UIGuildJiJianTaiPanel::DelayRepersiton() {
    co_yield engine::WaitForEndOfFrame{};
    // The table pointer is checked again because this part runs later than the code that started
    // it.
    if (stagesTable_) stagesTable_->repositionNow = true;
}

void UIGuildJiJianTaiPanel::SetMyContribution() {
    if (contribution_) contribution_->set_text(Singleton<CurrencyDataMgr>::GetInstance()->GuildPersonalContributionStr());
    // The sprite's anchors are updated after the text is set, so that an anchor tied to the label
    // follows its new size.
    if (donateSprite_) donateSprite_->UpdateAnchors();
}

void UIGuildJiJianTaiPanel::OnClickMyDonate() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MsgCodeManager::ShowItemTipsEvent, true, 0.0f,
                                                                     std::string(ContributionItemId));
}

void UIGuildJiJianTaiPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(PanelName, false); }

}  // namespace zt
