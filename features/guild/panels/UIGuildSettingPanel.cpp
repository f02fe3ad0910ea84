/*
 * Edits the guild's recruitment settings on pending copies and sends them together when the player
 * saves. RefreshUI loads the copies from the guild, shows them and rebuilds the wheel of join
 * conditions; the input, toggle and wheel handlers then change only the copies. The wheel reports
 * its choice when its centring movement ends, through OnCenterFinished to OnJoinLevelCondSelect.
 * EventSettings runs RefreshUI again, which replaces edits not yet saved with the guild's values.
 */
#include "features/guild/panels/UIGuildSettingPanel.h"

#include <vector>

#include "config/ConfGuild.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UICenterOnChild.h"

namespace zt {

ZT_SCRIPT(UIGuildSettingPanel, UIPanelBase) {}
ZT_SCRIPT(GuildSettingCondTemplate, engine::MonoBehaviour) {}

using namespace guildpanel;

void GuildSettingCondTemplate::Initialization() {
    desc_ = ObjectCommon::GetChildUILabel(gameObject(), DescPath);
    select_ = ObjectCommon::GetChild(gameObject(), SelectPath);
}

void GuildSettingCondTemplate::OnInitItem(const ConfGuildJoinLevel* entry) {
    // A null entry leaves the row without a record, and the wheel's handlers skip such rows.
    if (!entry) return;
    record_ = entry;
    SetText(desc_, entry->desc());
}

void UIGuildSettingPanel::Initialization() {
    engine::GameObject* root = gameObject();
    input_ = ObjectCommon::GetChildUIInput(root, InputPath);
    if (input_) input_->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnInputChange(); }));
    condition_ = ObjectCommon::GetChildUILabel(root, ConditionPath);
    autoJoin_ = ObjectCommon::GetChildUIToggle(root, AutoJoinPath);
    OnClick(ObjectCommon::GetChild(root, EditPath), [this] { OnEditCondtionButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, SavePath), [this] { OnSaveButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseButtonClicked(); });
    OnClick(ObjectCommon::GetChild(root, AutoJoinPath), [this] { OnAutoJoinToggleClicked(); });
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    if (grid_) {
        center_ = ObjectCommon::GetComponentAddIfNotExist<UICenterOnChild>(grid_->gameObject());
        // The choice is taken when the spring comes to rest, not while rows are passing by.
        center_->onSpringFinished = SpringPanel::OnFinished([this] { OnCenterFinished(); });
    }
    chooser_ = ObjectCommon::GetChild(root, ChooserPath);
    template_ = ObjectCommon::AddChildComponent<GuildSettingCondTemplate>(root, RowPath);
    // This row is only the pattern for InitConditionList. It stays hidden, and each copy has to be
    // activated on its own.
    if (template_) template_->gameObject()->SetActive(false);
    SetActive(chooser_.get(), false);
}

void UIGuildSettingPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventSettings, ZT_DELEGATE(this, &UIGuildSettingPanel::OnRefreshEvent));
}

void UIGuildSettingPanel::RefreshUI() {
    // Without a guild the pending values are kept and shown again.
    if (const Guild* guild = OwnGuild()) {
        pendingText_ = guild->get_advertisement();
        pendingAutoJoin_ = guild->get_autoJoin();
        pendingLevel_ = guild->get_minJoinLevel();
    }
    // The pending text is set before the widget. If set_value fires onChange, OnInputChange merely
    // writes the same text back.
    if (input_) input_->set_value(pendingText_);
    const ConfGuildJoinLevel* condition = Guilds()->GetConfJoinLevel(pendingLevel_);
    // A level with no entry in the configuration clears the label, so the description of an
    // earlier level does not linger.
    SetText(condition_, condition ? condition->desc() : std::string());
    if (autoJoin_) autoJoin_->set_value(pendingAutoJoin_);
    InitConditionList();
}

