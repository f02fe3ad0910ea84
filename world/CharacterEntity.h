#pragma once

#include "world/AttributeAbility.h"
#include "world/EntityBase.h"

namespace zt {

// An entity with attributes (players, monsters, NPCs).
class CharacterEntity : public EntityBase {
public:
    AttributeAbility* get_Attributes() { return &attributes_; }
    const AttributeAbility* get_Attributes() const { return &attributes_; }

private:
    AttributeAbility attributes_;
};

}  // namespace zt
