#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UI2DSprite.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UISpriteMirror.h"

namespace zt {

class ExUIRichLabel;
class NewUIRichLabel;
class UILabel;

// The clickable button: the kit's colour feedback, the target's sprite per
// state, and a list of click handlers run in order on an accepted click. Its
// grey state is independent of the kit's states and survives every sprite
// swap; `SetDisbale` greys it and stops its clicks. An optional minimum
// interval between accepted clicks counts real time, so a paused game does
// not stretch it.
class UIButton : public UIButtonColor {
public:
    using OnButtonIntervalDelegate = runtime::Delegate<void(const std::string&)>;
    using Sprite2D = std::shared_ptr<engine::Texture>;

    // The button whose handlers are running, else none.
    static UIButton* current;
    // Told of every click refused by an interval, with the button's message.
    static OnButtonIntervalDelegate onButtonInterval;

    bool highlightOnDrag = false;
    std::string hoverSpriteName;
    // Which label `set_text` writes: 0 `label`, 1 `richLabel`, 2 `newRichLabel`.
    int labelType = 0;
    engine::Ref<UILabel> label;
    engine::Ref<ExUIRichLabel> richLabel;
    engine::Ref<NewUIRichLabel> newRichLabel;
    std::string pressedSpriteName;
    std::string disabledSpriteName;
    Sprite2D hoverSprite2D;
    Sprite2D pressedSprite2D;
    Sprite2D disabledSprite2D;
    bool snapPixels = false;
    // The click handlers.
    std::vector<kit::EventDelegate> onClick;
    bool useClickInterval = false;
    float clickInterval = 0.0f;
    std::string intervalMessage = "Please do not click too often";
    // Real time since start-up of the last accepted click.
    float lastClickTime = 0.0f;

    // False when the component is off; else whether the object has an enabled
    // 3D or 2D collider. An object without any collider follows the component
    // alone, so panels built in code stay clickable.
    bool isEnabled() const override;
    // Switches the collider (and the state of every button of the object),
    // or the component itself when the object has no collider.
    void set_isEnabled(bool value) override;

    // The event camera's click.
    void OnClick();

    void SetGray(bool gray);
    // Grey and not clickable, or both undone.
    void SetDisbale(bool disable);
    bool GrayState() const { return grayState; }
    bool gray() const { return grayState; }
    // Writes the label of `labelType`; a missing one is skipped.
    void set_text(const std::string& text);

    const std::string& normalSprite();
    void set_normalSprite(const std::string& name);
    Sprite2D normalSprite2D();
    void set_normalSprite2D(Sprite2D sprite);
    void SetSprite(const std::string& name);
    void SetSprite(const Sprite2D& sprite);

    void SetState(State state, bool instant) override;
    void OnEnable() override;
    void OnDragOver() override;
    void OnDragOut() override;

    UISprite* targetSprite() const { return targetSprite_.get(); }
    UI2DSprite* targetSprite2D() const { return targetSprite2D_.get(); }
    UISpriteMirror* targetMirror() const { return targetMirror_.get(); }

protected:
    void OnInit() override;

private:
    void InitIfNeeded() {
        if (!mInitDone) OnInit();
    }

    engine::Ref<UISprite> targetSprite_;
    engine::Ref<UI2DSprite> targetSprite2D_;
    engine::Ref<UISpriteMirror> targetMirror_;
    std::string normalSpriteName;
    Sprite2D normalSprite2DAsset;
    bool grayState = false;
    // The first click is always accepted, however soon after start-up it comes.
    bool clickAccepted_ = false;
};

}  // namespace zt
