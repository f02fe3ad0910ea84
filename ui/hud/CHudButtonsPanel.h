/*
 * Holds the state of an expandable button bar and the template function that keeps its button
 * objects in step with the configured grid counts. InitUIButtons first corrects the number of
 * objects and then assigns each to a grid through GetIndex. The toggle, tween and trigger methods
 * share the flags below, while buttonsType and hudState together select the configuration.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "config/ConfHeadInfoConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class UIHudButton;
class UIHudPanel;
class UISprite;
class UITweener;

// One of the HUD's three button bars: its buttons are built from the bar
// configuration of the HUD type, filtered by their triggers and open checks,
// and the bar expands and collapses with its tweens.
class CHudButtonsPanel : public UIPanelBase, public IHudPanelToggleChange, public IHudTrigger {
public:
    static constexpr const char* ExpandedArrowSprite = "hud_arrow_open";
    static constexpr const char* CollapsedArrowSprite = "hud_arrow_close";
    static constexpr const char* TriggerPathSeparator = "/";
    static constexpr const char* TemplateTriggerFormat = "{0}/{1}";
    static constexpr int ToggleEvent = 51;

    // Call it before SwitchState, which uses the type to pick the configuration; setting it does
    // not rebuild the buttons.
    void SetHudButtonsType(int type) { buttonsType = type; }
    void SwitchState(int hudType) override;
    void ChagneToggleValue(const std::string& panelName, bool value) override;
    void HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) override;
    void HandleTrigger(bool playEffect);
    void PlayTween(bool forward);
    void FreshRedPoint();
    void FreshRedPointByButton(const std::string& buttonName);
    void OnClickButton();
    void HideButtons();
    static int GetTotalCount(const std::vector<int>& counts);
    static int GetIndex(int index, const std::vector<int>& counts);

    // Makes or drops buttons (from the front) until there are as many as the
    // grids hold together, then puts each under its grid.
    template <class T>
    static void InitUIButtons(std::vector<T*>* buttons, const std::vector<int>& gridCounts,
                              engine::GameObject* templateObj, const std::vector<UIGrid*>& grids) {
        if (!buttons || !templateObj || grids.empty()) return;
        // A negative sum is raised to 0 before the cast, since -1 as size_t would ask for an
        // enormous number of buttons.
        const size_t wanted = static_cast<size_t>(std::max(GetTotalCount(gridCounts), 0));
        while (buttons->size() < wanted) {
            engine::GameObject* made = engine::Instantiate(templateObj, grids.front()->transform());
            T* button = made->GetComponent<T>();
            // A template without the component still works, because the clone then gets one added.
            if (!button) button = made->AddComponent<T>();
            buttons->push_back(button);
        }
        while (buttons->size() > wanted) {
            engine::GameObject* first = buttons->front()->gameObject();
            // Hidden first, so the object is out of sight even if its destruction takes effect
            // later.
            first->SetActive(false);
            engine::Object::Destroy(first);
            buttons->erase(buttons->begin());
        }
        for (size_t i = 0; i < buttons->size(); ++i) {
            // With counts {3, 2}, buttons 0 to 2 go under the first grid and 3 to 4 under the
            // second.
            size_t grid = static_cast<size_t>(GetIndex(static_cast<int>(i), gridCounts));
            // More counts than grids would index past the end, so those buttons go to the first
            // grid.
            if (grid >= grids.size()) grid = 0;
            engine::Transform* t = (*buttons)[i]->transform();
            t->SetParent(grids[grid]->transform(), false);
            // Position and scale start from neutral values under the new parent, whatever the
            // template or former grid left on the object.
            t->SetLocalPosition(engine::Vector3::zero());
            t->SetLocalScale(engine::Vector3::one());
        }
    }

    // The bar counts as initialised once its opening tweens have finished.
    bool IsInit() override { return isAnimationOver; }
    void OnStart() override;
    void OnShow() override;
    void OnClose() override { StopAllCoroutines(); }
    void OnRemove() override { StopAllCoroutines(); }
    void OnDisable() override;

    engine::Ref<UIHudPanel> hudPanel;
    engine::Ref<UIHudButton> buttonTemplate;
    std::vector<engine::Ref<UIGrid>> grids;
    std::vector<engine::Ref<UITweener>> tweens;
    engine::Ref<UISprite> arrowSprite;
    engine::Ref<engine::GameObject> summaryRedPoint;
    bool expanded = false;
    // Not simply the opposite of expanded: both start false, and PlayTween changes only this one.
    bool collapsed = false;
    int buttonsType = 0;
    // Borrowed from the caller of HandleHudTrigger and not cleared after use.
    const ConfHudTriggerInfo* pendingTrigger = nullptr;
    int hudState = 0;
    // Each flag is set when its tween ends with the bar expanded and cleared when it ends
    // otherwise.
    bool rightTweenDone = false;
    bool bottomTweenDone = false;
    bool firstShow = true;
    std::vector<engine::Ref<UIHudButton>> buttons;

private:
    void LayOutButtons(const std::vector<int>& counts);
    bool RowPasses(const ConfHudButtonInfo& row, bool& red);
    engine::IEnumerator ArrowStep();
    void OnBottomTweenEnd();
    void OnRightTweenEnd();
};

}  // namespace zt
