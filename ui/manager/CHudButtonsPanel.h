#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// The HUD's button rows (least form: laying buttons out over their grids).
class CHudButtonsPanel : public UIPanelBase {
public:
    static int GetTotalCount(const std::vector<int>& gridCounts) {
        return std::accumulate(gridCounts.begin(), gridCounts.end(), 0);
    }
    // The grid whose share of the buttons holds button i; 0 beyond all.
    static int GetIndex(const std::vector<int>& gridCounts, int i) {
        int start = 0;
        for (size_t g = 0; g < gridCounts.size(); ++g) {
            if (i >= start && i < start + gridCounts[g]) return static_cast<int>(g);
            start += gridCounts[g];
        }
        return 0;
    }

    // Makes or drops buttons (from the front) until there are as many as the
    // grids hold together, then puts each under its grid.
    template <class T>
    static void InitUIButtons(std::vector<T*>* buttons, const std::vector<int>& gridCounts,
                              engine::GameObject* templateObj, const std::vector<UIGrid*>& grids) {
        if (!buttons || !templateObj || grids.empty()) return;
        const size_t wanted = static_cast<size_t>(std::max(GetTotalCount(gridCounts), 0));
        while (buttons->size() < wanted) {
            engine::GameObject* made = engine::Instantiate(templateObj, grids.front()->transform());
            T* button = made->GetComponent<T>();
            if (!button) button = made->AddComponent<T>();
            buttons->push_back(button);
        }
        while (buttons->size() > wanted) {
            engine::GameObject* first = buttons->front()->gameObject();
            first->SetActive(false);
            engine::Object::Destroy(first);
            buttons->erase(buttons->begin());
        }
        for (size_t i = 0; i < buttons->size(); ++i) {
            size_t grid = static_cast<size_t>(GetIndex(gridCounts, static_cast<int>(i)));
            if (grid >= grids.size()) grid = 0;
            engine::Transform* t = (*buttons)[i]->transform();
            t->SetParent(grids[grid]->transform(), false);
            t->SetLocalPosition(engine::Vector3::zero());
            t->SetLocalScale(engine::Vector3::one());
        }
    }
};

}  // namespace zt
