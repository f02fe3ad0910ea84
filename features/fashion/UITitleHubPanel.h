#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace zt {

// The pop-up of a newly gained title (least form): the titles it was asked to show.
class UITitleHubPanel : public engine::MonoBehaviour {
public:
    void ShowTitleHub(int titleId) { shownTitles.push_back(titleId); }

    std::vector<int> shownTitles;
};

}  // namespace zt
