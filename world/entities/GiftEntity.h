#pragma once

#include "world/entities/TouchEntity.h"

namespace zt {

// A gift dropped in the free-for-all battle (creature type 12): walking into
// it asks the server for it. One dropped by someone first flies from where
// it fell to a random spot nearby.
class GiftEntity : public TouchEntity {
public:
    static constexpr int LogicType = 40;
    // At most this far from where it fell, on the ground it fell on.
    static constexpr float DropRadius = 5.0f;

    int get_EntityLogicType() const override { return LogicType; }
    void OnTriggerEnter() override;
    void PlayDropEffect();

protected:
    void OnBuildEnd() override { PlayDropEffect(); }
};

}  // namespace zt
