#include "core/CountDownManager.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace zt {

void CountDownManager::AddDelayCallBack(const DelegateVoidVoid& callback, float delay) {
    if (callback.IsEmpty()) return;
    const InfoPtr info = GetCountDownRegisterInfo();
    info->endTime = engine::Time::time() + delay;
    info->callback = callback;
}

CountDownManager::InfoPtr CountDownManager::GetCountDownRegisterInfo() {
    InfoPtr info;
    if (freeInfos_.empty()) {
        info = std::make_shared<CountDownRegisterInfo>();
    } else {
        info = freeInfos_.front();
        freeInfos_.erase(freeInfos_.begin());
    }
    registeredInfos_.push_back(info);
    return info;
}

void CountDownManager::CacheCountDownRegisterInfo(const InfoPtr& info) {
    if (info) freeInfos_.push_back(info);
}

void CountDownManager::DoUpdate(float /*deltaTime*/) {
    const float now = engine::Time::time();
    // Callbacks may add records (appended, and fired in this walk when due).
    for (size_t i = 0; i < registeredInfos_.size();) {
        const InfoPtr info = registeredInfos_[i];
        if (!info->IsEnd(now)) {
            ++i;
            continue;
        }
        // A throwing callback is spent like any other: left registered it
        // would fire again every frame.
        try {
            info->CallBack();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
        // Appends leave it at i; look further only if a callback moved it.
        auto it = registeredInfos_.begin() + static_cast<std::ptrdiff_t>(std::min(i, registeredInfos_.size()));
        if (it == registeredInfos_.end() || *it != info) {
            it = std::find(registeredInfos_.begin(), registeredInfos_.end(), info);
            if (it == registeredInfos_.end()) continue;
            i = static_cast<size_t>(it - registeredInfos_.begin());
        }
        registeredInfos_.erase(it);
        // A spent record must not keep its callback's captures alive.
        info->callback = nullptr;
        CacheCountDownRegisterInfo(info);
    }
}

}  // namespace zt
