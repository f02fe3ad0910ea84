/*
 * Hides and shows a transform through its local scale, with the saved scale and its flag held by
 * the caller.
 */
#include "platform/widgets/UIWidgetContainer.h"

#include "platform/engine/Transform.h"

namespace zt {

void SetActiveByScale(engine::Transform* t, bool show, bool& scaleSaved, engine::Vector3& savedScale) {
    if (!t) return;
    // Saving once keeps the zero of an earlier hide from being taken for the scale to restore.
    if (!scaleSaved) {
        savedScale = t->localScale();
        scaleSaved = true;
    }
    if (show) {
        if (t->localScale() != savedScale) t->SetLocalScale(savedScale);
    } else if (t->localScale() != engine::Vector3::zero()) {
        t->SetLocalScale(engine::Vector3::zero());
    }
}

}  // namespace zt
