/*
 * Runs a camera's render as a sequence of script callbacks, image effects and a log entry, without
 * drawing anything. A system registered for the render phase collects the live cameras, sorts them
 * by depth and calls Render on each that is still live. Scripts may destroy objects or cameras at
 * any point, so cameras and scripts are held through weak references and checked again before use.
 * The camera being rendered is shared state, saved and restored around each render.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace {

// A function-local static, so it is constructed on first use whatever order the program's static
// objects start in.
Ref<Camera>& Current() {
    static Ref<Camera> current;
    return current;
}

bool Live(const Camera* camera) {
    return camera->gameObject() && !camera->IsDestroying() && camera->isActiveAndEnabled();
}

// Its initialiser runs once at program start and exists for its side effects: it registers the
// reset hook and the render system.
const bool installed = [] {
    StaticState::AddResetHook([] { Current() = nullptr; });
    FrameDriver::AddSystem(FramePhase::Render, [] {
        std::vector<Ref<Camera>> cameras;
        for (Camera* camera : Camera::allCameras()) cameras.emplace_back(camera);
        // Lower depth renders first; cameras of equal depth keep their creation order.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
        for (const auto& camera : cameras)
            if (camera && Live(camera.get())) camera->Render();
    });
    return true;
}();

// Enabled scripts of an object, held weakly: a callback may destroy others.
std::vector<Ref<MonoBehaviour>> ScriptsOf(const GameObject* go) {
    std::vector<Ref<MonoBehaviour>> scripts;
    if (!go) return scripts;
    for (MonoBehaviour* script : go->GetComponents<MonoBehaviour>())
        if (script->enabled()) scripts.emplace_back(script);
    return scripts;
}

// Checks each script again just before its call, since an earlier callback may have destroyed or
// disabled it. Exceptions are logged and swallowed here, so one failing script neither stops the
// others nor keeps Render from restoring the current camera.
template <class F>
void Each(const std::vector<Ref<MonoBehaviour>>& scripts, F&& call) {
    for (const auto& script : scripts) {
        if (!script || !script->isActiveAndEnabled()) continue;
        try {
            call(*script);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> live;
    for (Camera* camera : Instances())
        if (Live(camera)) live.push_back(camera);
    return live;
}

Camera* Camera::current() { return Current().get(); }

// Keeps the list at exactly 32 entries: three distances leave layers 3 to 31 at 0, and entries
// past the 32nd are dropped.
void Camera::set_layerCullDistances(const std::vector<float>& distances) {
    layerCullDistances_.assign(32, 0.0f);
    for (size_t i = 0; i < distances.size() && i < 32; ++i) layerCullDistances_[i] = distances[i];
}

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    Matrix4x4 projection = projectionMatrix();
    // The corner of the view volume opposite the plane, in clip space.
    const Vector4 corner = projection.inverse() * Vector4(sign(clipPlane.x), sign(clipPlane.y), 1.0f, 1.0f);
    const float dot = Vector4::Dot(clipPlane, corner);
    // No scale can be found when the plane passes through the corner, so the projection is
    // returned unchanged.
    if (dot == 0.0f) return projection;
    // Depth plus w now equals the scaled plane's dot product with the point. On the plane that is
    // 0, so depth is -w, the near limit; at the corner it is 2 with w at 1, so depth stays 1, the
    // far limit.
    const Vector4 c = clipPlane * (2.0f / dot);
    projection.SetRow(2, c - projection.GetRow(3));
    return projection;
}

void Camera::SetReplacementShader(ShaderPtr shader, std::string replacementTag) {
    replacementShader_ = std::move(shader);
    replacementTag_ = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
    replacementShader_ = nullptr;
    replacementTag_.clear();
}

void Camera::Render() {
    if (!gameObject()) return;
    Ref<Camera> self(this);
    // A callback may render another camera; keeping the outer one lets the nested render put it
    // back when it ends.
    Ref<Camera> outer = Current();
    Current() = self;
    Each(ScriptsOf(gameObject()), [](MonoBehaviour& s) { s.OnPreRender(); });

    std::vector<Ref<GameObject>> seen;
    for (Renderer* renderer : Renderer::Instances()) {
        if (!self) break;
        if (!renderer->isVisible() || renderer->IsDestroying()) continue;
        GameObject* go = renderer->gameObject();
        const int layer = go->layer();
        if (layer < 0 || layer > 31 || (cullingMask & (1 << layer)) == 0) continue;
        // An object with several renderers gets its callbacks once per render.
        if (std::find(seen.begin(), seen.end(), Ref<GameObject>(go)) != seen.end()) continue;
        seen.emplace_back(go);
        Each(ScriptsOf(go), [](MonoBehaviour& s) { s.OnWillRenderObject(); });
    }
    // The camera was destroyed by a callback, so only locals and the shared current camera may be
    // touched from here.
    if (!self) {
        Current() = outer;
        return;
    }
    Each(ScriptsOf(gameObject()), [](MonoBehaviour& s) { s.OnPostRender(); });

    std::vector<Ref<MonoBehaviour>> effects;
    for (const auto& script : ScriptsOf(gameObject()))
        if (script->type() && script->type()->hasRenderImage()) effects.push_back(script);
    // Without effects no temporary textures are taken.
    if (!effects.empty()) {
        RenderTexture* target = targetTexture();
        const int width = target ? target->width() : pixelWidth();
        const int height = target ? target->height() : pixelHeight();
        RenderTexture* source = RenderTexture::GetTemporary(width, height, 24);
        for (size_t i = 0; i < effects.size(); ++i) {
            const bool last = i + 1 == effects.size();
            // With two effects, the first writes to a temporary and the second reads it and writes
            // to the target; a null target stands for the screen.
            RenderTexture* destination = last ? target : RenderTexture::GetTemporary(width, height, 0);
            if (effects[i] && effects[i]->isActiveAndEnabled()) {
                try {
                    effects[i]->OnRenderImage(source, destination);
                } catch (...) {
                    Debug::LogException(std::current_exception());
                }
            }
            // Each input is released once its effect has run, and the output becomes the next
            // input. The final target is never released, as the loop ends after it is assigned.
            RenderTexture::ReleaseTemporary(source);
            source = destination;
        }
    }

    if (self) {
        ++renderCount_;
        RenderLogEntry entry;
        entry.kind = RenderLogEntry::Kind::CameraRender;
        entry.sourceId = GetInstanceID();
        entry.sourceName = gameObject() ? gameObject()->name() : std::string();
        if (RenderTexture* target = targetTexture()) {
            entry.destinationId = target->GetInstanceID();
            entry.destinationName = target->name();
        }
        RenderLog::Append(std::move(entry));
    }
    Current() = outer;
}

}  // namespace engine
