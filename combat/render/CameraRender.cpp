/*
 * Shows a model in one of three shots, full, half or head, and lets a person frame it and save the
 * result. Start loads the model's saved values, makes a render texture per shot and aims the
 * camera; Update reads keys and mouse, moves the transform that carries the camera and renders by
 * hand; OnGUI draws the current shot's texture. renderMode, 0 to 2, links these parts. Values
 * travel from the file through CameraTemProperty to the CameraRenderProperty on the model and on
 * to the camera, and Save takes them back.
 */
#include "combat/render/CameraRender.h"

#include <cmath>

#include "combat/render/CameraRenderProperty.h"
#include "combat/render/CameraTemProperty.h"
#include "combat/render/CharacterLight.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CameraRender, engine::MonoBehaviour) {
    t.Field("targetModel", &CameraRender::targetModel);
    t.Field("attachment", &CameraRender::attachment);
    t.Field("keyLight", &CameraRender::keyLight);
    t.Field("renderWidth", &CameraRender::renderWidth);
    t.Field("renderHeight", &CameraRender::renderHeight);
    t.Field("overlayOffsetX", &CameraRender::overlayOffsetX);
    t.Field("overlayOffsetY", &CameraRender::overlayOffsetY);
    t.Field("headOverlay", &CameraRender::headOverlay);
    t.Field("fullBackground", &CameraRender::fullBackground);
    t.Field("fullOverlay", &CameraRender::fullOverlay);
    t.Field("halfBackground", &CameraRender::halfBackground);
    t.Field("halfOverlay", &CameraRender::halfOverlay);
    t.Field("halfRenderOffsetX", &CameraRender::halfRenderOffsetX);
    t.Field("renderCamera", &CameraRender::renderCamera);
    t.Field("animationName", &CameraRender::animationName);
}

namespace {

using engine::Quaternion;
using engine::Vector3;

// Moves and turns the transform by the same angle about an axis through the point, so its view of
// the point stays the same. With the origin as point and the up axis, 180 degrees take (0, 0, 1)
// to (0, 0, -1).
void RotateAround(engine::Transform* t, const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    t->SetPosition(point + q * (t->position() - point));
    t->SetRotation(q * t->rotation());
}

// Compares exactly: LoadObjCameraProperty takes identity to mean that no framing was stored, so a
// rotation that is merely close counts as stored.
bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

engine::Rect At(int x, int y, int w, int h) {
    return engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

constexpr const char* kLabel = "Shift+S saves the framing; 1, 2, 3 choose the shot";

}  // namespace

// Keeps what stands before the first occurrence of the marker, so a marker at index 8 gives the
// first 8 characters. A missing marker is logged and gives no value.
std::optional<std::string> CameraRender::FolderBase(const std::string& dataPath) {
    const std::size_t at = dataPath.find(DataPathMarker);
    if (at == std::string::npos) {
        engine::Debug::LogError(std::string("CameraRender: the data path has no ") + DataPathMarker + ": " + dataPath);
        return std::nullopt;
    }
    return dataPath.substr(0, at);
}

// The name becomes part of a path, so separators, a colon, a null character and two dots in a row
// are refused, as they could lead out of the property folder. Even a..b fails, though a single dot
// passes.
bool CameraRender::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxModelNameLength) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

std::optional<std::string> CameraRender::PropertyFilePath(std::string_view modelName) const {
    // Empty until Start has set it, or when the data path had no marker, which FolderBase has
    // already logged.
    if (propertyFolderBase.empty()) return std::nullopt;
    if (!IsPlainFileName(modelName)) {
        engine::Debug::LogError(std::string("CameraRender: refusing the model name \"") + std::string(modelName) +
                                "\" as a file name");
        return std::nullopt;
    }
    return propertyFolderBase + "/" + PropertyFolder + "/" + std::string(modelName) + PropertyExtension;
}

int CameraRender::ModelLayer() const { return engine::LayerMask::NameToLayer(ModelLayerName); }

