#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/items/AwardTipData.h"
#include "platform/engine/Component.h"

namespace engine {
class Animator;
}

namespace zt {

class UIGrid;
class UIItemNormalScr;

// The rare-award panel: the excellent queue's items as item slots, four at a
// time, each batch for one length of the panel's animation clip. The finish
// callback runs one clip length after the last batch was placed, so the last
// batch is seen as long as the others.
class CAwardTipRarity : public engine::MonoBehaviour {
public:
    static constexpr int BatchSize = 4;
    // The animator state each batch plays from its start.
    static constexpr const char* ShowState = "show";

    void Start() override {}
    void Update() override;

    void ShowAward();
    void UpdateShow();
    static int GetShowItemCount();
    void DestroyItems();
    void DestroyItem();

    engine::Ref<engine::GameObject> gridObject;
    // An object carrying an item slot.
    engine::Ref<engine::GameObject> slotTemplate;
    std::function<void()> finishCallback;

    float duration = 0.0f;
    float elapsed = 0.0f;
    std::vector<engine::Ref<UIItemNormalScr>> ItemNormalScrList;
    std::array<AwardTipData, BatchSize> TipDataArr{};
    std::array<bool, BatchSize> TipDataSet{};

private:
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::Animator> animator;
};

}  // namespace zt
