#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UIListView;
class UISprite;

// The pop-up at the touch point when one tap hit several characters: up to
// three rows of them, a background as tall as the rows plus its frame, and
// a close button. Every show rebuilds the rows from the last tap's list.
class UIShortcutOption_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIShortcutOption_panel";
    static constexpr int ShortcutOptionEvent = 10251;
    static constexpr int MaxRows = 3;
    // The pop-up's width, and the height of its frame around the rows.
    static constexpr int BoxWidth = 72;
    static constexpr int FrameHeight = 72;

    static constexpr const char* BodyPath = "Body";
    static constexpr const char* GridPath = "Body/Grid";
    static constexpr const char* ListViewPath = "Body/List";
    static constexpr const char* BackgroundPath = "Body/Background";
    static constexpr const char* CloseButtonPath = "Close";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void UpdateShowPersons(bool show);
    void SetPersonList();
    void CloseView();
    void HandleEvent(const ClientEvent& event);

    engine::GameObject* get_optionBody() const;
    UIListView* get_optionListView() const;
    UISprite* get_optionBackground() const;

private:
    engine::Ref<UIGrid> optionGrid;
    engine::Ref<engine::GameObject> optionBody;
    engine::Ref<UIListView> optionListView;
    engine::Ref<UISprite> optionBackground;
};

}  // namespace zt
