/*
 * Turns the vertex lists of a batch of widgets into one mesh with its own material, drawn at a
 * given render queue. Create takes an instance from the pool or makes one; once the lists are
 * filled, UpdateGeometry uploads them and brings the material up to date. OnWillRenderObject then
 * rechecks the material and writes the clip regions into it. Changing the base material or shader
 * just raises rebuildMaterial_, which UpdateMaterials acts on later. Destroy clears the data and,
 * in play, returns the instance to the pool, while OnDisable drops its references.
 */
#include "ui/widgets/UIDrawCall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

BetterList<UIDrawCall*> UIDrawCall::activeList;
BetterList<UIDrawCall*> UIDrawCall::inactiveList;
const engine::Bounds UIDrawCall::hugeBounds(engine::Vector3::zero(), engine::Vector3(999999.0f, 999999.0f, 999999.0f));
// Draw calls with equal index counts share one buffer, so a cached one must not be edited after it
// is built.
std::vector<std::shared_ptr<std::vector<int>>> UIDrawCall::indexBufferCache = [] {
    std::vector<std::shared_ptr<std::vector<int>>> cache;
    cache.reserve(10);
    return cache;
}();
std::array<int, 4> UIDrawCall::clipRangeIds{};
std::array<int, 4> UIDrawCall::clipArgIds{};
bool UIDrawCall::idsLookedUp_ = false;

namespace {

template <class T>
std::vector<T> Exact(const BetterList<T>& list) {
    return list.ToArray();
}

// Converted into the mesh's own array, so a refill allocates nothing.
void SetColors(std::vector<engine::Color>& out, const std::vector<engine::Color32>& from, size_t count) {
    out.resize(count);
    const size_t known = std::min(count, from.size());
    for (size_t i = 0; i < known; ++i) out[i] = from[i];
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(known), out.end(), engine::Color());
}

// Brings a difference of two angles into -180..180: 358 becomes -2, so a small turn across 0 stays
// small.
float WrapAngle(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

engine::Vector2 Sharpness(const engine::Vector4& range, const engine::Vector2& softness) {
    // 1000 gives a practically hard edge and avoids dividing by a softness of 0; with z 200 and
    // softness 20 the result is 10.
    engine::Vector2 sharpness(1000.0f, 1000.0f);
    if (softness.x > 0.0f) sharpness.x = range.z / softness.x;
    if (softness.y > 0.0f) sharpness.y = range.w / softness.y;
    return sharpness;
}

}  // namespace

UIDrawCall* UIDrawCall::Take(const std::string* name) {
    // The static initialiser runs on the first call only, so the reset hook is added once however
    // many draw calls are taken.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            activeList.Release();
            inactiveList.Release();
            indexBufferCache.clear();
        });
        return true;
    }();
    (void)hooked;
    if (inactiveList.size > 0) {
        UIDrawCall* dc = inactiveList.Pop();
        activeList.Add(dc);
        if (name) dc->gameObject()->SetName(*name);
        dc->gameObject()->SetActive(true);
        return dc;
    }
    auto* go = engine::GameObject::Create(name ? *name : std::string("New Game Object"));
    // The static lists keep raw pointers across scene changes, so the objects must outlive the
    // scene that made them.
    engine::Object::DontDestroyOnLoad(go);
    UIDrawCall* dc = go->AddComponent<UIDrawCall>();
    activeList.Add(dc);
    return dc;
}

UIDrawCall* UIDrawCall::Create(UIPanel* panel, engine::MaterialPtr material, std::shared_ptr<engine::Texture> texture,
                               engine::ShaderPtr shader) {
    UIDrawCall* dc = Take(nullptr);
    if (panel) {
        dc->gameObject()->SetLayer(panel->gameObject()->layer());
        dc->set_renderQueue(panel->firstRenderQueue);
        dc->set_sortingOrder(panel->sortingOrder());
    }
    dc->set_baseMaterial(std::move(material));
    dc->set_mainTexture(std::move(texture));
    dc->set_shader(std::move(shader));
    // Only manager is set here. Clipping is read from panel, so the draw call renders unclipped
    // while panel is null.
    dc->manager = panel;
    return dc;
}

