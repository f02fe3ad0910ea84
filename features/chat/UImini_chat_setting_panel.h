#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UILabel;
class UIToggle;

// One switch of the mini-chat settings: a chat tab and its toggle.
class UIMiniChatItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";

    void Awake() override;
    void Show(int tab, const std::string& text, bool on);
    int GetTabType() const { return tabType; }
    bool GetToggleValue() const;

private:
    engine::Ref<UIToggle> toggle;
    engine::Ref<UILabel> label;
    int tabType = 0;
};

// The mini-chat settings: per chat tab whether its lines show in the HUD's
// chat strip and whether its voices play by themselves. The close button
// writes the toggles into the chat manager's two tables and saves them.
class UImini_chat_setting_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImini_chat_setting_panel";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* RowTemplatePath = "Row";
    static constexpr const char* ContentGridPath = "ContentGrid";
    static constexpr const char* VoiceGridPath = "VoiceGrid";

    void OnStart() override;
    void OnShow() override;
    void OnRemove() override;
    void OnClickCloseBtn();
    const std::optional<std::vector<UIMiniChatItem*>>& get_contentRows() const { return contentRows; }
    const std::optional<std::vector<UIMiniChatItem*>>& get_voiceRows() const { return voiceRows; }

private:
    engine::Ref<UIMiniChatItem> rowTemplate;
    engine::Ref<UIGrid> contentGrid, voiceGrid;
    std::optional<std::vector<UIMiniChatItem*>> contentRows, voiceRows;
};

}  // namespace zt
