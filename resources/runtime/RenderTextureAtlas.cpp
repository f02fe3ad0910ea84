/*
 * Packs icons of one size into a render texture and tells callers which part of it to draw.
 * `GetIcon` finds or assigns a cell and starts a load, whose answers come back through
 * `BlitTexture` and are drawn into that cell. A cell's record is in the used map while someone
 * holds the icon, then in the released map with its image intact, until the icon is wanted again
 * or the cell goes to another. Load keys tie each answer to the record that asked for it, so late
 * answers cannot draw over a reassigned cell.
 */
#include "resources/runtime/RenderTextureAtlas.h"

#include "platform/engine/Debug.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/AtlasChecker.h"

namespace zt {

namespace {

constexpr std::size_t kPoolLimit = 20;

// One pool serves every atlas, so load keys come from a single sequence and the cleared texture is
// made once for all.
struct IconPool {
    std::vector<std::unique_ptr<IconUsageData>> spares;
    std::int32_t nextLoadKey = 1;
    engine::Texture2DPtr cleared;
};

IconPool& Pool() {
    static IconPool* pool = [] {
        auto* made = new IconPool();
        // The reset replaces the contents and keeps the allocation, so the static pointer stays
        // valid; keys start at 1 again.
        engine::StaticState::AddResetHook([made] { *made = IconPool(); });
        return made;
    }();
    return *pool;
}

// The atlas shaders are ours: registered on first use, so every device has them.
engine::ShaderPtr AtlasShader(const char* name, std::vector<std::string> properties) {
    if (auto shader = engine::Shader::Find(name)) return shader;
    engine::ShaderDescription description;
    description.name = name;
    description.properties = std::move(properties);
    return engine::Shader::Register(std::move(description));
}

}  // namespace

// ---- IconUsageData ------------------------------------------------------------

std::unique_ptr<IconUsageData> IconUsageData::create(const std::string& path, int x, int y, const engine::Rect& uv) {
    auto& pool = Pool();
    std::unique_ptr<IconUsageData> record;
    if (!pool.spares.empty()) {
        record = std::move(pool.spares.back());
        pool.spares.pop_back();
    } else {
        record = std::make_unique<IconUsageData>();
    }
    // A spare still carries the values of its former use, so every field is set again here. The
    // count of -1 marks a record nobody has retained yet.
    record->isLoaded = false;
    record->path_ = path;
    record->loadKey_ = pool.nextLoadKey;
    // Keys only need to differ from those of live records: wrap on purpose.
    pool.nextLoadKey = static_cast<std::int32_t>(static_cast<std::uint32_t>(pool.nextLoadKey) + 1u);
    record->x_ = x;
    record->y_ = y;
    record->uv_ = uv;
    record->refCount_ = -1;
    return record;
}

void IconUsageData::cache(std::unique_ptr<IconUsageData> record) {
    if (!record) return;
    auto& pool = Pool();
    // Compared before the push: with 20 spares one more is accepted, so the pool holds at most 21
    // and further records are freed.
    if (pool.spares.size() > kPoolLimit) return;
    pool.spares.push_back(std::move(record));
}

std::size_t IconUsageData::poolSize() { return Pool().spares.size(); }

// A new record goes from -1 to 1, then 2 and so on. One that has dropped to 0 refuses, which is
// why a returning icon gets a new record through `Reassign`.
IconUsageData* IconUsageData::Retain() {
    if (refCount_ == 0) return nullptr;
    refCount_ = refCount_ < 0 ? 1 : refCount_ + 1;
    return this;
}

// True means no holder is left; the count never goes below 0 through here.
bool IconUsageData::Release() {
    if (refCount_ <= 0) return true;
    --refCount_;
    return refCount_ <= 0;
}

// ---- IconRecordMap -------------------------------------------------------------

void IconRecordMap::Add(std::unique_ptr<IconUsageData> record) {
    // The index maps a path to its place in the list, and list iterators stay valid while other
    // entries come and go. A path already present has its record replaced in place, keeping its
    // turn in the order.
    auto [it, added] = index_.try_emplace(record->path());
    if (!added) {
        *it->second = std::move(record);
        return;
    }
    records_.push_back(std::move(record));
    it->second = std::prev(records_.end());
}

std::unique_ptr<IconUsageData> IconRecordMap::Take(const std::string& path) {
    auto it = index_.find(path);
    if (it == index_.end()) return nullptr;
    std::unique_ptr<IconUsageData> record = std::move(*it->second);
    records_.erase(it->second);
    index_.erase(it);
    return record;
}

std::unique_ptr<IconUsageData> IconRecordMap::TakeFirst() {
    if (records_.empty()) return nullptr;
    // The front is the oldest entry, which makes the released map give up the icon unused for
    // longest. The move leaves a null in the list, so the path has to be read from `record`.
    std::unique_ptr<IconUsageData> record = std::move(records_.front());
    // The key is looked up by the record's path; a null entry has none.
    if (record) index_.erase(record->path());
    else
        for (auto it = index_.begin(); it != index_.end(); ++it)
            if (it->second == records_.begin()) {
                index_.erase(it);
                break;
            }
    records_.pop_front();
    return record;
}

// ---- RenderTextureAtlas ---------------------------------------------------------

const engine::Texture2DPtr& RenderTextureAtlas::clearedTexture() {
    auto& cleared = Pool().cleared;
    if (!cleared) {
        cleared = std::make_shared<engine::Texture2D>(2, 2, engine::TextureFormat::ARGB32, false);
        cleared->SetName("RenderTextureAtlasCleared");
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) cleared->SetPixel(x, y, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        cleared->Apply(false, true);
    }
    return cleared;
}

RenderTextureAtlas::RenderTextureAtlas(int atlasWidth, int atlasHeight, engine::RenderTextureFormat format,
                                       int iconWidth, int iconHeight, int spacing, CustomLoaderDelegate loader)
    : atlasWidth_(atlasWidth),
      atlasHeight_(atlasHeight),
      iconWidth_(iconWidth),
      iconHeight_(iconHeight),
      spacing_(spacing),
      loader_(std::move(loader)),
      self_(std::make_shared<RenderTextureAtlas*>(this)) {
    // Converts pixels to texture coordinates: in an atlas 256 wide a texel is 1/256, and a 64
    // pixel icon spans 0.25. A size of 0 gives 0 instead of a division by zero.
    texelWidth_ = atlasWidth > 0 ? 1.0f / static_cast<float>(atlasWidth) : 0.0f;
    texelHeight_ = atlasHeight > 0 ? 1.0f / static_cast<float>(atlasHeight) : 0.0f;
    cellUvWidth_ = static_cast<float>(iconWidth) * texelWidth_;
    cellUvHeight_ = static_cast<float>(iconHeight) * texelHeight_;

    texture_ = std::make_shared<engine::RenderTexture>(atlasWidth, atlasHeight, 0, format);
    texture_->SetName(TextureName);
    texture_->autoGenerateMips = false;
    texture_->useMipMap = false;
    texture_->Create();
    texture_->DiscardContents();
    texture_->filterMode = engine::FilterMode::Bilinear;
    texture_->wrapMode = engine::TextureWrapMode::Clamp;

    blitMaterial_ = std::make_shared<engine::Material>(AtlasShader(BlitShaderName, {RectPropertyName, "_MainTex"}));
    blitMaterial_->SetName("RenderTextureAtlasBlit");
    rectPropertyId_ = engine::Shader::PropertyToID(RectPropertyName);
    // Has to follow the material and the property id, since clearing uses both.
    ClearAll();

    // Starting one spacing in leaves a margin at the atlas edge as well as between cells.
    cursorX_ = spacing_;
    cursorY_ = spacing_;
    AtlasChecker::Register(this);
}

RenderTextureAtlas::~RenderTextureAtlas() { Dispose(); }

void RenderTextureAtlas::SetBlitRect(float xMin, float yMin, float xMax, float yMax) {
    blitMaterial_->SetVector(rectPropertyId_, engine::Vector4(xMin, yMin, xMax, yMax));
}

void RenderTextureAtlas::ClearAll() {
    if (!blitMaterial_) return;
    SetBlitRect(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Graphics::Blit(clearedTexture().get(), texture_.get(), blitMaterial_.get());
}

// Clears the cell first so that its former icon does not show while the new one loads. The record
// must already be in a map, because the loader may answer at once and `BlitTexture` looks it up by
// path.
void RenderTextureAtlas::ClearAndLoad(const IconUsageData& record) {
    if (blitMaterial_) {
        const engine::Rect& uv = record.uv();
        SetBlitRect(uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
        engine::Graphics::Blit(clearedTexture().get(), texture_.get(), blitMaterial_.get());
    }
    LoadIconImage(record.path(), record.loadKey());
}

IconUsageData* RenderTextureAtlas::Reassign(const std::string& path, std::unique_ptr<IconUsageData> cellOwner) {
    // The new record copies its cell from the old one, so it is made before the old one goes to
    // the spares. Its new load key makes answers meant for the old record stale.
    std::unique_ptr<IconUsageData> record = IconUsageData::create(path, cellOwner->x(), cellOwner->y(), cellOwner->uv());
    IconUsageData::cache(std::move(cellOwner));
    record->Retain();
    IconUsageData* kept = record.get();
    usedIcons_.Add(std::move(record));
    return kept;
}

// An empty or unregistered key falls back to the default material.
engine::MaterialPtr RenderTextureAtlas::ChooseMaterial(const std::string& materialKey) {
    if (!materialKey.empty()) {
        auto it = materials_.find(materialKey);
        if (it != materials_.end() && it->second) return it->second;
    }
    return GetDefaultMaterial();
}

// Tries the icon in use, the released one, a free cell, then either an eviction or an unused cell.
// Each success adds one hold, to be matched by a `ReleaseIcon`. False leaves a zero rectangle and
// no material, for an empty path or when every cell is in use.
bool RenderTextureAtlas::GetIcon(const std::string& path, const std::string& materialKey,
                                 engine::MaterialPtr& material, engine::Rect& uv) {
    uv = engine::Rect(0.0f, 0.0f, 0.0f, 0.0f);
    material.reset();
    if (path.empty()) return false;

    if (IconUsageData* used = usedIcons_.Find(path)) {
        used->Retain();
        uv = used->uv();
        material = ChooseMaterial(materialKey);
        return true;
    }
    if (std::unique_ptr<IconUsageData> released = releasedIcons_.Take(path)) {
        // A finished image is still in the cell and is reused without a load. An unfinished one
        // must be requested again, because `Reassign` changes the key and the pending answers no
        // longer match.
        const bool loaded = released->isLoaded;
        IconUsageData* record = Reassign(path, std::move(released));
        record->isLoaded = loaded;
        uv = record->uv();
        if (!loaded) ClearAndLoad(*record);
        material = ChooseMaterial(materialKey);
        return true;
    }
    IconUsageData* record = nullptr;
    if (!freeCells_.empty()) {
        std::unique_ptr<IconUsageData> free = std::move(freeCells_.back());
        freeCells_.pop_back();
        record = Reassign(path, std::move(free));
    } else if (isFull_) {
        if (releasedIcons_.empty()) return false;
        std::unique_ptr<IconUsageData> evicted = releasedIcons_.TakeFirst();
        if (!evicted) return false;
        record = Reassign(path, std::move(evicted));
    } else {
        const engine::Rect cell(static_cast<float>(cursorX_) * texelWidth_, static_cast<float>(cursorY_) * texelHeight_,
                                cellUvWidth_, cellUvHeight_);
        std::unique_ptr<IconUsageData> fresh = IconUsageData::create(path, cursorX_, cursorY_, cell);
        fresh->Retain();
        record = fresh.get();
        usedIcons_.Add(std::move(fresh));
        cursorX_ += iconWidth_ + spacing_;
        // Looks ahead for the next cell. With width 256, icons of 64 and spacing 2, cells start at
        // 2, 68 and 134; the next would start at 200 and need 266, so the row wraps. Rows follow
        // the same sum, and a height of 256 is full after three.
        if (cursorX_ + iconWidth_ + spacing_ > atlasWidth_) {
            cursorX_ = spacing_;
            cursorY_ += iconHeight_ + spacing_;
            if (cursorY_ + iconHeight_ + spacing_ > atlasHeight_) isFull_ = true;
        }
    }
    uv = record->uv();
    ClearAndLoad(*record);
    material = ChooseMaterial(materialKey);
    return true;
}

bool RenderTextureAtlas::ReleaseIcon(const std::string& path) {
    if (path.empty()) return false;
    IconUsageData* record = usedIcons_.Find(path);
    if (!record) {
        usedIcons_.Take(path);  // drops a null entry; nothing for an unknown path
        return false;
    }
    // Other holders remain, so the icon stays in use.
    if (!record->Release()) return true;
    // The last hold is gone: the record joins the end of the released map, its image untouched,
    // and is evicted only after those released earlier.
    releasedIcons_.Add(usedIcons_.Take(path));
    return true;
}

// The first shader registered under a key stays; a repeated or empty key returns false. The
// material draws from the atlas texture itself.
bool RenderTextureAtlas::AddMaterialKey(const std::string& key, engine::ShaderPtr shader) {
    if (key.empty() || materials_.count(key)) return false;
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->set_mainTexture(texture_);
    materials_.emplace(key, std::move(material));
    return true;
}

engine::MaterialPtr RenderTextureAtlas::GetDefaultMaterial() {
    if (!defaultMaterial_) {
        defaultMaterial_ = std::make_shared<engine::Material>(AtlasShader(DefaultShaderName, {"_MainTex"}));
        defaultMaterial_->SetName("RenderTextureAtlasDefault");
        defaultMaterial_->set_mainTexture(texture_);
    }
    return defaultMaterial_;
}

void RenderTextureAtlas::LoadIconImage(const std::string& path, std::int32_t loadKey) {
    if (!loader_) return;
    // Callbacks hold a weak pointer to `self_`, so an answer arriving after the atlas is destroyed
    // does nothing. They also own copies of the path and key, and so may run after this call
    // returns.
    std::weak_ptr<RenderTextureAtlas*> atlas = self_;
    auto answer = [&atlas, &path, loadKey](bool final) {
        return CustomLoaderCallbackDelegate([atlas, path, loadKey, final](std::shared_ptr<engine::Texture2D> image) {
            if (auto alive = atlas.lock(); alive && *alive) (*alive)->BlitTexture(path, loadKey, final, image.get());
        });
    };
    loader_(path, answer(false), answer(true));
}

void RenderTextureAtlas::BlitTexture(const std::string& path, std::int32_t loadKey, bool final,
                                     const engine::Texture* image) {
    // After `Dispose` the texture is gone and late answers end here.
    if (!image || !texture_) return;
    IconUsageData* record = usedIcons_.Find(path);
    // An icon released while loading still owns its cell, so its image is drawn and ready should
    // it be asked for again.
    if (!record) record = releasedIcons_.Find(path);
    // Drops answers for evicted records, for an older key, and a preliminary image that arrives
    // after the final one.
    if (!record || record->loadKey() != loadKey || record->isLoaded) return;
    if (blitMaterial_) {
        const engine::Rect& uv = record->uv();
        SetBlitRect(uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
    }
    engine::Graphics::Blit(image, texture_.get(), blitMaterial_.get());
    // A preliminary image is drawn but leaves the flag off, so the final one can still replace it.
    if (final) record->isLoaded = true;
}

// Does nothing while the texture exists. Once it has been lost, every image in it is gone: used
// icons are loaded again into their old cells, so the rectangles callers hold stay valid.
void RenderTextureAtlas::CheckRenderTexture() {
    if (!texture_ || texture_->IsCreated()) return;
    texture_->Create();
    texture_->DiscardContents();
    ClearAll();
    for (const auto& record : usedIcons_) {
        if (!record) continue;
        record->isLoaded = false;
        // The loader may answer at once; the walk copies what it needs first.
        const std::string path = record->path();
        LoadIconImage(path, record->loadKey());
    }
    // Released icons have no image left to reuse, so their cells become free ones, which `GetIcon`
    // takes before evicting or opening a new cell.
    while (!releasedIcons_.empty()) {
        std::unique_ptr<IconUsageData> released = releasedIcons_.TakeFirst();
        if (released) freeCells_.push_back(std::move(released));
    }
}

// Also run by the destructor, so it may follow an explicit call. The records are freed here, not
// returned to the shared spares.
void RenderTextureAtlas::Dispose() {
    texture_.reset();
    blitMaterial_.reset();
    defaultMaterial_.reset();
    materials_.clear();
    usedIcons_.Clear();
    releasedIcons_.Clear();
    freeCells_.clear();
    AtlasChecker::Unregister(this);
}

}  // namespace zt