// playingAnimation is set just when the clip was found and started. While it differs from
// animationName, Update calls this again each frame, so a clip added later is picked up.
void CameraRender::LoopClip(engine::GameObject* model) {
    engine::Animation* animation = model ? model->GetComponent<engine::Animation>() : nullptr;
    if (!animation || !animation->GetClip(animationName)) return;
    animation->Play(animationName);
    animation->wrapMode = engine::WrapMode::Loop;
    playingAnimation = animationName;
}

void CameraRender::Start() {
    engine::GameObject* model = targetModel.get();
    // Stopping here leaves shownModel unset, and Update does not touch the view without it.
    if (!model || !renderCamera) return;
    propertyFolderBase = FolderBase(engine::Application::dataPath()).value_or(std::string());
    // Order matters: PropertyFilePath needs the folder base set above, and Init aims the camera by
    // the values this call puts on the model.
    CameraRenderPropertyInit();
    Init();
    shownModel = model;
    LoopClip(model);
    SetObjAllChildLayer(model, ModelLayer());
    if (engine::GameObject* mounted = attachment.get()) {
        AttachObjectTo(model, AttachBoneName, mounted, AttachChildName, false);
        SetObjAllChildLayer(mounted, ModelLayer());
    }
}

void CameraRender::Init() {
    engine::Camera* camera = renderCamera.get();
    // The textures are made before the camera check, because OnGUI draws them without asking for a
    // camera.
    fullTexture = std::make_shared<engine::RenderTexture>(renderWidth, renderHeight, 24);
    halfTexture = std::make_shared<engine::RenderTexture>(renderWidth, renderHeight, 24);
    headTexture = std::make_shared<engine::RenderTexture>(80, 80, 24);
    fullTexture->SetName("CameraRender full");
    halfTexture->SetName("CameraRender half");
    headTexture->SetName("CameraRender head");
    engine::RenderTexture::SetActive(fullTexture.get());
    if (!camera) return;
    camera->SetTargetTexture(fullTexture.get());
    camera->nearClipPlane = 0.3f;
    camera->transform()->SetParent(transform());
    CameraInit();
}

void CameraRender::CameraInit() {
    engine::GameObject* model = targetModel.get();
    if (!model) return;
    if (const CameraRenderProperty* property = model->GetComponent<CameraRenderProperty>()) {
        LoadObjCameraProperty(*property);
    } else if (engine::Camera* camera = renderCamera.get()) {
        camera->transform()->SetLocalPosition(Vector3::zero());
        camera->transform()->SetLocalRotation(Quaternion::identity());
    }
}

void CameraRender::CameraRenderPropertyInit() {
    engine::GameObject* model = targetModel.get();
    if (!model) return;
    CameraRenderProperty* property = model->GetComponent<CameraRenderProperty>();
    if (!property) property = model->AddComponent<CameraRenderProperty>();
    const std::optional<std::string> path = PropertyFilePath(model->name());
    // Loaded into a local record, so a failed load leaves the component's own values as they are.
    CameraTemProperty record;
    if (path && CameraTemProperty::LoadFile(*path, record)) SetCameraRenderProperty(*property, record);
}

