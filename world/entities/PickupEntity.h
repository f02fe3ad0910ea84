#pragma once

#include "world/entities/TouchEntity.h"

namespace zt {

// A pickup object of the scene (creature type 13): walking into it tells
// the server (2822). It never flies.
class PickupEntity : public TouchEntity {
public:
    static constexpr int LogicType = 61;

    int get_EntityLogicType() const override { return LogicType; }
    void OnTriggerEnter() override;
};

}  // namespace zt