UIDrawCall* UIDrawCall::Create(const std::string& name, UIPanel* panel, engine::MaterialPtr material,
                               std::shared_ptr<engine::Texture> texture, engine::ShaderPtr shader) {
    UIDrawCall* dc = Create(panel, std::move(material), std::move(texture), std::move(shader));
    dc->gameObject()->SetName(name);
    return dc;
}

void UIDrawCall::Destroy(UIDrawCall* dc) {
    if (!dc || dc->IsDestroying()) return;
    dc->renderCallback = nullptr;
    dc->ResetData();
    if (engine::Application::isPlaying()) {
        // Pooling depends on the removal succeeding, so a second Destroy of the same draw call
        // cannot put it in the pool twice. Switching the object off runs OnDisable, which lets go
        // of the panel, material and textures.
        if (activeList.Remove(dc)) {
            dc->gameObject()->SetActive(false);
            inactiveList.Add(dc);
        }
    } else {
        activeList.Remove(dc);
        engine::Object::DestroyImmediate(dc->gameObject());
    }
}

void UIDrawCall::ClearAll() {
    const bool playing = engine::Application::isPlaying();
    for (int i = activeList.size - 1; i >= 0; --i) {
        UIDrawCall* dc = activeList[i];
        if (!dc || dc->IsDestroying()) continue;
        if (playing)
            dc->gameObject()->SetActive(false);
        else
            engine::Object::DestroyImmediate(dc->gameObject());
    }
    activeList.Clear();
}

void UIDrawCall::ReleaseInactive() {
    for (int i = inactiveList.size - 1; i >= 0; --i) {
        UIDrawCall* dc = inactiveList[i];
        if (dc && !dc->IsDestroying()) engine::Object::DestroyImmediate(dc->gameObject());
    }
    inactiveList.Clear();
}

void UIDrawCall::ReleaseAll() {
    ClearAll();
    ReleaseInactive();
}

int UIDrawCall::Count(const UIPanel* panel) {
    int count = 0;
    for (int i = 0; i < activeList.size; ++i)
        if (activeList[i]->manager == panel) ++count;
    return count;
}

void UIDrawCall::set_renderQueue(int value) {
    if (value == renderQueue_) return;
    renderQueue_ = value;
    if (dynamicMaterial_) dynamicMaterial_->set_renderQueue(value);
}

int UIDrawCall::finalRenderQueue() const { return dynamicMaterial_ ? dynamicMaterial_->renderQueue() : renderQueue_; }

int UIDrawCall::sortingOrder() const { return meshRenderer_ ? meshRenderer_->sortingOrder : 0; }

void UIDrawCall::set_sortingOrder(int value) {
    if (meshRenderer_ && meshRenderer_->sortingOrder != value) meshRenderer_->sortingOrder = value;
}

void UIDrawCall::set_baseMaterial(engine::MaterialPtr value) {
    if (value == baseMaterial_) return;
    baseMaterial_ = std::move(value);
    // The dynamic material is not touched here; the next UpdateMaterials rebuilds it, so several
    // changes in a row cost one rebuild.
    rebuildMaterial_ = true;
}

void UIDrawCall::set_mainTexture(std::shared_ptr<engine::Texture> value) {
    mainTexture_ = std::move(value);
    if (dynamicMaterial_) dynamicMaterial_->set_mainTexture(mainTexture_);
}

void UIDrawCall::set_shader(engine::ShaderPtr value) {
    if (value == shader_) return;
    shader_ = std::move(value);
    rebuildMaterial_ = true;
}

engine::Transform* UIDrawCall::cachedTransform() {
    if (!cachedTransform_) cachedTransform_ = transform();
    return cachedTransform_;
}

void UIDrawCall::ResetData() {
    verts.Clear();
    uvs.Clear();
    cols.Clear();
    norms.Clear();
    tans.Clear();
    // The new stamp no longer matches the one in upload_, so UploadColoursInPlace refuses until
    // UpdateGeometry has sent the new contents.
    fillStamp_ = ++fillClock_;
    onlyQueuedChanged_ = false;
    changedWidgets_.clear();
}

