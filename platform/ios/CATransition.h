#pragma once

#include <memory>
#include <string>

#include "platform/ios/CALayer.h"

namespace zt::iOS {

inline constexpr const char* kCATransitionReveal = "reveal";
inline constexpr const char* kCAMediaTimingFunctionEaseIn = "easeIn";

// A layer transition (recorded like the other animations: type and curve).
class CATransition : public CAAnimation {
public:
    static std::shared_ptr<CATransition> animation() { return std::make_shared<CATransition>(); }
    std::string type = "fade";
    std::string subtype;
};

}  // namespace zt::iOS
