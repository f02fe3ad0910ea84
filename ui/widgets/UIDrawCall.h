#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector4.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/BetterList.h"

namespace engine {
class Transform;
}

namespace zt {

class UIPanel;
class UIWidget;

// One batched mesh of a panel: the buffers of a run of widgets that share
// material, texture and shader, kept after the upload so one widget's slice
// can be rewritten in place. Released draw calls are pooled with their mesh
// and components; only ReleaseAll destroys them while the game runs.
class UIDrawCall : public engine::MonoBehaviour {
public:
    enum Clipping { NoClipping = 0, MaskTexture = 1, SoftEdge = 3, ConstrainOnly = 4 };
    using OnRenderCallback = runtime::Delegate<void(engine::Material*)>;

    // Shader and property names of the kit's shaders.
    static constexpr const char* DefaultShaderName = "Unlit/Transparent Colored";
    static constexpr const char* HiddenPrefix = "Hidden/";
    static constexpr const char* TextureClipSuffix = " (TextureClip)";
    static constexpr const char* SoftClipSuffix = " (SoftClip)";
    static constexpr const char* LegacyTextShader = "Unlit/Text";
    static constexpr const char* LegacyTextReplacement = "Unlit/Transparent Colored";
    static constexpr const char* UnclippedMarker = "(Unclipped)";
    static constexpr const char* NamePrefix = "[UI] ";
    static constexpr int VertexLimit = 65000;

    int widgetCount = 0;
    int depthStart = 2147483647;
    int depthEnd = -2147483647 - 1;
    UIPanel* manager = nullptr;
    UIPanel* panel = nullptr;
    std::shared_ptr<engine::Texture2D> clipTexture;
    bool alwaysOnScreen = false;

    BetterList<engine::Vector3> verts;
    BetterList<engine::Vector3> norms;
    BetterList<engine::Vector4> tans;
    BetterList<engine::Vector2> uvs;
    BetterList<engine::Color32> cols;

    std::vector<engine::Transform*> modifiedTransforms;
    // Set through MarkForRefill or QueueChangedWidget, so the refill knows
    // whether only the queued widgets' own fills changed.
    bool needsRefill = false;
    OnRenderCallback renderCallback;

    // Something besides a widget's own fill changed: the run is written again.
    void MarkForRefill() {
        needsRefill = true;
        onlyQueuedChanged_ = false;
    }
    // A widget's fill changed. While nothing else asked for a refill the
    // widget is remembered, so a refill that finds only colours changed can
    // rewrite those in place.
    void QueueChangedWidget(UIWidget* w);
    // The queued widgets, when they are the only change since the last fill.
    const std::vector<engine::Ref<UIWidget>>* onlyChangedWidgets() const {
        return needsRefill && onlyQueuedChanged_ ? &changedWidgets_ : nullptr;
    }
    void ForgetRefill() {
        needsRefill = false;
        onlyQueuedChanged_ = false;
        changedWidgets_.clear();
    }
    // Changes whenever the buffers are emptied, so a widget can tell whether
    // the slice it wrote is still where it left it.
    std::uint64_t fillStamp() const { return fillStamp_; }
    // Rewrites the uploaded colours of [first, first + count) from `cols`,
    // when the last upload was of exactly the buffers as they are (colours
    // aside) and the upload would come out the same again; false otherwise.
    bool UploadColoursInPlace(int first, int count);

    static BetterList<UIDrawCall*> activeList;
    static BetterList<UIDrawCall*> inactiveList;
    static BetterList<UIDrawCall*>& list() { return activeList; }
    static const engine::Bounds hugeBounds;
    static std::vector<std::shared_ptr<std::vector<int>>> indexBufferCache;

    static UIDrawCall* Create(UIPanel* panel, engine::MaterialPtr material, std::shared_ptr<engine::Texture> texture,
                              engine::ShaderPtr shader);
    static UIDrawCall* Create(const std::string& name, UIPanel* panel, engine::MaterialPtr material,
                              std::shared_ptr<engine::Texture> texture, engine::ShaderPtr shader);
    static void Destroy(UIDrawCall* dc);
    static void ClearAll();
    static void ReleaseInactive();
    static void ReleaseAll();
    static int Count(const UIPanel* panel);
    static std::shared_ptr<std::vector<int>> GenerateCachedIndexBuffer(int vertexCount, int indexCount);

    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int value);
    int finalRenderQueue() const;
    int sortingOrder() const;
    void set_sortingOrder(int value);
    const engine::MaterialPtr& baseMaterial() const { return baseMaterial_; }
    void set_baseMaterial(engine::MaterialPtr value);
    const std::shared_ptr<engine::Texture>& mainTexture() const { return mainTexture_; }
    void set_mainTexture(std::shared_ptr<engine::Texture> value);
    const engine::ShaderPtr& shader() const { return shader_; }
    void set_shader(engine::ShaderPtr value);
    const engine::MaterialPtr& dynamicMaterial() const { return dynamicMaterial_; }
    engine::Transform* cachedTransform();
    int triangles() const { return mesh_ ? triangles_ : 0; }
    bool isClipped() const { return clipRegionCount_ != 0; }
    int clipRegionCount() const { return clipRegionCount_; }
    bool textureClipActive() const { return textureClipActive_; }
    bool legacySoftClip() const { return legacySoftClip_; }
    const engine::MeshPtr& mesh() const { return mesh_; }
    const std::shared_ptr<std::vector<int>>& indexBuffer() const { return indexBuffer_; }

    void UpdateGeometry(int count);
    void ResetData();
    void ClearCache();
    void UpdateMaterials();
    engine::MaterialPtr RebuildMaterial();
    void CreateMaterial();
    void SetClipping(int index, const engine::Vector4& clipRange, const engine::Vector2& softness, float angle);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWillRenderObject() override;

    static std::array<int, 4> clipRangeIds;
    static std::array<int, 4> clipArgIds;

private:
    static UIDrawCall* Take(const std::string* name);
    void GiveRendererMaterial();

    engine::MaterialPtr baseMaterial_;
    std::shared_ptr<engine::Texture> mainTexture_;
    engine::ShaderPtr shader_;
    int clipRegionCount_ = 0;
    engine::Transform* cachedTransform_ = nullptr;
    engine::MeshPtr mesh_;
    engine::MeshFilter* meshFilter_ = nullptr;
    engine::MeshRenderer* meshRenderer_ = nullptr;
    engine::MaterialPtr dynamicMaterial_;
    std::shared_ptr<std::vector<int>> indexBuffer_;
    bool rebuildMaterial_ = true;
    bool legacySoftClip_ = false;
    int renderQueue_ = 3000;
    int triangles_ = 0;
    bool textureClipActive_ = false;
    bool onlyQueuedChanged_ = false;
    std::vector<engine::Ref<UIWidget>> changedWidgets_;
    static inline std::uint64_t fillClock_ = 0;
    std::uint64_t fillStamp_ = ++fillClock_;
    // What the last upload was made from; it stays valid while these hold.
    struct Upload {
        std::uint64_t stamp = 0;
        int vertices = 0;
        int capacity = 0;
        int queueMode = -1;
        bool alwaysOnScreen = false;
        bool exact = false;
    } upload_;
    static bool idsLookedUp_;
};

}  // namespace zt
