#pragma once

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class CharacterEntity;
class UILabel;

// The character one row of the option pop-up offers, held by id so a row
// never reaches a character that has left the view.
struct ShortcutOptionTagData {
    ShortcutOptionTagData() = default;
    explicit ShortcutOptionTagData(const CharacterEntity* entity);
    int entityId = 0;
};

// One row of the option pop-up: the character's name; a tap handles a task
// NPC as if it had been tapped alone or makes a player the player's target,
// and closes the pop-up.
class ShortcutOptionItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";

    void Awake() override;
    void OnInitItem() override;
    void ClickMe();

    int get_entityId() const { return entityId; }
    UILabel* get_nameLabel() const;

private:
    engine::Ref<UILabel> nameLabel;
    int entityId = 0;
};

}  // namespace zt
