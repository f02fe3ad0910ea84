#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UIGrid;
class UIItemNormalScr;

// The skill window's atlas page: every book of the skill family with the
// skill it teaches, the learned ones marked and full-coloured, the others
// grey unless their book is in the bag.
class PetSkillRightAtlasUI : public engine::MonoBehaviour {
public:
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* ItemPrototypePath = "ItemPrototype";
    // Item slot members.
    static constexpr int MemberLearned = 14, MemberPassive = 17, MemberActive = 22;

    // Builds the entries once, from the book list of that moment.
    void Initialization();
    void Show();

    UIGrid* get_grid() const { return grid; }

private:
    UIGrid* grid = nullptr;
    UIItemNormalScr* itemPrototype = nullptr;
};

}  // namespace zt