// Aims the camera by the stored values of the current shot. They start as the full shot's and are
// switched for modes 1 and 2, so a new shot needs a branch here and in Save.
void CameraRender::LoadObjCameraProperty(const CameraRenderProperty& p) {
    engine::GameObject* model = targetModel.get();
    engine::Camera* camera = renderCamera.get();
    if (!model || !camera) return;
    const Vector3* position = &p.fullCameraPos;
    const Quaternion* rotation = &p.fullCameraRot;
    float size = p.fullCameraOrthoGraphicSize;
    bool projection = p.fullCameraIsProjection;
    if (renderMode == 1) {
        position = &p.halfCameraPos, rotation = &p.halfCameraRot;
        size = p.halfCameraOrthoGraphicSize, projection = p.halfCameraIsProjection;
    } else if (renderMode == 2) {
        position = &p.headCameraPos, rotation = &p.headCameraRot;
        size = p.headCameraOrthoGraphicSize, projection = p.headCameraIsProjection;
    }
    const Vector3 modelPosition = model->transform()->position();
    if (IsIdentity(*rotation)) {
        // Never framed: one unit in front of the model, looking at it.
        transform()->SetPosition(modelPosition + model->transform()->forward());
        transform()->LookAt(modelPosition);
    } else {
        // Stored positions are offsets from the model: with the model at (5, 0, 0), an offset of
        // (0, 1, 3) puts the transform at (5, 1, 3).
        transform()->SetPosition(modelPosition + *position);
        transform()->SetRotation(*rotation);
        camera->orthographicSize = size;
        // The stored flag means perspective, so it is the opposite of the camera's orthographic
        // switch.
        if (renderMode == 0 || renderMode == 1) camera->orthographic = !projection;
        if (renderMode == 0) camera->fieldOfView = p.fullCameraProjFov;
        if (renderMode == 1) halfRenderOffsetX = p.halfRenderOffsetX;
    }
    if (p.isOpenLight) {
        if (engine::Light* light = keyLight.get()) {
            light->type = engine::LightType::Directional;
            light->color = p.lightColor;
            light->transform()->SetRotation(p.lightDir);
            light->intensity = p.intensity;
            light->bounceIntensity = p.bounceIntensity;
        }
    }
}

// Copies field by field, the mirror of SetCameraRenderProperty. A value added to the component has
// to be added to both, or it is lost on saving or loading.
void CameraRender::SetProperty(CameraTemProperty& r, const CameraRenderProperty& p) const {
    r.headCameraPos = p.headCameraPos, r.headCameraRot = p.headCameraRot;
    r.headCameraIsProjection = p.headCameraIsProjection, r.headCameraOrthoGraphicSize = p.headCameraOrthoGraphicSize;
    r.halfCameraPos = p.halfCameraPos, r.halfCameraRot = p.halfCameraRot;
    r.halfCameraIsProjection = p.halfCameraIsProjection, r.halfCameraOrthoGraphicSize = p.halfCameraOrthoGraphicSize;
    r.halfRenderOffsetX = p.halfRenderOffsetX;
    r.fullCameraPos = p.fullCameraPos, r.fullCameraRot = p.fullCameraRot;
    r.fullCameraIsProjection = p.fullCameraIsProjection, r.fullCameraProjFov = p.fullCameraProjFov;
    r.fullCameraOrthoGraphicSize = p.fullCameraOrthoGraphicSize;
    r.fullRenderWidth = p.fullRenderWidth, r.fullRenderHeight = p.fullRenderHeight;
    r.modelPosition = p.modelPosition, r.modelRotation = p.modelRotation, r.modelSize = p.modelSize;
    r.isOpenShadow = p.isOpenShadow, r.shadowLightDir = p.shadowLightDir;
    r.modelScale = p.modelScale;
    if (keyLight) {
        r.isOpenLight = p.isOpenLight, r.lightColor = p.lightColor, r.lightDir = p.lightDir;
        r.intensity = p.intensity, r.bounceIntensity = p.bounceIntensity;
    } else {
        // With no key light the record's light values stay as constructed and the flag is off, so
        // loading the record does not touch a light.
        r.isOpenLight = false;
    }
}

void CameraRender::SetCameraRenderProperty(CameraRenderProperty& p, const CameraTemProperty& r) {
    p.headCameraPos = r.headCameraPos, p.headCameraRot = r.headCameraRot;
    p.headCameraIsProjection = r.headCameraIsProjection, p.headCameraOrthoGraphicSize = r.headCameraOrthoGraphicSize;
    p.halfCameraPos = r.halfCameraPos, p.halfCameraRot = r.halfCameraRot;
    p.halfCameraIsProjection = r.halfCameraIsProjection, p.halfCameraOrthoGraphicSize = r.halfCameraOrthoGraphicSize;
    p.halfRenderOffsetX = r.halfRenderOffsetX;
    p.fullCameraPos = r.fullCameraPos, p.fullCameraRot = r.fullCameraRot;
    p.fullCameraIsProjection = r.fullCameraIsProjection, p.fullCameraProjFov = r.fullCameraProjFov;
    p.fullCameraOrthoGraphicSize = r.fullCameraOrthoGraphicSize;
    p.fullRenderWidth = r.fullRenderWidth, p.fullRenderHeight = r.fullRenderHeight;
    p.modelPosition = r.modelPosition, p.modelRotation = r.modelRotation, p.modelSize = r.modelSize;
    p.isOpenShadow = r.isOpenShadow, p.shadowLightDir = r.shadowLightDir;
    p.isOpenLight = r.isOpenLight, p.lightColor = r.lightColor, p.lightDir = r.lightDir;
    p.intensity = r.intensity, p.bounceIntensity = r.bounceIntensity;
    p.modelScale = r.modelScale;
}

