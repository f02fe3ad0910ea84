#pragma once

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class CharacterEntity;
class UILabel;
class UIProgressBar;
class UIProgressBarEx;
class UISprite;

// The character one row of the target panel's enemy list shows.
struct SelectPlayersTagData {
    CharacterEntity* entity = nullptr;
};

// One row of the target panel's enemy list: the character's name and health
// (the stacked bar for bosses and buildings, the player bar with its
// relation sprite and name colour for players) and whether it is the
// player's target; a tap makes it the target and raises 10251 with type 2.
class SelectPlayersTagItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PlayerHpPath = "PlayerHp";
    static constexpr const char* BossHpPath = "BossHp";
    static constexpr const char* HpSpritePath = "PlayerHp/Fg";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* UnselectedPath = "Unselected";
    static constexpr int PickedEventType = 2;

    void Awake() override;
    void OnInitItem() override;
    void InitView();
    void UpdateSelectState();
    void ClickMe();
    void UpdateInfo(int id);

    CharacterEntity* get_entity() const { return entity; }
    int get_entityId() const { return entityId; }
    UILabel* get_nameLabel() const;
    bool get_selected() const;

private:
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIProgressBar> playerHp;
    engine::Ref<UIProgressBarEx> bossHp;
    engine::Ref<UISprite> hpSprite;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> unselected;
    CharacterEntity* entity = nullptr;
    int entityId = 0;
};

}  // namespace zt
