#pragma once

#include "core/BaseEntityExt.h"
#include "platform/engine/Object.h"

namespace zt {

class ProjectorShadow;

// A character's blob shadow: the ProjectorShadow on its model, moved with the
// entity each update. Disposing forgets it; the component stays on the
// pooled model, no longer updated, so its quad is no longer drawn.
class ShadowExt : public BaseEntityExt {
public:
    using BaseEntityExt::BaseEntityExt;
    // Nothing while the entity shows no model.
    void Init();
    void OnUpdate();
    void Dispose();

    ProjectorShadow* get_projector() const;

private:
    engine::Ref<ProjectorShadow> projector;
};

}  // namespace zt
