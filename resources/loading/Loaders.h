#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Resources.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/loading/BaseResource.h"

namespace zt {

// One reader of one resource at a time; the loader manager drives it once
// per frame until it is done.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual int LoaderType() const = 0;
    virtual bool IsDone() const = 0;
    virtual void Init(BaseResource* resource) = 0;
    virtual void BeginLoad() = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
    virtual BaseResource* Resource() const = 0;
    virtual int State() const = 0;
    virtual float Progress() const = 0;
    virtual int Priority() const = 0;
    virtual void set_Priority(int priority) = 0;
    virtual float BeginLoadTime() const = 0;
    virtual void set_BeginLoadTime(float seconds) = 0;
};

class BaseLoader : public ILoader {
public:
    static constexpr int StateNotStarted = 0;
    static constexpr int StateReading = 1;
    static constexpr int StateDone = 2;

    bool IsDone() const override { return state == StateDone; }
    void Init(BaseResource* initResource) override { resource = initResource; }
    void Dispose() override {
        elapsed = 0.0f;
        resource = nullptr;
        state = StateNotStarted;
    }
    BaseResource* Resource() const override { return resource; }
    int State() const override { return state; }
    int Priority() const override { return priority; }
    void set_Priority(int value) override { priority = value; }
    float BeginLoadTime() const override { return elapsed; }
    void set_BeginLoadTime(float seconds) override { elapsed = seconds; }
    bool failed() const { return failed_; }

protected:
    // The first update: a resource still waiting or loading starts its read.
    bool BeginReading() {
        elapsed = 0.0f;
        const int resourceState = resource->State();
        if (resourceState != BaseResource::StateWaiting && resourceState != BaseResource::StateLoading) return false;
        state = StateReading;
        return true;
    }
    // Ends the read as a failure: the resource completes as invalid.
    void Fail() {
        failed_ = true;
        state = StateDone;
        resource->AttachWWWContent(nullptr);
    }

    BaseResource* resource = nullptr;
    int state = StateNotStarted;
    int priority = 0;
    float elapsed = 0.0f;
    bool failed_ = false;
};

// Reads a bundle file from the writable or the packaged bundle folder.
class BundleLoader final : public BaseLoader {
public:
    static constexpr int TimeOutSeconds = 15;
    // A resource under this key logs every frame of its read.
    static constexpr std::string_view TraceKey = "trace/traced.bundle";

    int LoaderType() const override { return 1; }
    float Progress() const override { return request_ ? request_->progress() : 0.0f; }
    void BeginLoad() override;
    void Update() override;
    void Dispose() override;

private:
    std::shared_ptr<engine::AssetBundleCreateRequest> request_;
    std::string requestPath_;
    bool trace_ = false;
};

// Reads an asset of the engine's built-in resources when bundles are not used.
class ResourceLoader final : public BaseLoader {
public:
    static constexpr int TimeOutSeconds = 15;

    int LoaderType() const override { return 0; }
    float Progress() const override { return state == StateDone ? 1.0f : 0.0f; }
    void BeginLoad() override;
    void Update() override;
    void Dispose() override;

private:
    std::shared_ptr<engine::ResourceRequest> request_;
};

// Idle loaders of kinds 0 and 1 wait here for their next resource.
class LoaderFactory {
public:
    static std::unique_ptr<ILoader> CreateLoader(BaseResource* resource);
    static void ReclaimLoader(std::unique_ptr<ILoader> loader);
    static size_t IdleCount(int loaderType);
};

}  // namespace zt
