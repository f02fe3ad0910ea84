#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Texture.h"

namespace zt {

// One request of the portrait cache; told the texture (null on failure).
class LoadQueueDataBase {
public:
    virtual ~LoadQueueDataBase() = default;
    virtual void onLoaded(const engine::Texture2DPtr& texture) {}
    virtual const std::string& address() const = 0;
};

template <class T>
using Texture2DLoaderHandler = std::function<void(const engine::Texture2DPtr& texture, const T& param)>;

// A request with the caller's value, handed back unchanged.
template <class T>
class LoadQueueData : public LoadQueueDataBase {
public:
    LoadQueueData(std::string url, Texture2DLoaderHandler<T> handler, T param)
        : url(std::move(url)), handler(std::move(handler)), param(std::move(param)) {}

    void onLoaded(const engine::Texture2DPtr& texture) override {
        if (handler) {
            // A requester's fault must not stop the cache's own clean-up.
            try {
                handler(texture, param);
            } catch (...) {
            }
        }
        LoadQueueDataBase::onLoaded(texture);
    }
    const std::string& address() const override { return url; }

    std::string url;
    Texture2DLoaderHandler<T> handler;
    T param;
};

}  // namespace zt