void UIDrawCall::QueueChangedWidget(UIWidget* w) {
    // Past a handful a full refill costs about the same and keeps the list short.
    constexpr size_t MostQueued = 64;
    // The first change starts a list. If needsRefill was already up without onlyQueuedChanged_, a
    // full refill is due and the widget is not listed.
    if (!needsRefill) {
        needsRefill = true;
        onlyQueuedChanged_ = true;
        changedWidgets_.clear();
    }
    if (!onlyQueuedChanged_) return;
    // A 65th entry gives up the list and falls back to a full refill. Repeats are not filtered, so
    // one widget queued twice takes two places.
    if (changedWidgets_.size() == MostQueued) {
        onlyQueuedChanged_ = false;
        changedWidgets_.clear();
        return;
    }
    changedWidgets_.emplace_back(w);
}

// Patches colours without resending the geometry, which works only while the mesh still mirrors
// the lists: same fill, size, capacity and modes as at the last upload. On false nothing was
// written and the change still needs a full upload.
bool UIDrawCall::UploadColoursInPlace(int first, int count) {
    const int n = verts.size;
    if (upload_.stamp != fillStamp_ || !mesh_ || !meshFilter_ || meshFilter_->sharedMesh() != mesh_ ||
        upload_.vertices != n || upload_.capacity != verts.capacity() || upload_.alwaysOnScreen != alwaysOnScreen ||
        upload_.queueMode != (manager ? static_cast<int>(manager->queueMode) : -1) || cols.size != n)
        return false;
    // With 40 vertices in a buffer of 64, an exact upload left 40 colours in the mesh and a
    // whole-buffer one 64; another length means the mesh has changed since.
    const size_t uploaded = upload_.exact ? static_cast<size_t>(n) : cols.buffer.size();
    if (mesh_->colors.size() != uploaded || first < 0 || count < 0 || first + count > n) return false;
    for (int i = first; i < first + count; ++i) mesh_->colors[static_cast<size_t>(i)] = cols[i];
    return true;
}

void UIDrawCall::ClearCache() {
    if (meshFilter_ && meshFilter_->sharedMesh()) meshFilter_->sharedMesh()->Clear();
    widgetCount = 0;
}

std::shared_ptr<std::vector<int>> UIDrawCall::GenerateCachedIndexBuffer(int vertexCount, int indexCount) {
    for (const auto& cached : indexBufferCache)
        if (cached && static_cast<int>(cached->size()) == indexCount) return cached;
    auto rv = std::make_shared<std::vector<int>>(static_cast<size_t>(indexCount));
    size_t index = 0;
    for (int v = 0; v < vertexCount && index + 6 <= rv->size(); v += 4) {
        // Two triangles per quad: 8 vertices give 0 1 2 2 3 0, then 4 5 6 6 7 4. The pattern
        // follows from the count alone, which is why the lookup above compares only lengths.
        for (int offset : {0, 1, 2, 2, 3, 0}) (*rv)[index++] = v + offset;
    }
    // Tested before adding, so the cache peaks at 11. A dropped buffer stays alive for draw calls
    // that still hold it.
    if (indexBufferCache.size() > 10) indexBufferCache.erase(indexBufferCache.begin());
    indexBufferCache.push_back(rv);
    return rv;
}

