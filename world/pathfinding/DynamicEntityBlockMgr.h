#pragma once

#include <algorithm>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class CharacterEntity;

// Characters that block cells of the walk grid. The cells come with the
// grid work; this keeps who is listed.
class DynamicEntityBlockMgr : public Singleton<DynamicEntityBlockMgr> {
public:
    void Init() { entities.clear(); }
    void AddDynamicEntity(CharacterEntity* entity) { entities.push_back(entity); }
    void DeleteDynamicEntity(CharacterEntity* entity) { std::erase(entities, entity); }

    std::vector<CharacterEntity*> entities;
};

}  // namespace zt
