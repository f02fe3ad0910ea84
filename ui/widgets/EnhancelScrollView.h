#pragma once

#include <optional>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/EnhanceItem.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

// A carousel of clones of one item template. In curve mode the items sit
// along positionCurve and scaleCurve around the selected one, and a selection
// slides the whole set over slideDuration seconds of game time while the
// items' panel depths are sorted so that larger items draw in front. In row
// mode the items are laid out once in a row and nothing is selectable.
class EnhancelScrollView : public engine::MonoBehaviour {
public:
    bool curveMode = true;
    std::optional<engine::AnimationCurve> scaleCurve;
    std::optional<engine::AnimationCurve> positionCurve;
    float curveWidth = 500.0f;
    float rowStartX = 200.0f;
    float itemY = 46.0f;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::GameObject> itemTemplate;
    int itemCount = 0;
    std::optional<std::vector<engine::Ref<EnhanceItem>>> items;
    std::optional<std::vector<engine::Ref<UIPanel>>> itemPanels;
    // Held weakly: a destroyed item reads as none.
    engine::Ref<EnhanceItem> currentItem;
    engine::Ref<EnhanceItem> previousItem;
    bool canChangeItem = true;
    int startDepth = 1;
    float itemSpacing = 0.2f;
    std::optional<std::vector<float>> curveOffsets;
    float currentValue = 0.0f;
    float targetValue = 0.1f;
    float originValue = 0.1f;
    float slideDuration = 0.2f;
    float slideElapsed = 0.0f;

    // The carousel that woke last; item clicks address it.
    static EnhancelScrollView* GetInstance() { return instance_.get(); }

    template <class T>
    void Init(int count);
    // Destroys the items; currentItem and previousItem are left as they are.
    void Clear();
    void SetHorizontalTargetItemIndex(int itemIndex);
    void OnBtnRightClick();
    void OnBtnLeftClick();
    void UpdateEnhanceScrollView(float value);
    float GetScaleValue(float value, float offset) const;
    float GetXPosValue(float value, float offset) const;
    void SortDepth();
    // Orders panels by the x of their local scale, missing ones first.
    static int CompareDepthMethod(const UIPanel* left, const UIPanel* right);

    void Awake() override;
    void Update() override;

private:
    float CurveX(float at) const { return positionCurve ? curveWidth * positionCurve->Evaluate(at) : 0.0f; }
    // Steps 1 to 4 of a build, shared by every item kind; false stops it.
    bool BeginInit(int count);
    engine::GameObject* CloneItem(int i);
    void AddItem(EnhanceItem* item, engine::GameObject* clone, int i);
    void EndInit();

    static inline engine::Ref<EnhancelScrollView> instance_;
};

template <class T>
void EnhancelScrollView::Init(int count) {
    if (!BeginInit(count)) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone = CloneItem(i);
        if (!clone) continue;
        T* item = clone->GetComponent<T>();
        if (!item) item = clone->AddComponent<T>();
        AddItem(item, clone, i);
    }
    EndInit();
}

}  // namespace zt