void UIDrawCall::UpdateGeometry(int count) {
    widgetCount = count;
    // The old upload record is void from here and is renewed only once the mesh has been filled,
    // so an early exit leaves nothing for in-place colours to match.
    upload_.stamp = 0;
    const int n = verts.size;
    // Quads need four vertices each, with a uv and a colour per vertex; anything else clears the
    // mesh and returns before the renderer or material is touched.
    if (n == 0 || uvs.size != n || cols.size != n || n % 4 != 0) {
        if (meshFilter_ && meshFilter_->sharedMesh()) meshFilter_->sharedMesh()->Clear();
        engine::Debug::LogError("UIWidgets: Invalid vertex count: " + std::to_string(n));
        return;
    }
    if (!meshFilter_) meshFilter_ = GetComponent<engine::MeshFilter>();
    if (!meshFilter_) meshFilter_ = gameObject()->AddComponent<engine::MeshFilter>();

    if (n >= VertexLimit) {
        triangles_ = 0;
        if (meshFilter_->sharedMesh()) meshFilter_->sharedMesh()->Clear();
        engine::Debug::LogError("Too many vertices on one panel: " + std::to_string(n));
    } else {
        const int indexCount = n / 2 * 3;
        bool setIndices = !indexBuffer_ || static_cast<int>(indexBuffer_->size()) != indexCount;
        if (!mesh_) {
            mesh_ = std::make_shared<engine::Mesh>();
            mesh_->SetName(baseMaterial_ ? NamePrefix + baseMaterial_->name() : std::string(NamePrefix) + "Mesh");
            mesh_->MarkDynamic();
            if (alwaysOnScreen) mesh_->SetBounds(hugeBounds);
            setIndices = true;
        }
        const int capacity = verts.capacity();
        // The mesh needs arrays of one length, so the whole buffers can be handed over only if
        // their capacities agree; norms and tans may also have none.
        bool trim = uvs.capacity() != capacity || cols.capacity() != capacity ||
                    (norms.capacity() != 0 && norms.capacity() != capacity) ||
                    (tans.capacity() != 0 && tans.capacity() != capacity);
        if (!trim) {
            // With AutoQueue or no manager, exact copies are made when less than half of the
            // buffer is used: 40 vertices trim at capacity 100 but not at 64. The other modes trim
            // when the mesh does not already hold capacity vertices.
            if (manager && manager->queueMode != UIPanel::AutoQueue)
                trim = mesh_->vertexCount() != capacity;
            else
                trim = 2 * n < capacity;
        }
        triangles_ = n / 2;
        if (trim || capacity > VertexLimit) {
            if (trim || mesh_->vertexCount() != n) {
                // Clearing also drops the triangles, which could otherwise point past a shorter
                // vertex array, hence the resend below.
                mesh_->Clear();
                setIndices = true;
            }
            mesh_->SetVertices(Exact(verts));
            mesh_->uv = Exact(uvs);
            SetColors(mesh_->colors, cols.buffer, static_cast<size_t>(n));
            mesh_->normals = Exact(norms);
            mesh_->tangents = Exact(tans);
        } else {
            if (mesh_->vertexCount() != capacity) {
                mesh_->Clear();
                setIndices = true;
            }
            // The whole backing arrays: the unused tail is degenerate, past every index.
            mesh_->SetVertices(verts.buffer);
            mesh_->uv = uvs.buffer;
            SetColors(mesh_->colors, cols.buffer, cols.buffer.size());
            mesh_->normals = norms.buffer;
            mesh_->tangents = tans.buffer;
        }
        if (setIndices) {
            indexBuffer_ = GenerateCachedIndexBuffer(n, indexCount);
            mesh_->SetTriangles(*indexBuffer_);
        }
        // Setting the vertices found their bounds already.
        if (!trim && alwaysOnScreen) mesh_->SetBounds(hugeBounds);
        meshFilter_->SetSharedMesh(mesh_);
        upload_ = {fillStamp_, n, capacity, manager ? static_cast<int>(manager->queueMode) : -1, alwaysOnScreen,
                   trim || capacity > VertexLimit};
    }
    if (!meshRenderer_) meshRenderer_ = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer_) meshRenderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
    UpdateMaterials();
}

void UIDrawCall::GiveRendererMaterial() {
    if (meshRenderer_) meshRenderer_->SetSharedMaterials({dynamicMaterial_});
}

void UIDrawCall::UpdateMaterials() {
    const int clips = panel ? panel->clipCount() : 0;
    const bool maskClip = panel && panel->clipping() == UIPanel::TextureMask;
    if (rebuildMaterial_ || !dynamicMaterial_ || clipRegionCount_ != clips || textureClipActive_ != maskClip) {
        RebuildMaterial();
        // Lowered after the rebuild, because CreateMaterial calls set_shader, which can raise the
        // flag again; lowered earlier, it would cause a needless second rebuild.
        rebuildMaterial_ = false;
    } else if (meshRenderer_ && meshRenderer_->sharedMaterial() != dynamicMaterial_) {
        GiveRendererMaterial();
    }
}

engine::MaterialPtr UIDrawCall::RebuildMaterial() {
    dynamicMaterial_.reset();
    CreateMaterial();
    if (dynamicMaterial_) {
        // The new material is a copy of the base or a blank one, so the queue and texture kept
        // here have to be applied again.
        dynamicMaterial_->set_renderQueue(renderQueue_);
        if (mainTexture_) dynamicMaterial_->set_mainTexture(mainTexture_);
    }
    GiveRendererMaterial();
    return dynamicMaterial_;
}

