#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "resources/loading/BaseAsset.h"

namespace zt {

class BaseResource;
class LoadingTask;

// Completion callbacks of the loading facade; both combine when appended.
using ResourceLoadedNotify = runtime::Delegate<void(BaseResource*)>;
using TaskCompletedNotify = runtime::Delegate<void(LoadingTask*)>;

// One loadable file, registered once per path by the facade and shared by
// every request for it.
class BaseResource {
public:
    static constexpr int StateNew = 0;
    static constexpr int StateWaiting = 3;
    static constexpr int StateLoading = 4;
    static constexpr int StateUnloadedWhileLoading = 5;
    static constexpr int StateArrived = 6;
    static constexpr int StateLoaded = 7;

    BaseResource(std::string key, int type) : key_(key), type_(type), name_(std::move(key)) {}
    BaseResource(const BaseResource&) = delete;
    BaseResource& operator=(const BaseResource&) = delete;

    const std::string& ResourceKey() const { return key_; }
    int ResourceType() const { return type_; }
    void set_ResourceType(int type) { type_ = type; }
    int PathType() const { return pathType_; }
    void set_PathType(int pathType) { pathType_ = pathType; }
    const std::string& ResourceName() const { return name_; }
    void set_ResourceName(std::string name) { name_ = std::move(name); }
    const std::string& SourcePath() const { return sourcePath_; }
    void set_SourcePath(std::string path) { sourcePath_ = std::move(path); }
    const std::string& Md5() const { return md5_; }
    void set_Md5(std::string md5) { md5_ = std::move(md5); }
    int Size() const { return size_; }
    void set_Size(int size) { size_ = size; }
    bool IsInvalid() const { return !valid_; }
    int Storeage() const { return storage_; }
    void set_Storeage(int storage) { storage_ = storage; }
    int State() const { return state_; }
    void set_State(int state) { state_ = state; }
    ISimpleAsset* Asset() const { return asset_.get(); }
    const std::shared_ptr<BaseAsset>& asset() const { return asset_; }
    bool ForceBundle() const { return forceBundle_; }
    void set_ForceBundle(bool force) { forceBundle_ = force; }

    bool IsLoaded() const { return state_ == StateLoaded; }
    bool NeedExtracting() const { return type_ != 2 && state_ < StateLoaded; }
    bool IsExtracted() const;

    // From the resource loader: an object, or null for a failed read.
    void AttachContent(std::shared_ptr<engine::Object> object);
    // From the bundle and download loaders: a bundle, or null for a failed read.
    void AttachWWWContent(engine::AssetBundlePtr bundle);
    // Finishes an arrived bundle by reading its objects.
    void TryExtract();
    const std::vector<std::shared_ptr<engine::Object>>* LoadAllAssets() const {
        return asset_ ? asset_->LoadAll() : nullptr;
    }
    // By the asset's kind: a copy of the bundle's first object, the text, the
    // clip or the texture; the default of T without an asset.
    template <class T>
    InstanceOf<T> Instantiate(engine::Transform* parent = nullptr) const {
        if (!asset_) return InstanceOf<T>{};
        switch (asset_->AssetType()) {
            case 0: return asset_->Instantiate<T>(parent);
            case 1:
                if constexpr (std::is_same_v<T, std::string>) return asset_->Text().value_or(std::string());
                break;
            case 2:
                if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, engine::GameObject>)
                    return std::dynamic_pointer_cast<T>(std::shared_ptr<engine::Object>(asset_->AudioClip()));
                break;
            case 3:
                if constexpr (!std::is_same_v<T, std::string> && !std::is_same_v<T, engine::GameObject>)
                    return std::dynamic_pointer_cast<T>(std::shared_ptr<engine::Object>(asset_->Texture()));
                break;
            default: break;
        }
        return InstanceOf<T>{};
    }
    // Unloads the content; the registration, source path and count stay.
    void UnLoad(bool unloadAll);
    void AppendLoadedNotify(const ResourceLoadedNotify& notify);
    void Dispose() {}

    int refCount = 0;
    float progress = 0.0f;

private:
    void EnsureAsset();
    void Loaded();

    std::string key_;
    int type_;
    int pathType_ = 0;
    std::string name_;
    std::string sourcePath_;
    std::string md5_;
    int size_ = 0;
    bool valid_ = true;
    int storage_ = 0;
    int state_ = StateNew;
    ResourceLoadedNotify loadedNotify_;
    std::shared_ptr<BaseAsset> asset_;
    bool forceBundle_ = false;
};

}  // namespace zt
