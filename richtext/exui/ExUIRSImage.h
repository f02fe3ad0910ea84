#pragma once

#include <functional>
#include <string>
#include <vector>

#include "richtext/exui/ExUIRSBase.h"
#include "ui/widgets/UIExFrameASprite.h"

namespace zt {

// An image piece of a rich label: a frame-animated sprite whose frames the
// application's sprite getter supplies, possibly later.
class ExUIRSImage : public ExUIRSBase {
public:
    using VoidDelegate = std::function<void()>;
    using Delegate_GetSprite =
        std::function<void(const std::string& imageName, std::vector<FASprite>& frames, UIExFrameASprite* sprite,
                           VoidDelegate onComplete)>;
    static Delegate_GetSprite& spriteGetter();

    UIExFrameASprite* sprite = nullptr;

    int GetRSType() const override { return 1; }
    void OnExUIRSDestroy() override;
    void Clear() override;
    void SetAlpha(float a) override;
    void OnRichNodeChange() override;
    void UpdateDepth() override;
    void SetImageClipCircle(bool on);
    void ImageLoadComplete();
};

}  // namespace zt
