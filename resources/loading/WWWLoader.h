#pragma once

#include <memory>

#include "platform/engine/WWW.h"
#include "resources/loading/Loaders.h"

namespace zt {

// Reads a bundle through the engine's downloader: packaged content by its
// streaming-assets address (storage 1), or the source path as the address.
// The loader factory never hands it out.
class WWWLoader final : public BaseLoader {
public:
    static constexpr int TimeOutSeconds = 15;

    int LoaderType() const override { return 1; }
    float Progress() const override { return www_ ? (www_->isDone() ? 1.0f : 0.0f) : 0.0f; }
    void BeginLoad() override;
    void Update() override;
    void Dispose() override;

private:
    std::unique_ptr<engine::WWW> www_;
};

}  // namespace zt
