/*
 * Registers what the UI manager needs to open a panel: a configuration row with UIConfigManager,
 * and a prefab or finished object with UIResourceManager. The two are matched by panel name, so
 * both registrations must use the same one. DialogPanel and ProgressPanel do both steps for the
 * shared dialogs. The fixture has no fields; what it registers lives in the singletons and
 * outlasts it.
 */
#include "testing/UiPanelFixture.h"

#include "resources/runtime/UIResourceManager.h"
#include "testing/FrameStepper.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/UIConfigManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt::testing {

ConfUIPanelInfo& UiPanelFixture::Panel(const std::string& name, int layer, bool showMain, bool canRollback,
                                      bool autoRemove) {
    ConfUIPanelInfo row;
    row.set_name(name);
    row.set_layer(layer);
    row.set_showmain(showMain);
    row.set_canrollback(canRollback);
    row.set_auto_remove(autoRemove);
    UIConfigManager::GetInstance()->AddPanelInfo(row);
    // The row is looked up again so that the caller gets the manager's entry, not the local one,
    // and can change further settings after registration.
    return *const_cast<ConfUIPanelInfo*>(UIConfigManager::GetInstance()->GetPanelInfo(name));
}

void UiPanelFixture::Prefab(const std::string& name, const PrefabBuilder& prefab) {
    UIResourceManager::GetInstance()->RegisterPanelPrefab(name, prefab.Make());
}

void UiPanelFixture::Prefab(const std::string& name, const std::string& script) {
    // The panel name also names the prefab's root, and the script is given by its component name.
    PrefabBuilder prefab(name);
    prefab.root().Add(script);
    Prefab(name, prefab);
}

void UiPanelFixture::Object(const std::string& name, engine::GameObject* object) {
    UIResourceManager::GetInstance()->RegisterPanelObject(name, object);
}

void UiPanelFixture::InitManager() { SingleBase<ZtUIManager>::GetInstance()->Init(); }

// A new stepper is made for each call and advances by its default step.
void UiPanelFixture::Pump() { FrameStepper().Step(); }

void UiPanelFixture::DialogPanel(int layer) {
    Panel(DialogBoxManager::DialogPanelName, layer);
    PrefabBuilder dialog(DialogBoxManager::DialogPanelName);
    dialog.root().Add("UIConfirmDialogPanel");
    // Child returns the nested node, so this label sits at Title/Label, whereas Message carries
    // its label directly.
    dialog.root().Child("Title").Child("Label").Add("UILabel");
    dialog.root().Child("Message").Add("UILabel");
    for (const char* button : {"Left", "Right", "Center"}) dialog.root().Child(button).Child("Label").Add("UILabel");
    dialog.root().Child("Close");
    dialog.root().Child("Progress").Add("UIProgressBar");
    Prefab(DialogBoxManager::DialogPanelName, dialog);
}

// Built apart from registration, so a caller can take the prefab and add to it before registering
// it.
std::unique_ptr<PrefabBuilder> UiPanelFixture::ProgressPanelPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>(CommonProgressManager::PanelName);
    prefab->root().Add("UICommonProgressPanel");
    prefab->root().Child("Fill").Add("UISprite");
    prefab->root().Child("Bar").Add("UISlider");
    prefab->root().Child("Desc").Add("UILabel");
    prefab->root().Child("Button");
    return prefab;
}

void UiPanelFixture::ProgressPanel(int layer) {
    Panel(CommonProgressManager::PanelName, layer);
    Prefab(CommonProgressManager::PanelName, *ProgressPanelPrefab());
}

}  // namespace zt::testing
