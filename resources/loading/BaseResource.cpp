/*
 * Takes one resource from raw delivery to loaded. A loader hands in an object or a bundle, the
 * asset made for the resource type holds it, and the appended callbacks then run once. An object
 * or a failed read finishes at once, while a bundle of a type other than 2 normally waits in
 * StateArrived until TryExtract has read its objects.
 */
#include "resources/loading/BaseResource.h"

namespace zt {

bool BaseResource::IsExtracted() const {
    if (state_ >= StateLoaded || type_ == 2) return true;
    if (state_ == StateArrived) return !asset_ || asset_->IsExtracted();
    return false;
}

void BaseResource::EnsureAsset() {
    if (asset_) return;
    switch (type_) {
        case 4: asset_ = std::make_shared<StringAsset>(); break;
        case 9: asset_ = std::make_shared<AudioClipAsset>(); break;
        case 13: asset_ = std::make_shared<TextureAsset>(); break;
        default: asset_ = std::make_shared<BundleAsset>(); break;
    }
}

void BaseResource::Loaded() {
    state_ = StateLoaded;
    // The callbacks are moved out before they run, so one appended during the call is kept for the
    // next load.
    ResourceLoadedNotify notify = std::move(loadedNotify_);
    loadedNotify_ = nullptr;
    if (notify) notify(this);
}

void BaseResource::AttachContent(std::shared_ptr<engine::Object> object) {
    if (!object) {
        valid_ = false;
    } else {
        valid_ = true;
        EnsureAsset();
        asset_->AttachContent(std::move(object));
    }
    Loaded();
}

void BaseResource::AttachWWWContent(engine::AssetBundlePtr bundle) {
    progress = 1.0f;
    if (!bundle) {
        valid_ = false;
    } else {
        valid_ = true;
        EnsureAsset();
        asset_->AttachContent(std::move(bundle));
        // Objects come out of the bundle when the whole task has arrived.
        if (type_ != 2 && state_ <= StateArrived) {
            state_ = StateArrived;
            return;
        }
    }
    Loaded();
}

void BaseResource::TryExtract() {
    if (!asset_ || state_ != StateArrived) return;
    asset_->TryExtract();
    if (asset_->IsExtracted()) Loaded();
}

void BaseResource::UnLoad(bool unloadAll) {
    if (asset_) asset_->UnLoad(unloadAll);
    asset_.reset();
    // An unload during a read gets its own state, which is below StateArrived, so a bundle
    // delivered afterwards still waits for extraction.
    state_ = state_ == StateLoading ? StateUnloadedWhileLoading : StateWaiting;
}

void BaseResource::AppendLoadedNotify(const ResourceLoadedNotify& notify) {
    if (notify) loadedNotify_ += notify;
}

}  // namespace zt
