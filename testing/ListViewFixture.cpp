/*
 * Builds a small list prefab in memory, instantiates it and steps one frame, so a test starts with
 * a running list. The constructor fills the pointers to the list, panel and scroll view from the
 * instantiated root. Scroll then moves the root and the clip offset together.
 */
#include "testing/ListViewFixture.h"

#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

ListViewFixture::ListViewFixture(const Options& options) {
    // Scripts are registered before the prefab is made, since it names its components by text.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    PrefabBuilder prefab("List");
    PrefabNode& row = prefab.root().Child("Content").Child("Row").Active(false);
    prefab.root().Add("UIPanel").Set("mClipping", static_cast<int>(UIPanel::SoftClip)).Set("mClipRange", options.clip);
    prefab.root().Add("UIScrollView").Set("movement", static_cast<int>(options.movement));
    prefab.root()
        .Add("UIListView")
        .Set("itemTemplate", row)
        .Set("maxInstance", options.maxInstance)
        .Set("maxPerLine", options.maxPerLine);
    root = engine::Instantiate(prefab.Make());
    list = root->GetComponent<UIListView>();
    // A transform reference: stored data names objects, so the list takes its content here.
    list->itemParent = root->transform()->Find("Content");
    panel = root->GetComponent<UIPanel>();
    scrollView = root->GetComponent<UIScrollView>();
    // Stepped only after itemParent is set, so the list already has its content parent when its
    // Start runs.
    stepper.Step();
}

void ListViewFixture::Scroll(float distance) {
    // Any movement other than Vertical scrolls sideways: Scroll(100) then shifts the root by -100
    // in x and the clip offset by +100.
    engine::Vector3 shift = scrollView->movement == UIScrollView::Vertical ? engine::Vector3(0.0f, distance, 0.0f)
                                                                            : engine::Vector3(-distance, 0.0f, 0.0f);
    root->transform()->SetLocalPosition(root->transform()->localPosition() + shift);
    panel->set_clipOffset(panel->clipOffset() - engine::Vector2(shift.x, shift.y));
}

}  // namespace zt::testing
