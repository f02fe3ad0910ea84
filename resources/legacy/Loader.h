#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/runtime/Delegate.h"

namespace zt::legacy {

class Loader;
class LoaderBatch;

using LoaderComplete = runtime::Delegate<void(Loader* loader)>;
using BatchComplete = runtime::Delegate<void(LoaderBatch* batch)>;

// One URL of the loader stack of LoaderManager: loaded once, shared by the
// batches and requests that reference it, cleared once it is unreferenced
// and its subclass allows it.
class Loader : public std::enable_shared_from_this<Loader> {
public:
    virtual ~Loader() = default;

    bool get_isDone() const { return isDone; }
    const std::string& get_error() const { return error; }
    bool get_allowDelete() const { return allowDelete; }
    const std::string& get_url() const { return url; }
    void set_url(std::string value) { url = std::move(value); }
    int64_t get_nPRI() const { return nPRI; }
    void set_nPRI(int64_t value) { nPRI = value; }
    int get_resType() const { return resType; }
    void set_resType(int value) { resType = value; }
    int get_pathType() const { return pathType; }
    void set_pathType(int value) { pathType = value; }
    int get_refCount() const { return refCount; }
    void set_refCount(int value);
    void add_completeHandler(const LoaderComplete& handler) { completeHandler += handler; }
    void remove_completeHandler(const LoaderComplete& handler) { completeHandler -= handler; }
    // Drops every listener (the manager does so when it goes).
    void DropListeners() { completeHandler = nullptr; }

    void AddReference();
    void RemoveReference();
    void DestoryLoader();
    engine::IEnumerator Wating();
    void ActionComplete();

    virtual float get_progress() const = 0;
    virtual std::string get_text() const = 0;
    virtual std::shared_ptr<engine::Texture2D> get_texture() const = 0;
    virtual std::shared_ptr<engine::AudioClip> get_audioClip() const = 0;
    virtual std::shared_ptr<engine::Object> get_MainObject() const = 0;
    virtual engine::IEnumerator BeginLoad() = 0;
    // A new instance of the main asset: a game object for a prefab; a texture is handed out as it is.
    virtual engine::Object* Instantiate() = 0;
    virtual std::shared_ptr<engine::Object> Load(const std::string& name) = 0;
    virtual std::vector<std::shared_ptr<engine::Object>> LoadAll() = 0;
    virtual void UnLoad(bool unloadAllLoadedObjects) {}
    virtual void Clear();

    template <class T>
    T* Instantiate() {
        return dynamic_cast<T*>(Instantiate());
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Load(name));
    }

protected:
    // A new instance of `asset`: prefabs only; anything else gives null.
    static engine::Object* InstantiateAsset(const std::shared_ptr<engine::Object>& asset);

    bool isDone = false;
    int refCount = 0;
    std::string error;
    bool allowDelete = false;
    LoaderComplete completeHandler;
    std::string url;
    int64_t nPRI = 0;
    int resType = 0;
    int pathType = 0;
};

}  // namespace zt::legacy