void UIGuildSettingPanel::DestoryGridChilds() {
    if (!grid_) return;
    for (engine::Transform* child : grid_->GetChildList()) {
        // Hidden first, then destroyed at once rather than at the end of the frame, so old rows
        // are gone before InitConditionList adds new ones.
        child->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(child->gameObject());
    }
}

void UIGuildSettingPanel::InitConditionList() {
    if (!grid_ || !template_) return;
    DestoryGridChilds();
    const ConfGuildJoinLevelList* conditions = Guilds()->GetConfJoinLevelList();
    if (!conditions) return;
    for (const ConfGuildJoinLevel& entry : conditions->join_level()) {
        GuildSettingCondTemplate* row = ObjectCommon::Instantiate(template_.get(), grid_->gameObject());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // The copy must find its own label before OnInitItem writes the description into it.
        row->Initialization();
        // The row keeps this pointer, not a copy, so the configuration list has to outlive the
        // rows.
        row->OnInitItem(&entry);
        row->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        grid_->AddChild(row->transform());
    }
    if (!chooser_) return;
    // Laid out while shown, so the rows stand in place before the wheel first opens.
    chooser_->SetActive(true);
    grid_->repositionNow = true;
    grid_->SetEnabled(true);
    grid_->Reposition();
    // The wheel ends up closed after every rebuild, so a refresh while it is open also shuts it.
    chooser_->SetActive(false);
}

void UIGuildSettingPanel::OnEditCondtionButtonClicked() {
    if (!chooser_ || !grid_ || !template_) return;
    // The same button opens and closes the wheel. Centring is done only on opening, when the rows
    // are visible.
    const bool show = !chooser_->activeSelf();
    chooser_->SetActive(show);
    if (show) SetDefaultSelectedLevel();
}

void UIGuildSettingPanel::SetDefaultSelectedLevel() {
    const Guild* guild = OwnGuild();
    if (!grid_ || !guild || !center_) return;
    // The stored condition, not the pending one: reopening the wheel returns to what was saved.
    engine::Transform* parent = grid_->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        const auto* row = child->gameObject()->GetComponent<GuildSettingCondTemplate>();
        // Rows are matched by level, not by position. If the stored level is 30, the row whose
        // record has level 30 is centred; if no row has it, the wheel stays where it is.
        if (row && row->record() && row->record()->level() == guild->get_minJoinLevel()) {
            center_->CenterOn(child);
            return;
        }
    }
}

void UIGuildSettingPanel::OnCenterFinished() {
    engine::GameObject* centred = center_ ? center_->centeredObject() : nullptr;
    const auto* row = centred ? centred->GetComponent<GuildSettingCondTemplate>() : nullptr;
    // Nothing centred, or an object without a record, leaves the pending level alone. Centring
    // done by SetDefaultSelectedLevel ends here too, so opening the wheel puts the stored level
    // back into pendingLevel_.
    if (row && row->record()) OnJoinLevelCondSelect(*row->record());
}

void UIGuildSettingPanel::OnJoinLevelCondSelect(const ConfGuildJoinLevel& entry) {
    SetText(condition_, entry.desc());
    pendingLevel_ = entry.level();
}

void UIGuildSettingPanel::OnInputChange() {
    if (input_) pendingText_ = input_->value();
}

void UIGuildSettingPanel::OnAutoJoinToggleClicked() {
    // The pending flag decides and the widget is set to match it, so the two agree whatever the
    // toggle showed before.
    pendingAutoJoin_ = !pendingAutoJoin_;
    if (autoJoin_) autoJoin_->set_value(pendingAutoJoin_);
}

void UIGuildSettingPanel::OnSaveButtonClicked() {
    // All three values are sent even if only one was changed. The window stays open and the Guild
    // object is not touched.
    pb::PBGuildSet settings;
    settings.set_advertisement(pendingText_);
    settings.set_auto_join(pendingAutoJoin_);
    settings.set_min_level(pendingLevel_);
    GuildMsgHandler::SendGuildSetRequest(settings);
}

void UIGuildSettingPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(GuildController::SettingPanelName, false); }

}  // namespace zt
