#pragma once

#include "platform/engine/Vector3.h"
#include "protocol/messages/scene_entity.pb.h"

namespace zt {

// The move report (513) of a character the client drives itself, the user
// and its pet: sent only after 2.0 units of summed |dx| + |dz|, a turn of
// 0.1 rad or more, or a change of speed, so a steady walk costs one message
// every two units and a stand costs none.
class MoveReport {
public:
    static constexpr float ReportDistance = 2.0f;
    static constexpr float ReportAngle = 0.1f;

    MoveReport() { moveRequest.mutable_position(); }

    void OnStand() { curSpeed = 0; }
    // Before a position changes: a step in x or z adds to the distance and
    // takes the moving speed; no step there is a stand.
    void OnPositionChanging(const engine::Vector3& from, const engine::Vector3& to, float movingSpeed);
    // Sends the report when something worth telling changed; the caller
    // checks its own gates first. True when one was sent.
    bool Send(int entityId, const engine::Vector3& position, const engine::Vector3& forward);
    // A fresh empty position for a rebuilt entity.
    void ResetPosition() {
        moveRequest.clear_position();
        moveRequest.mutable_position();
    }
    float get_movedDistance() const { return movedDistance; }
    float get_curSpeed() const { return curSpeed; }

private:
    // Both start at a value no real speed has, so the first stand or move is reported.
    float curSpeed = -1.0f;
    float lastSentSpeed = -1.0f;
    float lastSentAngle = 0;
    float movedDistance = 0;
    pb::PBMSGC2SMoveRequest moveRequest;
};

}  // namespace zt
