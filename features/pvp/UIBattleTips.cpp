/*
 * Shows a text with two pictures that are loaded by name. SetBattleTips sets the text at once and
 * requests both textures; each answer fills its own widget, so a picture can appear later than the
 * text. OnDestroy takes the textures off the widgets again.
 */
#include "features/pvp/UIBattleTips.h"

#include "core/services/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIBattleTips::Awake() {
    engine::GameObject* root = gameObject();
    label = ObjectCommon::GetChildUILabel(root, LabelPath);
    firstTexture = ObjectCommon::GetChildComponent<UITexture>(root, FirstTexturePath);
    secondTexture = ObjectCommon::GetChildComponent<UITexture>(root, SecondTexturePath);
}

void UIBattleTips::SetBattleTips(const std::string& first, const std::string& second, const std::string& text) {
    leftText = first;
    rightText = second;
    mainText = text;
    Load(first, firstTexture);
    Load(second, secondTexture);
    if (UILabel* shown = label.get()) shown->set_text(text);
}

void UIBattleTips::Load(const std::string& name, const engine::Ref<UITexture>& widget) {
    // The widget then keeps the picture it had from an earlier call.
    if (name.empty()) return;
    // The load may answer after the tip is gone; the handle is then null.
    UIResourceManager::GetInstance()->LoadTexture(name, TextureFolder, [widget](std::shared_ptr<engine::Texture2D> texture) {
        if (UITexture* shown = widget.get(); shown && texture) shown->set_mainTexture(std::move(texture));
    });
}

void UIBattleTips::OnDestroy() {
    // When the host is no longer running, the widgets are left untouched.
    if (!services::GameHost().running()) return;
    for (const engine::Ref<UITexture>& widget : {firstTexture, secondTexture})
        if (UITexture* shown = widget.get()) shown->set_mainTexture(nullptr);
}

}  // namespace zt
