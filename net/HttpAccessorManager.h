#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/HttpAccessor.h"
#include "platform/engine/Object.h"

namespace zt {

// Small text requests over HTTP (service configuration, server lists,
// notices, look-ups, gift codes), each on a pooled HttpAccessor.
//   HttpAccessorManager::GetInstance()->StartRequestGet(url, onText, 30000, 1);
class HttpAccessorManager : public Singleton<HttpAccessorManager> {
public:
    void OnInit() override;
    // Hands accessors that have finished back to the component pool.
    void OnUpdate(float deltaTime) override;

    // False, and the response is never called, when the address is empty or
    // already loading, or when the pool has no accessor to give.
    bool StartRequestGet(const std::string& url, ResponseDelegate response, int timeoutMs, int retries,
                         const engine::WWWForm* form = nullptr);
    bool IsLoading(const std::string& url) const;
    // Ends the requests of exactly `url` under way; their response is never
    // called, and their accessors go back to the pool at the next update.
    void Cancel(const std::string& url);

    const std::vector<engine::Ref<HttpAccessor>>& activeAccessors() const { return activeAccessors_; }

private:
    std::vector<engine::Ref<HttpAccessor>> activeAccessors_;
};

}  // namespace zt