// Reduces the shader name to its plain form, then looks up the variant for the current clipping.
// The reduction matters on repeat: the chosen variant is stored back in shader_, so without it
// "Foo 1" would be searched as "Foo 1 2" once a second region appears.
void UIDrawCall::CreateMaterial() {
    textureClipActive_ = false;
    legacySoftClip_ = false;
    clipRegionCount_ = panel ? panel->clipCount() : 0;

    std::string name = shader_                                        ? shader_->name()
                       : (baseMaterial_ && baseMaterial_->shader()) ? baseMaterial_->shader()->name()
                                                                      : std::string(DefaultShaderName);
    if (name == LegacyTextShader) name = LegacyTextReplacement;
    if (name.size() > 2 && name[name.size() - 2] == ' ' && name.back() >= '1' && name.back() <= '9')
        name.resize(name.size() - 2);
    if (name.rfind(HiddenPrefix, 0) == 0) name = name.substr(7);
    for (const std::string_view cut : {std::string_view(SoftClipSuffix), std::string_view(TextureClipSuffix)}) {
        for (size_t at = name.find(cut); at != std::string::npos; at = name.find(cut)) name.erase(at, cut.size());
    }

    engine::ShaderPtr chosen;
    if (panel && panel->clipping() == UIPanel::TextureMask) {
        textureClipActive_ = true;
        chosen = engine::Shader::Find(HiddenPrefix + name + TextureClipSuffix);
    } else if (clipRegionCount_ != 0) {
        const std::string counted = name + " " + std::to_string(clipRegionCount_);
        // The prefixed name is tried first, then the plain one. Only a single region has a further
        // fallback, since the soft clip path passes just one range.
        chosen = engine::Shader::Find(HiddenPrefix + counted);
        if (!chosen) chosen = engine::Shader::Find(counted);
        if (!chosen && clipRegionCount_ == 1) {
            if (name.find(UnclippedMarker) != std::string::npos) {
                chosen = engine::Shader::Find(name);
            } else {
                legacySoftClip_ = true;
                chosen = engine::Shader::Find(name + SoftClipSuffix);
            }
        }
    } else {
        chosen = engine::Shader::Find(name);
    }
    if (!chosen) chosen = engine::Shader::Find(DefaultShaderName);
    if (chosen) set_shader(chosen);

    if (baseMaterial_) {
        // A copy, so the queue, texture and clip values written for this draw call do not reach
        // others using the base material.
        dynamicMaterial_ = std::make_shared<engine::Material>(*baseMaterial_);
        dynamicMaterial_->SetName(NamePrefix + baseMaterial_->name());
        if (chosen)
            dynamicMaterial_->set_shader(chosen);
        else if (clipRegionCount_ != 0)
            engine::Debug::LogError(name + " shader doesn't have a clipped shader version for " +
                                    std::to_string(clipRegionCount_) + " clip regions");
    } else {
        dynamicMaterial_ = std::make_shared<engine::Material>(chosen);
        dynamicMaterial_->SetName(NamePrefix + (chosen ? chosen->name() : name));
    }
}

void UIDrawCall::SetClipping(int index, const engine::Vector4& cr, const engine::Vector2& softness, float angle) {
    if (!dynamicMaterial_ || index < 0 || index >= static_cast<int>(clipRangeIds.size())) return;
    const engine::Vector2 sharpness = Sharpness(cr, softness);
    const float radians = -angle * 3.14159265f / 180.0f;
    // Packed as an offset and a scale that map the region to -1..1: with x 100 and z 200 they are
    // -0.5 and 0.005, so position 300 becomes 1.
    dynamicMaterial_->SetVector(clipRangeIds[static_cast<size_t>(index)],
                                engine::Vector4(-cr.x / cr.z, -cr.y / cr.w, 1.0f / cr.z, 1.0f / cr.w));
    dynamicMaterial_->SetVector(clipArgIds[static_cast<size_t>(index)],
                                engine::Vector4(sharpness.x, sharpness.y, std::sin(radians), std::cos(radians)));
}

