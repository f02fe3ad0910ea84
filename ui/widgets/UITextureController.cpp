/*
 * Swaps the texture on a UITexture by folder and name: a request gives the old texture back,
 * records the new names and loads through the resource manager, whose answer arrives in
 * LoadCallBack.
 */
#include "ui/widgets/UITextureController.h"

#include "core/services/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UITextureController, engine::MonoBehaviour) {}

void UITextureController::Awake() { uiTexture = ObjectCommon::GetComponentAddIfNotExist<UITexture>(gameObject()); }

void UITextureController::SetTextureRes(const std::string& path, const std::string& name) {
    if (path == texturePath && name == textureName) return;
    // The old texture goes back under the stored names, so this must come before they are
    // overwritten. An empty name stops after that and leaves the widget empty.
    ClearTexture();
    if (name.empty()) return;
    // Stored before the load starts, so the same request made while it is still loading returns
    // early.
    textureName = name;
    texturePath = path;
    // A load can answer after this controller is gone.
    engine::Ref<UITextureController> self(this);
    UIResourceManager::GetInstance()->LoadTexture(name, path, [self](std::shared_ptr<engine::Texture2D> texture) {
        if (UITextureController* controller = self.get()) controller->LoadCallBack(std::move(texture));
    });
}

void UITextureController::LoadCallBack(std::shared_ptr<engine::Texture2D> texture) {
    UITexture* widget = uiTexture.get();
    // A failed load with a null texture leaves the widget as it is.
    if (!widget || !texture) return;
    widget->set_mainTexture(std::move(texture));
}

void UITextureController::ClearTexture() {
    // Without a manager nothing was loaded; none is made while objects go away.
    if (UIResourceManager::HasInstance()) UIResourceManager::GetInstance()->TextureRecycle(textureName, texturePath);
    textureName.clear();
    texturePath.clear();
    if (UITexture* widget = uiTexture.get()) widget->set_mainTexture(nullptr);
}

void UITextureController::OnDestroy() {
    if (services::GameHost().running()) ClearTexture();
}

}  // namespace zt
