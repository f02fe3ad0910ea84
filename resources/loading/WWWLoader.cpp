/*
 * Loads one bundle over several frames through the engine's downloader. BeginLoad only sets the
 * state; the first Update opens the download, and later ones poll it until it finishes, fails or
 * runs out of time. Finished bytes become an asset bundle attached to the resource.
 */
#include "resources/loading/WWWLoader.h"

#include "core/SafePath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "resources/loading/WWWPathManager.h"

namespace zt {

void WWWLoader::BeginLoad() { state = resource ? StateNotStarted : StateDone; }

void WWWLoader::Update() {
    if (state == StateNotStarted) {
        if (BeginReading()) {
            const int storage = resource->Storeage();
            const std::string& source = resource->SourcePath();
            if (storage == 1) {
                // A name from a list must stay below the packaged folder.
                if (SafePath::IsSafeName(source))
                    www_ = std::make_unique<engine::WWW>(WWWPathManager::GetInstance()->GetStreamingAssets() + source);
                else
                    engine::Debug::LogError("WWWLoader: refused the resource name \"" + source + "\"");
            } else if (storage == 2 || storage == 3) {
                www_ = std::make_unique<engine::WWW>(source);
            }
        }
        // One check covers a read that could not begin, a refused name and a storage kind other
        // than 1, 2 or 3, since none of them creates a downloader.
        if (!www_) Fail();
        return;
    }
    if (state != StateReading || !www_) return;
    elapsed += engine::Time::deltaTime();
    // Completion is tested before the time-out, so a download that is done on the frame that
    // passes 15 seconds still counts.
    if (www_->isDone()) {
        resource->progress = 1.0f;
        if (www_->error().empty()) {
            resource->AttachWWWContent(engine::AssetBundle::LoadFromMemory(www_->text()));
            state = StateDone;
        } else {
            Fail();
        }
    } else if (elapsed >= static_cast<float>(TimeOutSeconds)) {
        Fail();
    }
}

void WWWLoader::Dispose() {
    if (www_) www_->Dispose();
    www_.reset();
    failed_ = false;
    BaseLoader::Dispose();
}

}  // namespace zt
