/*
 * Lists the characters hit by one tap in a small box and places that box on the screen.
 * Initialization finds the child objects by path; showing the panel then activates the body and
 * rebuilds the rows from the hit list held by ShortcutOptionManager. The box height follows from
 * the row count, so it is worked out before the background and the position that depend on it.
 */
#include "world/hud/UIShortcutOption_panel.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ShortcutOptionItem.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

ZT_SCRIPT(UIShortcutOption_panel, UIPanelBase) {}

engine::GameObject* UIShortcutOption_panel::get_optionBody() const { return optionBody.get(); }
UIListView* UIShortcutOption_panel::get_optionListView() const { return optionListView.get(); }
UISprite* UIShortcutOption_panel::get_optionBackground() const { return optionBackground.get(); }

void UIShortcutOption_panel::OnStart() { Initialization(); }

void UIShortcutOption_panel::OnShow() { UpdateShowPersons(true); }

void UIShortcutOption_panel::Initialization() {
    engine::GameObject* root = gameObject();
    optionBody = ObjectCommon::GetChild(root, BodyPath);
    optionGrid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    optionListView = ObjectCommon::GetChildComponent<UIListView>(root, ListViewPath);
    optionBackground = ObjectCommon::GetChildComponent<UISprite>(root, BackgroundPath);
    // The handler captures a bare this, so the button must not call it once the panel is
    // destroyed.
    if (engine::GameObject* close = ObjectCommon::GetChild(root, CloseButtonPath))
        ZtUIEventListener::Get(close)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { CloseView(); });
}

void UIShortcutOption_panel::OnRegisterEvent() {
    RegisterEvent(2, ShortcutOptionEvent, ZT_DELEGATE(this, &UIShortcutOption_panel::HandleEvent));
}

// The pop-up reacts to no kind of this event yet.
void UIShortcutOption_panel::HandleEvent(const ClientEvent&) {}

// Hiding only switches the body off; the old rows stay in the list until the next show clears
// them.
void UIShortcutOption_panel::UpdateShowPersons(bool show) {
    if (engine::GameObject* body = optionBody.get()) body->SetActive(show);
    if (show) SetPersonList();
}

void UIShortcutOption_panel::SetPersonList() {
    ShortcutOptionManager* options = Singleton<ShortcutOptionManager>::GetInstance();
    const std::vector<int>& hits = options->get_EntityHitList();
    const int count = std::min(MaxRows, static_cast<int>(hits.size()));
    const UIGrid* grid = optionGrid.get();
    // With five hits and a cell height of 40, count is 3 and the height is 3 * 40 + 72 = 192. The
    // cell height loses its fraction before the multiplication, and without a grid the height is
    // 0.
    const int height = grid ? count * static_cast<int>(grid->cellHeight) + FrameHeight : 0;
    if (UISprite* background = optionBackground.get()) background->set_height(height);
    if (engine::GameObject* body = optionBody.get())
        body->transform()->SetLocalPosition(options->Position(BoxWidth, height));
    UIListView* list = optionListView.get();
    if (!list) return;
    list->Clear();
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    for (int i = 0; i < count; ++i) {
        const CharacterEntity* entity = entities->GetEntity<CharacterEntity>(hits[static_cast<std::size_t>(i)]);
        list->AddDataItem<ShortcutOptionItem>(runtime::Box(ShortcutOptionTagData(entity)));
    }
    // A single refresh covers the rows added above, so it has to stay after the loop; with no hits
    // it runs on a cleared list.
    list->ChangeAllItem();
}

void UIShortcutOption_panel::CloseView() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
