#pragma once

#include "platform/engine/Vector3.h"
#include "platform/runtime/Exceptions.h"
#include "protocol/records/position.pb.h"

namespace zt {

// Conversion between a world point record and the engine's vector, axis for
// axis. Header only: the protocol library itself stays free of the engine.
class PBPositionExtension {
public:
    static engine::Vector3 ToVector3(const pb::PBPosition* position) {
        if (position == nullptr) throw runtime::NullReferenceException();
        return {position->x(), position->y(), position->z()};
    }
    static engine::Vector3 ToVector3(const pb::PBPosition& position) { return ToVector3(&position); }

    static void FromVector3(pb::PBPosition* position, const engine::Vector3& vector) {
        if (position == nullptr) throw runtime::NullReferenceException();
        position->set_x(vector.x);
        position->set_y(vector.y);
        position->set_z(vector.z);
    }
    static void FromVector3(pb::PBPosition& position, const engine::Vector3& vector) { FromVector3(&position, vector); }
};

}  // namespace zt
