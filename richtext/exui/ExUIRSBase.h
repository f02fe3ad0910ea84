#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "richtext/exui/ExUIRichEvent.h"
#include "richtext/exui/ExUIRichFont.h"
#include "richtext/exui/ExUIRichStyle.h"

namespace zt {

class ExUIDragPanelContents;
class ExUIRichLabel;
class ExUIRichTextNode;

// The widget of one laid-out piece of a rich label (text or image). It
// reacts to the pointer together with every other piece of its link and
// reports a released link through the rich text's click handler.
class ExUIRSBase : public engine::MonoBehaviour {
public:
    static inline const engine::Vector3 zeroVector{0.0f, 0.0f, 0.0f};

    engine::Ref<ExUIRichLabel> owner;
    ExUIDragPanelContents* dragContents = nullptr;  // the pool's, switched by the label's scrolling
    std::shared_ptr<ExUIRichEvent> event;
    std::shared_ptr<ExUIRichStyle> style;
    std::shared_ptr<ExUIRichFont> richFont;  // the node's rich font
    ExUIDragPanelContents* dragContentsComponent = nullptr;

    ExUIRichTextNode* richNode() const { return richNode_; }
    void set_richNode(ExUIRichTextNode* node);

    virtual int GetRSType() const = 0;  // 0 text, 1 image
    virtual void OnExUIRSDestroy();
    virtual void Clear();
    virtual void SetAlpha(float) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnRichNodeChange() {}
    virtual void SetHover(bool) {}
    virtual void UpdateDepth() {}

    // The kit's pointer messages reach the span by name.
    void Awake() override;
    void SetBoxCollider();
    void OnPress(bool pressed);
    void OnDestroy() override { OnExUIRSDestroy(); }
    void Free() { ExUIRSBase::OnExUIRSDestroy(); }

protected:
    ExUIRichTextNode* richNode_ = nullptr;
};

}  // namespace zt
