#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "combat/effects/ParticleInstance.h"
#include "core/CommonCounter.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"

namespace zt {

class ParticleInstance;

// A preloaded instance: 0 kept for the whole run, 1 kept until UnLoadPreload,
// 2 only warms the resource cache.
class ParticlePreloadInfo {
public:
    int preloadType = 0;
    engine::Ref<ParticleInstance> preloadInstance;
};

// Hands out pooled particle instances by effect name and particle type
// (0 to 16: who owns the effect) and counts them as active, fake or failed.
// Beyond the quality limits, effects of other entities come out as fakes:
// playable instances without a particle object.
class ParticleManager : public Singleton<ParticleManager> {
public:
    static constexpr int TypeCount = 17;
    static constexpr int UiType = 6;
    static constexpr int WorldType = 7;
    static constexpr int SpecialNpcType = 14;
    static constexpr int PreloadType = 16;
    static constexpr int DefaultOtherActiveCount = 50;
    static constexpr int DefaultSkillActiveCount = 8;
    static constexpr const char* RootName = "ParticleActiveRoot";

    ParticleManager();

    ParticleInstance* GetParticleInstance(std::string_view name, int type, int layer);
    bool hasFake(int type) const;
    void AddCache(ParticleInstance* instance);
    void AddCache(ParticleInstance* instance, bool detach, float delaySeconds);
    void PreLoad(const std::string& name, int preloadType);
    void UnLoadPreload();

    // The switch and limits are the process's, set by the display and quality settings.
    static bool get_disableEffect() { return disableEffect_; }
    static bool disableEffect() { return disableEffect_; }
    static void set_disableEffect(bool disable);
    static int get_fxLevel() { return fxLevel_; }
    static int fxLevel() { return fxLevel_; }
    static void set_fxLevel(int level) { fxLevel_ = level; }
    static int otherActiveCount() { return otherActiveCount_; }
    static void set_otherActiveCount(int count) { otherActiveCount_ = count; }
    static int skillActiveCount() { return skillActiveCount_; }
    static void set_skillActiveCount(int count) { skillActiveCount_ = count; }

    void DisableAllParticle();
    void EnableAllParticle();
    void ChangeCounterToFake(int type);
    void ChangeCounterToActive(int type);
    void ChangeCounterToFiled(ParticleInstance* instance);
    void RemoveFromParticleCounter(ParticleInstance* instance);

    int GetParticleCount(int type, int which) const;
    std::vector<engine::Ref<ParticleInstance>>* GetParticleList(int type, int which);
    std::vector<engine::Ref<ParticleInstance>> GetParticleList(int type);
    void ClearType(int type);
    void ClearAll();

    const std::map<std::string, ParticlePreloadInfo>& get_preloadInfos() const { return preloadInfos; }
    engine::Transform* get_activeRootTran();

private:
    using Counter = CommonCounter<int, engine::Ref<ParticleInstance>>;
    Counter* CounterOf(int which);
    const Counter* CounterOf(int which) const;
    Counter& CounterFor(ParticleInstance* instance);
    void AddToCounter(ParticleInstance* instance);
    static void ResetSettings();

    std::vector<int> skillTypes{10, 12, 13};
    std::vector<int> otherTypes{2, 4, 5};
    std::map<std::string, ParticlePreloadInfo> preloadInfos;
    Counter activeCounter;
    Counter fakeCounter;
    Counter failedCounter;
    engine::Ref<engine::Transform> activeRootTran;

    inline static bool disableEffect_ = false;
    inline static int fxLevel_ = 0;
    inline static int otherActiveCount_ = DefaultOtherActiveCount;
    inline static int skillActiveCount_ = DefaultSkillActiveCount;
};

}  // namespace zt
