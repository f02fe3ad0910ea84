#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "native/account/core/RvSDK.h"

namespace zt::testing {

// The SDK aggregator's seat in tests: a delegate whose slots record every
// callback with its text, in order. Slots named in `missing` stay empty, as
// for a delegate that lacks those operations.
//   testing::RecordingRvSDKDelegate game;
//   RvSDK::defaultSDK().RvSDKInitWithGameId_withDelegate("G", game.delegate());
//   game.Count("RvinitSuccessWithResult")
class RecordingRvSDKDelegate {
public:
    struct Event {
        std::string callback;
        // Null for the callbacks without a text and for a null text.
        std::optional<std::string> text;
    };

    explicit RecordingRvSDKDelegate(std::set<std::string> missing = {}) : missing_(std::move(missing)) {}

    std::shared_ptr<RvSDKDelegate> delegate() {
        auto d = std::make_shared<RvSDKDelegate>();
        auto text = [this](const char* name) {
            return [this, name](const auto& result) { events.push_back({name, std::optional<std::string>(result)}); };
        };
        auto plain = [this](const char* name) { return [this, name] { events.push_back({name, std::nullopt}); }; };
        if (!missing_.count("RvinitSuccessWithResult")) d->RvinitSuccessWithResult = text("RvinitSuccessWithResult");
        if (!missing_.count("RvinitFalied")) d->RvinitFalied = plain("RvinitFalied");
        if (!missing_.count("RvloginSuccessWithResult")) d->RvloginSuccessWithResult = text("RvloginSuccessWithResult");
        if (!missing_.count("RvloginFailedWithResult")) d->RvloginFailedWithResult = text("RvloginFailedWithResult");
        if (!missing_.count("RvswitchAccountWithResult"))
            d->RvswitchAccountWithResult = text("RvswitchAccountWithResult");
        if (!missing_.count("RvLoginCancel")) d->RvLoginCancel = plain("RvLoginCancel");
        if (!missing_.count("RvlogoutSuccessWithResult"))
            d->RvlogoutSuccessWithResult = text("RvlogoutSuccessWithResult");
        return d;
    }

    int Count(const std::string& callback) const {
        int count = 0;
        for (const auto& event : events) count += event.callback == callback;
        return count;
    }
    std::optional<Event> Last(const std::string& callback) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->callback == callback) return *it;
        return std::nullopt;
    }

    std::vector<Event> events;

private:
    std::set<std::string> missing_;
};

}  // namespace zt::testing
