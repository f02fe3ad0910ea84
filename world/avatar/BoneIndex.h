#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// On a skinned part's mesh object: the skeleton bones it is skinned to, as
// positions in the skeleton's depth-first transform list separated by ';',
// in the mesh's bone order, so binding needs no search by name.
class BoneIndex : public engine::MonoBehaviour {
public:
    std::string boneIndexes;
};

}  // namespace zt
