#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector3.h"

namespace zt {

class CameraRenderProperty;
class CharacterLight;
struct CameraTemProperty;

// An authoring tool for a character's three portrait shots (full body, half
// body, head icon): renders the model with its own camera, shows the shot,
// lets the developer frame it with keys and mouse, and stores the framing on
// the model and in the model's property file (Shift+S).
class CameraRender : public engine::GUIBehaviour {
public:
    // Where property files live: the data path cut before this marker, then
    // this folder; one file per model, named after it.
    static constexpr const char* DataPathMarker = "/data";
    static constexpr const char* PropertyFolder = "CameraRenderProperty";
    static constexpr const char* PropertyExtension = ".bytes";
    static constexpr std::size_t kMaxModelNameLength = 64;
    static constexpr const char* DefaultClip = "idle";
    static constexpr const char* ModelLayerName = "Avatar";
    static constexpr const char* AttachBoneName = "WeaponBone";
    static constexpr const char* AttachChildName = "MountPoint";

    engine::Ref<engine::GameObject> targetModel;
    engine::Ref<engine::GameObject> attachment;
    engine::Ref<engine::Light> keyLight;
    int renderWidth = 600;
    int renderHeight = 600;
    int overlayOffsetX = 0;
    int overlayOffsetY = 0;
    std::shared_ptr<engine::Texture> headOverlay;
    std::shared_ptr<engine::Texture> fullBackground;
    std::shared_ptr<engine::Texture> fullOverlay;
    std::shared_ptr<engine::Texture> halfBackground;
    std::shared_ptr<engine::Texture> halfOverlay;
    float halfRenderOffsetX = 0.0f;
    engine::Vector3 lastMousePosition = engine::Vector3::zero();
    engine::Ref<engine::GameObject> shownModel;
    std::shared_ptr<engine::RenderTexture> fullTexture;
    std::shared_ptr<engine::RenderTexture> halfTexture;
    std::shared_ptr<engine::RenderTexture> headTexture;
    int renderMode = 0;
    engine::Ref<engine::Camera> renderCamera;
    std::string propertyFolderBase;
    std::string animationName = DefaultClip;
    std::string playingAnimation = DefaultClip;
    engine::Ref<CharacterLight> characterLight;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    void Init();
    void CameraInit();
    void CameraRenderPropertyInit();
    void LoadObjCameraProperty(const CameraRenderProperty& property);
    void SetProperty(CameraTemProperty& record, const CameraRenderProperty& property) const;
    static void SetCameraRenderProperty(CameraRenderProperty& property, const CameraTemProperty& record);
    static bool SetObjAllChildLayer(engine::GameObject* object, int layer);
    static bool AttachObjectTo(engine::GameObject* model, std::string_view boneName, engine::GameObject* attachment,
                               std::string_view childName, bool replace);
    static bool AttackObjectTo(const std::vector<engine::Transform*>& transforms, std::string_view boneName,
                               engine::GameObject* attachment, std::string_view childName, bool replace);
    CharacterLight* GetCharacterLight(engine::Component* component);

    // The data path up to the marker; null (logged) when it has none.
    static std::optional<std::string> FolderBase(const std::string& dataPath);
    // A plain file name: no separator, no "..", bounded length.
    static bool IsPlainFileName(std::string_view name);
    // The model's property file; null (logged) for a name that is not a plain
    // file name or when there is no folder base.
    std::optional<std::string> PropertyFilePath(std::string_view modelName) const;
    // Writes the current shot's framing onto the model and into its file.
    void Save();

private:
    void SelectMode(int mode);
    void LoopClip(engine::GameObject* model);
    int ModelLayer() const;
};

}  // namespace zt
