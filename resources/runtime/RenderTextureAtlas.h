#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"
#include "platform/runtime/Delegate.h"
#include "resources/runtime/UIResourceManager.h"

namespace zt {

// Fetches one icon image: interim images through the first callback, the
// last one through the final callback.
using CustomLoaderDelegate = std::function<void(const std::string& path, CustomLoaderCallbackDelegate firstCallback,
                                                CustomLoaderCallbackDelegate finalCallback)>;

// One icon's cell in an atlas. Records are pooled: one is made per use of a
// cell and goes back to the pool when the cell passes to a new record.
class IconUsageData {
public:
    bool isLoaded = false;

    static std::unique_ptr<IconUsageData> create(const std::string& path, int x, int y, const engine::Rect& uv);
    // Keeps the record as a spare unless the pool already holds more than 20.
    static void cache(std::unique_ptr<IconUsageData> record);
    static std::size_t poolSize();

    // Null (nothing retained) for a count of 0; a fresh record's -1 becomes 1.
    IconUsageData* Retain();
    // True once no one holds the icon any more.
    bool Release();

    const std::string& path() const { return path_; }
    std::int32_t loadKey() const { return loadKey_; }
    int x() const { return x_; }
    int y() const { return y_; }
    const engine::Rect& uv() const { return uv_; }
    std::int32_t refCount() const { return refCount_; }

private:
    std::string path_;
    std::int32_t loadKey_ = 0;
    int x_ = 0;
    int y_ = 0;
    engine::Rect uv_;
    std::int32_t refCount_ = -1;
};

// Icon records by path, walked in the order they were added, with O(1)
// removal: a full atlas evicts the oldest released icon on every new icon.
class IconRecordMap {
public:
    using List = std::list<std::unique_ptr<IconUsageData>>;

    IconUsageData* Find(const std::string& path) const {
        auto it = index_.find(path);
        return it == index_.end() ? nullptr : it->second->get();
    }
    bool Contains(const std::string& path) const { return index_.count(path) != 0; }
    // Appends; a path already present is replaced in place.
    void Add(std::unique_ptr<IconUsageData> record);
    std::unique_ptr<IconUsageData> Take(const std::string& path);
    std::unique_ptr<IconUsageData> TakeFirst();
    void Clear() {
        records_.clear();
        index_.clear();
    }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    List::const_iterator begin() const { return records_.begin(); }
    List::const_iterator end() const { return records_.end(); }

private:
    List records_;
    std::unordered_map<std::string, List::iterator> index_;
};

// Icons of one group composed at run time into one render texture cut into
// equal cells. Cells are reference-counted; icons no widget shows keep their
// pixels as released icons until a full atlas hands their cell on.
class RenderTextureAtlas {
public:
    static constexpr const char* TextureName = "RenderTextureAtlas";
    static constexpr const char* BlitShaderName = "Hidden/RenderTextureAtlasBlit";
    static constexpr const char* DefaultShaderName = "Unlit/RenderTextureAtlas";
    static constexpr const char* RectPropertyName = "_AtlasRect";

    RenderTextureAtlas(int atlasWidth, int atlasHeight, engine::RenderTextureFormat format, int iconWidth,
                       int iconHeight, int spacing, CustomLoaderDelegate loader);
    ~RenderTextureAtlas();
    RenderTextureAtlas(const RenderTextureAtlas&) = delete;
    RenderTextureAtlas& operator=(const RenderTextureAtlas&) = delete;

    // Retains the icon's cell (drawing it when new); false with no material and
    // a zero rectangle for an empty path or a full atlas without released icons.
    bool GetIcon(const std::string& path, const std::string& materialKey, engine::MaterialPtr& material,
                 engine::Rect& uv);
    bool ReleaseIcon(const std::string& path);
    bool AddMaterialKey(const std::string& key, engine::ShaderPtr shader);
    engine::MaterialPtr GetDefaultMaterial();
    void LoadIconImage(const std::string& path, std::int32_t loadKey);
    void BlitTexture(const std::string& path, std::int32_t loadKey, bool final, const engine::Texture* image);
    // Redraws what is in use once the device has lost the texture's contents.
    void CheckRenderTexture();
    void OnUpdate() { CheckRenderTexture(); }
    void Dispose();

    // The transparent 2 × 2 picture that clears cells.
    static const engine::Texture2DPtr& clearedTexture();

    const std::shared_ptr<engine::RenderTexture>& texture() const { return texture_; }
    bool isFull() const { return isFull_; }
    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }
    const IconRecordMap& usedIcons() const { return usedIcons_; }
    const IconRecordMap& releasedIcons() const { return releasedIcons_; }
    std::size_t freeCellCount() const { return freeCells_.size(); }

private:
    engine::Rect CellOf(const IconUsageData& record) const { return record.uv(); }
    void SetBlitRect(float xMin, float yMin, float xMax, float yMax);
    void ClearAll();
    void ClearAndLoad(const IconUsageData& record);
    // A new in-use record for the path on the cell of `cellOwner`, which goes to the pool.
    IconUsageData* Reassign(const std::string& path, std::unique_ptr<IconUsageData> cellOwner);
    engine::MaterialPtr ChooseMaterial(const std::string& materialKey);

    std::shared_ptr<engine::RenderTexture> texture_;
    int atlasWidth_, atlasHeight_, iconWidth_, iconHeight_, spacing_;
    CustomLoaderDelegate loader_;
    engine::MaterialPtr blitMaterial_;
    int rectPropertyId_ = 0;
    IconRecordMap usedIcons_;
    IconRecordMap releasedIcons_;
    std::vector<std::unique_ptr<IconUsageData>> freeCells_;
    std::unordered_map<std::string, engine::MaterialPtr> materials_;
    engine::MaterialPtr defaultMaterial_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    float texelWidth_, texelHeight_, cellUvWidth_, cellUvHeight_;
    bool isFull_ = false;
    // Loads answer through callbacks that may outlive a disposed atlas.
    std::shared_ptr<RenderTextureAtlas*> self_;
};

}  // namespace zt
