#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "ui/widgets/CustomDepthMgr.h"
#include "ui/widgets/UIWidget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zt {

class UIPanel;

// A widget that stands for renderers of its own (models, particles): it
// holds a place in the panel's draw order through an empty draw call and
// copies that draw call's render queue onto the renderers' materials.
class UICustomMaterial : public UIWidget, public IUICustomDepth {
public:
    // The layer given to the custom object when none is named.
    static constexpr const char* DefaultLayerName = "UI";

    engine::Ref<engine::GameObject> mObj;
    std::vector<engine::MaterialPtr> customMaterials;
    std::string layerName;

    const std::string& Layer() const { return layerName; }
    // Only a new, non-empty name while a custom object is set.
    void set_Layer(const std::string& value);
    static void setLayer(engine::Transform* t, int layer);
    void setCustomObject(engine::GameObject* obj);
    int getDepth() override { return depth(); }
    void updataRenderQueue() override { updataMaterial(); }
    void updataMaterial();

    engine::MaterialPtr material() const override;
    void set_material(engine::MaterialPtr) override {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Register();
};

// Lets an animation or another component drive a panel's alpha through a
// plain field.
class UIPanelAlphaWidget : public engine::MonoBehaviour {
public:
    float panelAlpha = 1.0f;
    UIPanel* ownPanel = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace zt
