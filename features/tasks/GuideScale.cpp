/*
 * Blends an object's local scale between two values at every tween step and can have the table
 * above laid out again.
 */
#include "features/tasks/GuideScale.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITable.h"

namespace zt {

engine::Vector3 GuideScale::value() const { return transform()->localScale(); }

void GuideScale::set_value(const engine::Vector3& scale) { transform()->SetLocalScale(scale); }

void GuideScale::OnUpdate(float factor, bool) {
    set_value(from * (1.0f - factor) + to * factor);
    if (!updateTable) return;
    // The parent search runs once; with no table found, updateTable goes off and later steps end
    // early.
    if (!tableLooked_) {
        tableLooked_ = true;
        table_ = gameObject()->GetComponentInParent<UITable>();
    }
    if (table_)
        table_->repositionNow = true;
    else
        updateTable = false;
}

}  // namespace zt
