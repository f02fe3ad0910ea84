#pragma once

#include <string>
#include <vector>

#include "core/ClientEventManager.h"

namespace zt::testing {

// Appends the text of each `eventId` event to `texts`, in the order raised;
// events without a text argument are skipped. `texts` must outlive the
// event manager's listeners, as a fixture member does.
inline void RecordNotices(int eventId, std::vector<std::string>& texts) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        eventId, EventDelegate([&texts](const ClientEvent& e) {
            if (!e.arms().empty())
                if (const auto* text = e.arms()[0].Get<std::string>()) texts.push_back(*text);
        }));
}

}  // namespace zt::testing