void UIDrawCall::Awake() {
    // The ids are static and shared by the draw calls, so the first Awake looks them up for the
    // rest.
    if (idsLookedUp_) return;
    for (int i = 0; i < 4; ++i) {
        clipRangeIds[static_cast<size_t>(i)] = engine::Shader::PropertyToID("_ClipRange" + std::to_string(i));
        clipArgIds[static_cast<size_t>(i)] = engine::Shader::PropertyToID("_ClipArgs" + std::to_string(i));
    }
    idsLookedUp_ = true;
}

// OnDisable threw the material away, so a draw call back from the pool has to build a new one.
void UIDrawCall::OnEnable() { rebuildMaterial_ = true; }

void UIDrawCall::OnDisable() {
    // Start above end marks an empty depth range. The minimum is written as a subtraction because
    // 2147483648 does not fit an int literal.
    depthStart = 2147483647;
    depthEnd = -2147483647 - 1;
    panel = nullptr;
    manager = nullptr;
    baseMaterial_.reset();
    mainTexture_.reset();
    clipTexture.reset();
    if (meshRenderer_) meshRenderer_->SetSharedMaterials({});
    dynamicMaterial_.reset();
}

void UIDrawCall::OnDestroy() {
    mesh_.reset();
    if (meshFilter_) meshFilter_->SetSharedMesh(nullptr);
}

void UIDrawCall::OnWillRenderObject() {
    if (widgetCount <= 0) return;
    UpdateMaterials();
    // Comes after UpdateMaterials so the callback gets the current material, and before the clip
    // values, which therefore overwrite what it sets for them.
    if (renderCallback) renderCallback(dynamicMaterial_ ? dynamicMaterial_.get() : baseMaterial_.get());
    if (!dynamicMaterial_ || clipRegionCount_ == 0 || !panel) return;
    const engine::Vector4 cr = panel->shaderClipRange;
    if (textureClipActive_) {
        dynamicMaterial_->SetVector(clipRangeIds[0], engine::Vector4(-cr.x / cr.z, -cr.y / cr.w, 1.0f / cr.z, 1.0f / cr.w));
        dynamicMaterial_->SetTexture("_ClipTex", clipTexture);
    } else if (!legacySoftClip_) {
        int index = 0;
        // Goes from this panel up through its parents. Only clipping panels take a slot, so the
        // slots fill from 0 without gaps, nearest panel first.
        for (UIPanel* p = panel; p; p = p->parentPanel) {
            if (!p->hasClipping()) continue;
            float angle = 0.0f;
            engine::Vector4 r = p->shaderClipRange;
            if (p != panel) {
                const engine::Vector3 pos = p->transform()->InverseTransformPoint(panel->transform()->position());
                // An ancestor's range is moved into coordinates relative to this panel: a region
                // centred at x 50, with this panel at 30, becomes 20.
                r.x -= pos.x;
                r.y -= pos.y;
                const engine::Vector3 mine = panel->transform()->rotation().eulerAngles();
                const engine::Vector3 theirs = p->transform()->rotation().eulerAngles();
                const engine::Vector3 diff(WrapAngle(theirs.x - mine.x), WrapAngle(theirs.y - mine.y),
                                           WrapAngle(theirs.z - mine.z));
                if (std::fabs(diff.x) > 0.001f || std::fabs(diff.y) > 0.001f)
                    engine::Debug::LogWarning("Panel '" + p->gameObject()->name() +
                                              "' is rotated on X or Y; clipping is only correct around Z");
                angle = diff.z;
            }
            SetClipping(index++, r, p->clipSoftness(), angle);
        }
    } else {
        const engine::Vector2 sharpness = Sharpness(cr, panel->clipSoftness());
        // The soft clip variant takes its single region through the main texture's offset and
        // scale instead of the numbered slots.
        dynamicMaterial_->SetTextureOffset("_MainTex", engine::Vector2(-cr.x / cr.z, -cr.y / cr.w));
        dynamicMaterial_->SetTextureScale("_MainTex", engine::Vector2(1.0f / cr.z, 1.0f / cr.w));
        dynamicMaterial_->SetVector("_ClipSharpness", engine::Vector4(sharpness.x, sharpness.y, 0.0f, 0.0f));
    }
}

}  // namespace zt
