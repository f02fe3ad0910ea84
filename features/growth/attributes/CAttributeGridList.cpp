/*
 * Stacks one attribute grid per non-empty group downwards and draws separator lines between them.
 * Init clones, fills and places the grids while a running offset y grows by each grid's height and
 * the gaps; Flush later rewrites only the texts. Each grid's group index is kept in groupOfGrid_,
 * which has to grow and shrink together with AttributeGridList. Clear takes down grids and lines
 * so that Init can build again.
 */
#include "features/growth/attributes/CAttributeGridList.h"

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CAttributeGridList, engine::MonoBehaviour) {
    t.Field("gridPrefab", &CAttributeGridList::gridPrefab);
    t.Field("linePrefab", &CAttributeGridList::linePrefab);
    t.Field("gap", &CAttributeGridList::gap);
}

// Appends to the lists and starts placing at y = 0, so it expects them to be empty; Clear comes
// before a rebuild.
void CAttributeGridList::Init(const ConfPackPropAttributes* configuration, const PlayerEntity* entity) {
    if (!entity || !gridPrefab || !configuration) return;
    const std::vector<ConfPackPropAttribute>& groups = configuration->prop_attributes();
    float y = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ConfPackPropAttribute& group = groups[i];
        if (group.prop_parts().empty()) continue;
        CAttributeGrid* grid = ObjectCommon::Instantiate(gridPrefab.get(), gameObject());
        if (!grid) continue;
        grid->Bind();
        // The cell template is the prefab's, outside the grid's own tree.
        if (!grid->infoPrefab) grid->infoPrefab = gridPrefab->infoPrefab;
        // Set before Init, which places the cells with this height; GetHeight below multiplies by
        // the same value.
        grid->rowHeight = gridPrefab->rowHeight;
        grid->Init(&group.prop_parts());
        grid->Flush(&group, entity);
        grid->transform()->SetLocalPosition(engine::Vector3(0, -y, 0));
        AttributeGridList.emplace_back(grid);
        groupOfGrid_.push_back(i);
        // Half the gap goes before the line and half after it. With a gap of 33 and a grid 66 high
        // at the top, the line lies at y = -82.5 and the next grid at -99. When no line is made,
        // only the first half is added.
        y += grid->GetHeight() + gap * 0.5f;
        engine::Transform* lineParent = linePrefab ? linePrefab->transform()->parent() : nullptr;
        if (lineParent && i + 1 != groups.size()) {
            // Lines are cloned beside their template, under its parent, and not under this object,
            // so their offsets count from that parent.
            engine::GameObject* line = ObjectCommon::Instantiate(linePrefab.get(), lineParent->gameObject());
            line->transform()->SetLocalPosition(engine::Vector3(0, -y, 0));
            Lines.emplace_back(line);
            y += gap * 0.5f;
        }
    }
}

// Expects the configuration Init was given, with its groups in the same order, because the stored
// indices point into it. An index beyond a shorter configuration is skipped, and a grid whose
// entry count differs ignores the call itself.
void CAttributeGridList::Flush(const ConfPackPropAttributes* configuration, const PlayerEntity* entity) {
    if (!entity || !gridPrefab || !configuration) return;
    const std::vector<ConfPackPropAttribute>& groups = configuration->prop_attributes();
    for (std::size_t k = 0; k < AttributeGridList.size() && k < groupOfGrid_.size(); ++k)
        if (CAttributeGrid* grid = AttributeGridList[k].get(); grid && groupOfGrid_[k] < groups.size())
            grid->Flush(&groups[groupOfGrid_[k]], entity);
}

void CAttributeGridList::Clear() {
    for (engine::Ref<CAttributeGrid>& grid : AttributeGridList) {
        if (!grid) continue;
        // The cells go first, one by one, so that each hands the borrowed tip out of the grid's
        // tree before the grid object is destroyed.
        grid->DelAllAttributes();
        engine::Object::Destroy(grid->gameObject());
        grid = nullptr;
    }
    AttributeGridList.clear();
    groupOfGrid_.clear();
    for (engine::Ref<engine::GameObject>& line : Lines) {
        if (line) engine::Object::Destroy(line.get());
        line = nullptr;
    }
    Lines.clear();
}

}  // namespace zt
