#pragma once

#include <memory>
#include <vector>

#include "core/CommonDelegate.h"
#include "core/SingleManager.h"

namespace zt {

// One pending call of CountDownManager; kept for reuse once spent.
class CountDownRegisterInfo {
public:
    bool IsEnd(float time) const { return time >= endTime; }
    void CallBack() const {
        if (callback) callback();
    }

    float endTime = 0.0f;
    DelegateVoidVoid callback;
};

// Calls a callback once after a delay of game time (scaled: a slowed time
// scale lengthens the wait, a scale of 0 holds it).
class CountDownManager : public SingleBase<CountDownManager> {
public:
    using InfoPtr = std::shared_ptr<CountDownRegisterInfo>;

    void Init() override {}
    void DoUpdate(float deltaTime) override;

    void AddDelayCallBack(const DelegateVoidVoid& callback, float delay);
    InfoPtr GetCountDownRegisterInfo();
    void CacheCountDownRegisterInfo(const InfoPtr& info);

    const std::vector<InfoPtr>& registeredInfos() const { return registeredInfos_; }
    const std::vector<InfoPtr>& freeInfos() const { return freeInfos_; }

private:
    std::vector<InfoPtr> freeInfos_;
    std::vector<InfoPtr> registeredInfos_;
};

}  // namespace zt