bool CameraRender::SetObjAllChildLayer(engine::GameObject* object, int layer) {
    if (!object) return false;
    // NameToLayer gives -1 for a name that is not defined. The layers then stay as they are, and
    // the call still counts as done.
    if (layer < 0) return true;
    for (engine::Transform* t : object->GetComponentsInChildren<engine::Transform>(true)) t->gameObject()->SetLayer(layer);
    return true;
}

bool CameraRender::AttachObjectTo(engine::GameObject* model, std::string_view boneName, engine::GameObject* attachment,
                                  std::string_view childName, bool replace) {
    if (boneName.empty() || !model) return false;
    // Taken off its old parent before the model's transforms are collected, so that an attachment
    // already hanging on the model is not searched for the bone.
    if (attachment) attachment->transform()->SetParent(nullptr);
    return AttackObjectTo(model->GetComponentsInChildren<engine::Transform>(true), boneName, attachment, childName,
                          replace);
}

// Looks for a bone by name and hangs the attachment on it so that its child named childName, the
// mounting point, matches the bone in position and rotation. If several transforms bear the name,
// the first successful mount ends the search.
bool CameraRender::AttackObjectTo(const std::vector<engine::Transform*>& transforms, std::string_view boneName,
                                  engine::GameObject* attachment, std::string_view childName, bool replace) {
    bool result = false;
    for (engine::Transform* bone : transforms) {
        if (bone->gameObject()->name() != boneName) continue;
        if (replace) {
            // Listed first, because the child indexes could shift while children are being
            // destroyed.
            std::vector<engine::Transform*> children;
            for (int i = 0; i < bone->childCount(); ++i) children.push_back(bone->GetChild(i));
            for (engine::Transform* child : children) {
                engine::GameObject* object = child->gameObject();
                // Checked first: the attachment is never destroyed to make room for itself.
                if (object == attachment) return false;
                // Hidden at once, so that the old child is not drawn even if Destroy takes effect
                // later.
                if (engine::MeshRenderer* renderer = object->GetComponent<engine::MeshRenderer>())
                    renderer->SetEnabled(false);
                engine::Object::Destroy(object);
                result = true;
            }
        }
        if (!attachment) return false;
        engine::Transform* mount = attachment->transform();
        // With the mount at the origin and unturned, the rotation read from the point further down
        // is just its offset within the attachment.
        mount->SetPosition(Vector3::zero());
        mount->SetRotation(Quaternion::identity());
        engine::Transform* point = nullptr;
        for (engine::Transform* t : attachment->GetComponentsInChildren<engine::Transform>(true))
            if (t != mount && t->gameObject()->name() == childName) {
                point = t;
                break;
            }
        if (!point) continue;
        bone->SetLocalScale(Vector3::one());
        attachment->SetActive(true);
        // Kept because a new parent can change the local scale; the value is written back below.
        const Vector3 scale = mount->localScale();
        mount->SetParent(bone);
        mount->SetLocalPosition(Vector3::zero());
        // Undoing the point's own rotation makes the point, not the mount, end up turned like the
        // bone. If the point is turned 90 degrees within the attachment, the mount is turned 90
        // degrees back.
        mount->SetRotation(bone->rotation() * Quaternion::Inverse(point->rotation()));
        mount->SetLocalScale(scale);
        // The mount sits at the bone's origin here, so the point's place in bone space is the
        // distance to remove. A point at (0, 0.2, 0) moves the mount to (0, -0.2, 0), which brings
        // the point to the bone's origin.
        mount->SetLocalPosition(bone->InverseTransformPoint(point->position()) * -1.0f);
        // A mount that took place is a success, whether or not anything was replaced.
        return true;
    }
    return result;
}

