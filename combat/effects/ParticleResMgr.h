#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CommonCounter.h"
#include "core/MonoBehaviourSingle.h"
#include "core/SingleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

class BaseResource;

// Answers a load with (name, object); true when the receiver took the object.
using ParticleComplete = std::function<bool(const std::string&, engine::GameObject*)>;

class ParticleResourceData {
public:
    std::string value;
};

// A plain name-to-record table; nothing else reads it.
class ParticleData {
public:
    void AddData(const std::string& name, std::shared_ptr<ParticleResourceData> record) {
        if (name.empty() || !record) return;
        data_[name] = std::move(record);
    }
    ParticleResourceData* GetData(const std::string& name) const {
        auto it = data_.find(name);
        return it == data_.end() ? nullptr : it->second.get();
    }
    void Clear() { data_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<ParticleResourceData>> data_;
};

// Durations by effect name; the first value set for a name stays.
class ParticleDurationRecord : public SingleBase<ParticleDurationRecord> {
public:
    void Init() override {}
    void SetDuration(const std::string& name, float seconds) { durations_.emplace(name, seconds); }
    std::pair<bool, float> TryGetDuration(const std::string& name) const {
        auto it = durations_.find(name);
        return it == durations_.end() ? std::pair{false, 0.0f} : std::pair{true, it->second};
    }

private:
    std::unordered_map<std::string, float> durations_;
};

class ParticleDuration : public engine::MonoBehaviour {};

// Owner of the particle effects' objects: one resource request and one
// inactive template per effect name, copies made from the template on
// request, a few idle copies per name kept for reuse, and the names with no
// copy in use freed when the scene's resources are cleared.
class ParticleResMgr : public MonoBehaviourSingle<ParticleResMgr> {
public:
    // Idle objects sit on this layer; materials whose name starts with the
    // same text are left alone by the interface particle switch.
    static constexpr int IdleLayer = 31;
    static constexpr const char* IdleLayerName = "FxIdle";
    static constexpr const char* TemplateSuffix = "(templete)";

    // Cleared at quit: instances then skip their clean-up.
    static bool isAlive() { return isAlive_; }

    void Awake() override;
    void OnApplicationQuit() override { isAlive_ = false; }

    // An invalid handle when the callback was answered at once.
    engine::Coroutine LoadRes(const std::string& name, const ParticleComplete& callback);
    engine::GameObject* GetParticleObj(const std::string& name);
    void AddCache(const std::string& name, engine::GameObject* object);
    void AddTemplete(const std::string& name, engine::GameObject* object);
    void OnParticleComplete(BaseResource* resource, const std::string& name);
    LoadingTask* GetBatchFromParticle(const std::string& name);
    static std::string GetParticlePaths(const std::string& name);
    void ActionLoadCompleteDel(const ParticleComplete& callback, const std::string& name, engine::GameObject* object);

    // Called by the scene clean-up.
    static void ClearAllUseless();
    void ClearUseless(const std::string& name);
    void DestoryTemplete(const std::string& name);
    void DestoryCache(const std::string& name);
    void DestroyLoadingTask(const std::string& name);
    void AddParticleInstanceToCache(engine::Component* instance);

    int get_cacheMaxCount() const { return cacheMaxCount; }
    void set_cacheMaxCount(int value) {
        cacheMaxCount = value;
        cacheObjects.SetMaxCount(value);
    }
    void SetParticleData(std::shared_ptr<ParticleData> data) { particleData = std::move(data); }

    // Read by tests and diagnostics.
    engine::GameObject* GetTemplete(const std::string& name) const;
    int CachedCount(const std::string& name) const { return cacheObjects.GetTypeCount(name); }
    int UsingCount(const std::string& name) const { return usingObjects.GetTypeCount(name); }
    bool IsUseless(const std::string& name) const;
    bool HasLoadingTask(const std::string& name) const { return loadingTasks.count(name) != 0; }
    // Passes of ClearAllUseless so far.
    int clears() const { return clears_; }

private:
    engine::IEnumerator LoadResAsync(std::string name, ParticleComplete callback);
    engine::IEnumerator AddInstanceNextFrame(engine::Ref<engine::Component> instance);
    void MarkUseless(const std::string& name);

    inline static bool isAlive_ = true;

    std::shared_ptr<ParticleData> particleData;
    int cacheMaxCount = 10;
    std::map<std::string, engine::Ref<engine::GameObject>> templates;
    std::map<std::string, LoadingTaskPtr> loadingTasks;
    CommonCounter<std::string, engine::Ref<engine::GameObject>> cacheObjects;
    CommonCounter<std::string, engine::Ref<engine::GameObject>> usingObjects;
    std::vector<std::string> uselessNames;
    int clears_ = 0;
};

}  // namespace zt
