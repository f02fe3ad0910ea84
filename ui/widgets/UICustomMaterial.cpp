/*
 * Keeps the materials of a custom object's renderers in step with the widget's draw call. Enabling
 * and starting both register with the owner panel's customDepth and collect the materials;
 * updataMaterial then copies the draw call's queue onto them. UIPanelAlphaWidget works apart from
 * this and pushes its field into a panel's alpha whenever Update finds them different.
 */
#include "ui/widgets/UICustomMaterial.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

void UICustomMaterial::set_Layer(const std::string& value) {
    if (value == layerName || value.empty() || !mObj) return;
    layerName = value;
    setLayer(mObj->transform(), engine::LayerMask::NameToLayer(layerName));
}

void UICustomMaterial::setLayer(engine::Transform* t, int layer) {
    if (!t) return;
    t->gameObject()->SetLayer(layer);
    for (engine::Transform* child : t->children()) setLayer(child, layer);
}

void UICustomMaterial::setCustomObject(engine::GameObject* obj) {
    if (!obj) return;
    mObj = obj;
    // The default is used for this call but not stored, so a later set_Layer with that same name
    // still counts as new.
    const std::string name = layerName.empty() ? std::string(DefaultLayerName) : layerName;
    setLayer(obj->transform(), engine::LayerMask::NameToLayer(name));
    const std::vector<engine::Renderer*> renderers = obj->GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return;
    customMaterials.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Its own instance: the queue written to it must not reach other users of the shared material.
        engine::MaterialPtr mat = renderers[i]->material();
        if (mat) mat->SetName(obj->name() + std::to_string(i));
        // An empty material is kept too, so entry i still belongs to renderer i.
        customMaterials.push_back(std::move(mat));
    }
}

void UICustomMaterial::updataMaterial() {
    UIDrawCall* dc = assignedDrawCall.get();
    if (customMaterials.empty() || !dc) return;
    for (const engine::MaterialPtr& mat : customMaterials)
        if (mat) mat->set_renderQueue(dc->renderQueue());
}

engine::MaterialPtr UICustomMaterial::material() const {
    return customMaterials.empty() ? nullptr : customMaterials.front();
}

// Both OnEnable and Start come here, so an owner panel known only by the time of Start still gets
// the registration.
void UICustomMaterial::Register() {
    if (UIPanel* owner = ownerPanel.get()) owner->customDepth.RegisterDepth(this, this);
    if (!mObj) mObj = gameObject();
    setCustomObject(mObj.get());
}

void UICustomMaterial::OnEnable() {
    UIWidget::OnEnable();
    Register();
}

void UICustomMaterial::Start() {
    UIWidget::Start();
    Register();
}

void UICustomMaterial::OnDisable() {
    if (UIPanel* owner = ownerPanel.get()) owner->customDepth.RemoveDepth(this);
    UIWidget::OnDisable();
}

void UIPanelAlphaWidget::Awake() {
    if (!gameObject()) return;
    ownPanel = GetComponent<UIPanel>();
    // Without this the field's default of 1 would overwrite, say, a panel alpha of 0.4 on the
    // first Update.
    if (ownPanel) panelAlpha = ownPanel->alpha();
}

void UIPanelAlphaWidget::Update() {
    if (!ownPanel) return;
    if (panelAlpha != ownPanel->alpha()) ownPanel->set_alpha(panelAlpha);
}

}  // namespace zt
