#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace zt {

class ExUIRSImage;
class ExUIRSText;

// Ready-made spans of the layout-based rich label, shared by every label of
// the process while `useSwitch` is on (off from start: each label then keeps
// its own spare spans). Free spans are inactive children of the pool.
class RichLabelNodePool : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "RichLabelNodePool";
    static constexpr const char* LabelTemplateName = "RichLabelNodeTemplate";
    static constexpr const char* SpriteTemplateName = "RichSpriteNodeTemplate";
    // Spans taken from an empty list come in blocks of this plus one.
    static constexpr int RefillCount = 20;
    static inline bool useSwitch = false;

    static RichLabelNodePool* instance();
    static RichLabelNodePool* instanceNoCreate();

    ExUIRSText* GetLabelNode(bool enableDrag, engine::Transform* parent);
    ExUIRSImage* GetSpriteNode(engine::Transform* parent);
    void AddLabel2Cache(ExUIRSText* span);
    void AddSprite2Cache(ExUIRSImage* span);
    // Fills a free list up to n + 1 spans.
    void PreloadLabelNode(int n);
    void PreloadSpriteNode(int n);
    // Both lists to exactly n spans (n + 1 made, then trimmed from the end).
    void PreloadNode(int n);

    ExUIRSText* labelTemplete();
    ExUIRSImage* spriteTemplete();
    engine::Transform* tran();
    int freeLabelCount() const { return static_cast<int>(freeLabels_.size()); }
    int freeSpriteCount() const { return static_cast<int>(freeSprites_.size()); }

private:
    engine::Transform* tran_ = nullptr;
    engine::Ref<ExUIRSText> labelTemplate_;
    engine::Ref<ExUIRSImage> spriteTemplate_;
    std::vector<engine::Ref<ExUIRSText>> freeLabels_;
    std::vector<engine::Ref<ExUIRSImage>> freeSprites_;
};

}  // namespace zt