// The first light found or added is kept, so a later call returns it whatever component is passed,
// as long as the reference still resolves.
CharacterLight* CameraRender::GetCharacterLight(engine::Component* component) {
    if (CharacterLight* cached = characterLight.get()) return cached;
    if (!component || !component->gameObject()) return nullptr;
    CharacterLight* light = component->GetComponent<CharacterLight>();
    if (!light) light = component->gameObject()->AddComponent<CharacterLight>();
    characterLight = light;
    return light;
}

// mode indexes the table and must be 0, 1 or 2, in the order full, half, head. CameraInit then
// loads the stored framing, so unsaved moves are lost, even when the current shot is chosen again.
void CameraRender::SelectMode(int mode) {
    renderMode = mode;
    engine::RenderTexture* targets[] = {fullTexture.get(), halfTexture.get(), headTexture.get()};
    if (engine::Camera* camera = renderCamera.get()) camera->SetTargetTexture(targets[mode]);
    CameraInit();
}

void CameraRender::Update() {
    if (engine::GameObject* mounted = attachment.get())
        if (engine::Animation* animation = mounted->GetComponent<engine::Animation>()) animation->Play();
    engine::GameObject* model = targetModel.get();
    engine::Camera* camera = renderCamera.get();
    if (!model || !shownModel || !camera) return;
    if (model != shownModel.get()) {
        SetObjAllChildLayer(shownModel.get(), 0);
        shownModel = model;
        LoopClip(model);
        SetObjAllChildLayer(model, ModelLayer());
        // The new model's saved values have to be on its component before CameraInit aims the
        // camera by them.
        CameraRenderPropertyInit();
        CameraInit();
    }
    if (playingAnimation != animationName) LoopClip(model);

    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::S)) {
        if (Input::GetKey(KeyCode::LeftShift)) Save();
    } else if (Input::GetKey(KeyCode::Alpha1)) {
        SelectMode(0);
    } else if (Input::GetKey(KeyCode::Alpha2)) {
        SelectMode(1);
    } else if (Input::GetKey(KeyCode::Alpha3)) {
        SelectMode(2);
    } else {
        for (int button = 0; button < 3; ++button) {
            if (Input::GetMouseButtonDown(button)) {
                // The frame of the press just notes the position; otherwise the first drag would
                // jump by the distance from the last one.
                lastMousePosition = Input::mousePosition();
                break;
            }
            if (!Input::GetMouseButton(button)) continue;
            const Vector3 mouse = Input::mousePosition();
            // Y is turned round, so a growing mouse y gives a negative value. From (100, 200) to
            // (110, 205) the delta is (10, -5), and the left button moves the transform by (0.1,
            // -0.05).
            const Vector3 delta(mouse.x - lastMousePosition.x, lastMousePosition.y - mouse.y, 0.0f);
            lastMousePosition = mouse;
            if (button == 0) {
                transform()->SetPosition(transform()->position() + delta * 0.01f);
            } else if (button == 1) {
                const Vector3 pivot = model->transform()->position();
                if (std::fabs(delta.x) > 0.01f) RotateAround(transform(), pivot, Vector3::up(), delta.x);
                if (std::fabs(delta.y) > 0.01f) RotateAround(transform(), pivot, Vector3::left(), delta.y);
            } else {
                // A delta of -100 widens the view by 0.1; the size is held at 0 or more.
                camera->orthographicSize += delta.y * -0.001f;
                if (camera->orthographicSize <= 0.0f) camera->orthographicSize = 0.0f;
            }
            break;
        }
    }
    camera->Render();
}

