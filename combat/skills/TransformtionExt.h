#pragma once

#include <string>
#include <vector>

#include "world/entities/BaseEntityExt.h"

namespace zt {

// A character turned into another shape. The shape's own model comes with
// the transformation effect; this keeps what was asked.
class TransformtionExt : public BaseEntityExt {
public:
    using BaseEntityExt::BaseEntityExt;

    bool Transformation(int id, float radius, float time) {
        requests.push_back({id, radius, time});
        active = id > 0;
        return active;
    }
    void ReleaseTransformation() {
        active = false;
        ++releases;
    }
    void OnUpdate() { ++updates; }
    bool get_Active() const { return active; }
    bool IsAnimationPlaying(const std::string& name, int /*loops*/) const { return active && name == playing; }
    void Dispose() {
        active = false;
        ++disposes;
    }

    struct Request {
        int id;
        float radius;
        float time;
    };
    std::vector<Request> requests;
    std::string playing;
    int releases = 0;
    int updates = 0;
    int disposes = 0;

private:
    bool active = false;
};

}  // namespace zt
