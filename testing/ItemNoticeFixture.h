#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace engine {
class GameObject;
}

namespace zt::testing {

class UiPanelFixture;

// The award notices, ground-drop companions and quick-use views as their
// prefabs bring them, shared by tests and the demo:
// - the notice lines panel ("AwardTips"): templates "Normal" and "Better"
//   (inactive; a label, a position tween rising 40 in 0.5 s and an alpha
//   tween, both disabled until a line moves) and the "Lines" container;
// - the rare-award panel ("AwardRarity"): a grid and an item slot template;
//   its animator comes from `AddRarityAnimator` (prefabs hold no controllers);
// - the screen prompt panel carrying both under its "AwardTips" and
//   "AwardRarity" children, beside a bare "SceneRestart" display;
// - the item show window, the pet item list, the bag's use view, the
//   automatic-medicine widget and the HUD's quick-use panel.
class ItemNoticeFixture {
public:
    static std::unique_ptr<PrefabBuilder> AwardTipsPanel();
    static std::unique_ptr<PrefabBuilder> AwardRarityPanel();
    static std::unique_ptr<PrefabBuilder> ScreenPromptPanel();
    static std::unique_ptr<PrefabBuilder> ItemShowPanel();
    static std::unique_ptr<PrefabBuilder> UseItemListPanel();
    static std::unique_ptr<PrefabBuilder> UseItemView();
    static std::unique_ptr<PrefabBuilder> MedicineWidget();
    static std::unique_ptr<PrefabBuilder> MiniUseItemPanel();
    // A list view of trophy rows (an item slot each), all shown at once.
    static std::unique_ptr<PrefabBuilder> TrophyList();
    // A "show" state of `clipLength` seconds on the rare-award panel's object.
    static void AddRarityAnimator(engine::GameObject* rarity, float clipLength);
    // The panel rows and prefabs of the item show window and the pet item list.
    static void Install(UiPanelFixture& ui);

    static constexpr float LineRise = 40.0f;
    static constexpr float LineSeconds = 0.5f;
};

}  // namespace zt::testing
