#pragma once

#include <functional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class FloatTextAnimController;
class UILabel;
class UISprite;
struct HeadBarInfoData;

class UIHeadDynamicInfo;
using DelegateDestory = std::function<void(UIHeadDynamicInfo*)>;

// One floating text over a character: a label (and an icon in front of it)
// placed at the entity's head, styled by its kind's look, floated by the
// kind's clip and handed back through `destroyCallBack` once the clip ends.
class UIHeadDynamicInfo : public engine::MonoBehaviour {
public:
    static constexpr int UnusedEntityId = 255;
    static constexpr const char* LabelName = "Label";
    static constexpr const char* IconName = "Icon";
    static constexpr const char* Parent3DName = "HeadDynamicInfo3D";
    static constexpr const char* Parent3DLayer = "Default";
    // Where released texts wait, out of sight.
    static constexpr engine::Vector3 hidePosition{1000, 1000, 1000};
    static constexpr int HeadBone = 1;

    const HeadBarInfoData* get_infoData() const { return infoData; }
    // Another look than the current one sets the text up again.
    void set_infoData(const HeadBarInfoData* data);
    int get_entityId() const { return entityId; }
    void set_entityId(int id) { entityId = id; }
    const std::string& get_text() const { return text; }
    void set_text(const std::string& value);

    engine::Vector3 position;
    engine::Ref<UILabel> label;
    DelegateDestory destroyCallBack;
    int fontSize = 0;  // 0 or less: the label's own size
    int iconWidth = 0;  // 0: no icon
    int iconHeight = 0;
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    int lastLabelWidth = 0;
    engine::Ref<engine::GameObject> iconObj;
    engine::Ref<UISprite> iconWidget;
    engine::Ref<engine::GameObject> labelObj;
    engine::Ref<FloatTextAnimController> animController;
    engine::Ref<engine::Camera> viewCamera;
    // The shared parent of texts shown in the world (Get3DCameraParent).
    inline static engine::Ref<engine::GameObject> cameraParent3D;

    void Init();
    void OnUpdate();
    // False, after handing the text back, once its clip has ended or it has none.
    bool EndCheck();
    void UpdateHeadIcon();
    void UpdatePosition();
    void InitAddTo3DParent();
    void InitDirection();
    void Update3DDirection();
    void InitFloatTextAnimController();
    // The shared parent of texts shown in the world, made on first use.
    static engine::GameObject* Get3DCameraParent();
    void Release();

    void OnDestroy() override;

private:
    const HeadBarInfoData* infoData = nullptr;
    int entityId = UnusedEntityId;
    std::string text;
};

}  // namespace zt
