/*
 * Lets the player switch chat tabs on and off in two lists and stores the result. The first OnShow
 * clones the row template into both grids, one row per tab, and sets each toggle from the
 * ChatPredefine maps. Toggling a row does not change the maps; the close button copies the rows
 * into them, has NewChatManager save the settings and then hides the panel.
 */
#include "features/chat/UImini_chat_setting_panel.h"

#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIMiniChatItem::Awake() {
    toggle = gameObject()->GetComponent<UIToggle>();
    label = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
}

void UIMiniChatItem::Show(int tab, const std::string& text, bool on) {
    tabType = tab;
    if (label) label->set_text(text);
    if (toggle) toggle->set_value(on);
}

// A row without a toggle reads as off, and is stored as off when the close button is clicked.
bool UIMiniChatItem::GetToggleValue() const { return toggle && toggle->value(); }

void UImini_chat_setting_panel::OnStart() {
    if (engine::GameObject* close = ObjectCommon::GetChild(gameObject(), ClosePath))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
    rowTemplate = ObjectCommon::GetChildComponent<UIMiniChatItem>(gameObject(), RowTemplatePath);
    contentGrid = ObjectCommon::GetChildComponent<UIGrid>(gameObject(), ContentGridPath);
    voiceGrid = ObjectCommon::GetChildComponent<UIGrid>(gameObject(), VoiceGridPath);
}

namespace {

template <std::size_t N>
std::vector<UIMiniChatItem*> BuildRows(UIMiniChatItem* prototype, UIGrid* grid, const std::array<std::uint8_t, N>& tabs,
                                       const std::map<std::uint8_t, bool>& values) {
    std::vector<UIMiniChatItem*> rows;
    if (!grid || !prototype) return rows;
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    for (std::uint8_t tab : tabs) {
        engine::GameObject* made = engine::Instantiate(prototype->gameObject(), grid->transform());
        // The clone takes over the template's active flag, so it is switched on explicitly in case
        // the template is hidden.
        made->SetActive(true);
        auto* row = made->GetComponent<UIMiniChatItem>();
        // A tab with no entry in the map starts switched off.
        const auto it = values.find(tab);
        row->Show(tab, strings->GetStaticString(ChatPredefine::StaticGroup, ChatPredefine::TabNames[tab]),
                  it != values.end() && it->second);
        rows.push_back(row);
    }
    grid->repositionNow = true;
    grid->Reposition();
    return rows;
}

}  // namespace

void UImini_chat_setting_panel::OnShow() {
    // Rows are built once and kept with their toggles until OnRemove. Even an empty list counts as
    // built, and this one check covers the voice rows too.
    if (contentRows) return;
    contentRows = BuildRows(rowTemplate.get(), contentGrid.get(), ChatPredefine::ContentSettingTabs, ChatPredefine::ContentMap());
    voiceRows = BuildRows(rowTemplate.get(), voiceGrid.get(), ChatPredefine::VoiceSettingTabs, ChatPredefine::VoiceMap());
}

void UImini_chat_setting_panel::OnRemove() {
    contentRows.reset();
    voiceRows.reset();
}

void UImini_chat_setting_panel::OnClickCloseBtn() {
    // Before the first OnShow or after OnRemove there are no lists, so the maps stay untouched.
    if (contentRows)
        for (UIMiniChatItem* row : *contentRows)
            ChatPredefine::ContentMap()[static_cast<std::uint8_t>(row->GetTabType())] = row->GetToggleValue();
    if (voiceRows)
        for (UIMiniChatItem* row : *voiceRows)
            ChatPredefine::VoiceMap()[static_cast<std::uint8_t>(row->GetTabType())] = row->GetToggleValue();
    // Must follow both loops, since the toggle values reach the maps only there.
    Singleton<NewChatManager>::GetInstance()->SaveChatSetting();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
