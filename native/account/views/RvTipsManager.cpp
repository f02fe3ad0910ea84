#include "native/account/views/RvTipsManager.h"

#include "platform/ios/MainQueue.h"
#include "platform/ios/ProcessState.h"

namespace zt {

RvTipsManager& RvTipsManager::defaultManager() { return iOS::ProcessState<RvTipsManager>(); }

void RvTipsManager::Show(Hud hud, double dismissAfter) {
    current_ = hud;
    shown_.push_back(std::move(hud));
    int generation = ++generation_;
    if (dismissAfter > 0)
        iOS::MainQueue::asyncAfter(dismissAfter, [generation] {
            auto& manager = defaultManager();
            // A newer view has replaced this one.
            if (manager.generation_ == generation) manager.current_.reset();
        });
}

void RvTipsManager::showFailureProgressHUDWithTitle_andMessage(const std::optional<std::string>& title,
                                                               const std::optional<std::string>& message) {
    Show({Kind::Failure, title, message ? message : title}, FailureSeconds);
}

void RvTipsManager::showRequestLoadingMMProgressHUD() { Show({Kind::Loading, std::nullopt, "努力加载中"}, 0); }

void RvTipsManager::dismissLoadinghud() {
    if (current_ && current_->kind == Kind::Loading) current_.reset();
    ++generation_;
}

void RvTipsManager::hideAfteShowFailureWithTitle_andMessage(const std::optional<std::string>& title,
                                                            const std::optional<std::string>& message) {
    Show({Kind::Failure, title, message && !message->empty() ? message : title}, 1.0);
}

void RvTipsManager::hideAfteShowSuccessWithMessage(const std::optional<std::string>& message) {
    Show({Kind::Success, std::nullopt, message}, SuccessSeconds);
}

}  // namespace zt
