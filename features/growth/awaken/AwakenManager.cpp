/*
 * Holds the awakening record, derives the red point from the notifies, and packs and unpacks the
 * awakening event. Raise sends the type as a uint8_t in the first argument, and EventType must ask
 * for that same type.
 */
#include "features/growth/awaken/AwakenManager.h"

#include "config/ConfJianHunConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"

namespace zt {

void AwakenManager::HandelDataNotify(const pb::PBJianHunBase* info) {
    if (info)
        baseInfo_ = *info;
    else
        baseInfo_.reset();
    // The first record after start is the log-in state, not news.
    showHudRedPoint = notifyCount != 0;
    // The first notify sees 0 and leaves the red point off, the second sees 1 and turns it on.
    // Stopping at INT32_MAX avoids signed overflow.
    if (notifyCount < INT32_MAX) ++notifyCount;
}

void AwakenManager::HandelAwakenResponce() {
    if (baseInfo_) baseInfo_->set_jianhun_open(false);
}

const ConfJianHunConfig* AwakenManager::confJianHunConfig() {
    // A failed lookup leaves null, so the next call tries again.
    if (!conf_)
        conf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfJianHunConfig>(ConfigName, "AwakenManager");
    return conf_;
}

void AwakenManager::Raise(eAwakenEventType type) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwakenEvent, true, 0.0f,
                                                                      static_cast<std::uint8_t>(type));
}

std::optional<eAwakenEventType> AwakenManager::EventType(const ClientEvent& event) {
    const auto* type = event.arms().empty() ? nullptr : event.arms()[0].Get<std::uint8_t>();
    if (!type) return std::nullopt;
    return static_cast<eAwakenEventType>(*type);
}

}  // namespace zt
