#pragma once

#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Keeps a few rows of a long list in place of all of them: the children
// stand `itemSize` apart and each is told which entry it shows.
class UIWrapContent : public engine::MonoBehaviour {
public:
    // (row object, place among the rows, entry of the list)
    using OnInitializeItem = runtime::Delegate<void(engine::GameObject*, int, int)>;

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    bool horizontal = true;
    OnInitializeItem onInitializeItem;

    // Lines the children up from the first and initialises each.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void Start() override { SortBasedOnScrollMovement(); }

private:
    void Place();
};

}  // namespace zt
