#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfJiJianTaiBaseList;
class UIGrid;
class UILabel;

// One base-attribute group of the JiJianTai window: its title with the
// JiJianTai level it needs, and one attribute row per slot of the group at
// the level the member has learned. Prefab paths: "Title", "Grid" and the
// row template "Item" (hidden).
class AddtionProItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Title";
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* TemplatePath = "Item";
    static constexpr int LevelTextGroup = 18;
    static constexpr const char* LevelTextKey = "GuildJiJianTaiLevelNeeded";

    void Awake() override { Initialization(); }
    void Initialization();
    void Init(const ConfJiJianTaiBaseList& group);

    engine::Ref<UILabel> label;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> itemTemplate;
};

}  // namespace zt
