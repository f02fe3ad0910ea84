/*
 * Sets how many resource loads may run together and holds the queues behind that limit. The limit
 * belongs to the instance, while the scene and normal counts it can be set from are static and
 * shared. Changing a static count leaves the running limit alone until a call such as
 * SetMaxLoaderCount copies it over. Update overrides the per-frame hook of the base class.
 */
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/StaticState.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/LoadingTask.h"
#include "resources/loading/Loaders.h"

namespace zt {

// Keeps a bounded number of loaders busy and starts waiting resources by
// priority; once per frame.
class SimpleLoaderManager : public MonoBehaviourSingle<SimpleLoaderManager> {
public:
    static constexpr int SlotCount = 20;
    static constexpr int SceneLoaderCount = 10;
    static constexpr int NormalLoaderCount = 2;

    bool AddTask(std::unique_ptr<ResourceLoadingInfo> info);
    int MaxLoadingCount() const { return maxLoadingCount; }
    // Clamps the upper end only, since there are SlotCount loader slots: 50 is stored as 20, while
    // 7, zero or a negative count is stored as given.
    void set_MaxLoadingCount(int count) { maxLoadingCount = count > SlotCount ? SlotCount : count; }
    void SetMaxLoaderCount() { set_MaxLoadingCount(sceneLoadCount_); }
    void RecoverNormalLoaderCount();
    void SetLoaderCount2Single() { set_MaxLoadingCount(1); }
    void EnableLimitAndRegisterAllow(int resourceType);
    void DisableLimitAndRegisterAllow();
    // Sums both queues and the running loads, so a resource held back by the allow limit is still
    // counted.
    int notLoadedCount() const {
        return static_cast<int>(newInfos.size() + pendingInfos.size()) + loadingCount;
    }
    int loadingCountNow() const { return loadingCount; }

    void Update() override;
    void InitData() {}
    void DisposeData() {}

    // The quality settings choose the two counts the scene loader switches
    // between; the class constants are their starting values.
    static void set_maxLoadCount(int count) { Hook(); sceneLoadCount_ = count; }
    static int maxLoadCount() { return sceneLoadCount_; }
    static void set_normalLoadCount(int count) { Hook(); normalLoadCount_ = count; }
    static int normalLoadCount() { return normalLoadCount_; }

private:
    void UpdateLoaded();
    void SpringLoading();
    // The function-local static makes the registration happen once, however often the setters call
    // this. Each setter calls it before writing, so a changed count has a reset hook that restores
    // the class constants.
    static void Hook() {
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] {
                sceneLoadCount_ = SceneLoaderCount;
                normalLoadCount_ = NormalLoaderCount;
            });
            return true;
        }();
        (void)hooked;
    }

    std::array<std::unique_ptr<ILoader>, SlotCount> loaders;
    std::vector<std::unique_ptr<ResourceLoadingInfo>> pendingInfos;
    std::deque<std::unique_ptr<ResourceLoadingInfo>> newInfos;
    std::array<bool, LoadPriority::Count> allowedTypes{};
    bool limitEnabled = false;
    int maxLoadingCount = SceneLoaderCount;
    int loadingCount = 0;
    bool needSort = false;

    inline static int sceneLoadCount_ = SceneLoaderCount;
    inline static int normalLoadCount_ = NormalLoaderCount;
};

}  // namespace zt