// Writes the current shot's framing to the component on the model first, then the whole component
// to the file. If the name is refused or writing fails, the component still holds the new values.
void CameraRender::Save() {
    engine::GameObject* model = targetModel.get();
    engine::Camera* camera = renderCamera.get();
    if (!model || !camera) return;
    CameraRenderProperty* p = model->GetComponent<CameraRenderProperty>();
    if (!p) p = model->AddComponent<CameraRenderProperty>();
    const Vector3 offset = camera->transform()->position() - model->transform()->position();
    const Quaternion rotation = camera->transform()->rotation();
    const bool projection = !camera->orthographic;
    if (renderMode == 0) {
        p->fullCameraPos = offset, p->fullCameraRot = rotation;
        p->fullCameraOrthoGraphicSize = camera->orthographicSize, p->fullCameraIsProjection = projection;
    } else if (renderMode == 1) {
        p->halfCameraPos = offset, p->halfCameraRot = rotation;
        p->halfCameraOrthoGraphicSize = camera->orthographicSize, p->halfCameraIsProjection = projection;
        p->halfRenderOffsetX = halfRenderOffsetX;
    } else {
        p->headCameraPos = offset, p->headCameraRot = rotation;
        p->headCameraOrthoGraphicSize = camera->orthographicSize, p->headCameraIsProjection = projection;
    }
    p->fullCameraProjFov = camera->fieldOfView;
    p->modelRotation = model->transform()->eulerAngles();
    p->modelPosition = model->transform()->localPosition();
    p->modelScale = model->transform()->localScale();
    p->isOpenLight = static_cast<bool>(keyLight);
    if (engine::Light* light = keyLight.get()) {
        p->intensity = light->intensity;
        p->bounceIntensity = light->bounceIntensity;
        p->lightColor = light->color;
        p->lightDir = light->transform()->rotation();
    }
    CameraTemProperty record;
    SetProperty(record, *p);
    const std::optional<std::string> path = PropertyFilePath(model->name());
    if (!path) return;
    if (record.Save(*path))
        engine::Debug::Log(std::string("CameraRender: saved the framing to ") + *path);
    else
        engine::Debug::LogError(std::string("CameraRender: could not write ") + *path);
}

// Draws the background, the shot, the label and the overlay, each over the one before. The picture
// is centred and stands on the lower edge: on a 1280 by 720 screen, 400 by 600 starts at x 440 and
// y 120.
void CameraRender::OnGUI() {
    const int w = renderWidth, h = renderHeight;
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    const int left = (sw - w) / 2;
    const engine::Rect label = At(sw / 2, 30, 120, 20);
    if (renderMode == 0) {
        const engine::Rect background = At(overlayOffsetX + left, sh + overlayOffsetY - h, w, h);
        if (fullBackground) engine::GUI::DrawTexture(background, fullBackground.get());
        engine::GUI::DrawTexture(At(left, sh - h, w, h), fullTexture.get());
        engine::GUI::TextArea(label, kLabel);
        if (fullOverlay) engine::GUI::DrawTexture(background, fullOverlay.get());
    } else if (renderMode == 1) {
        if (halfBackground) engine::GUI::DrawTexture(At(left, sh - h, w, h), halfBackground.get());
        engine::GUI::DrawTexture(engine::Rect(halfRenderOffsetX + static_cast<float>(left), static_cast<float>(sh - h),
                                              static_cast<float>(w), static_cast<float>(h)),
                                 halfTexture.get());
        engine::GUI::TextArea(label, kLabel);
        if (halfOverlay) engine::GUI::DrawTexture(At(left, sh - h, w, h), halfOverlay.get());
    } else if (renderMode == 2) {
        engine::GUI::DrawTexture(At(0, 0, 64, 64), headTexture.get());
        engine::GUI::TextArea(label, kLabel);
        if (headOverlay) engine::GUI::DrawTexture(At(0, 0, 64, 64), headOverlay.get());
    }
}

// Gives the model layer 0, as a swap in Update does for the old model; the layer it had before is
// not remembered.
void CameraRender::OnDestroy() {
    if (engine::GameObject* model = targetModel.get()) SetObjAllChildLayer(model, 0);
}

}  // namespace zt
