/*
 * Lays one configured attribute group out as cells in two columns and fills them with an entity's
 * values. Init clones one cell per entry from infoPrefab, and Flush then writes names, values and
 * tips into the cells by index, so both need the same entries in the same order. Pair entries
 * shift the cells after them, and extraCells carries that shift from Init to GetHeight. Cells
 * borrow a tip object from outside the grid, so they have to be removed through DelAttribute,
 * which hands the tip back before the cell is destroyed.
 */
#include "features/growth/attributes/CAttributeGrid.h"

#include <cmath>
#include <string_view>

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/engine/Transform.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

// Only the cell template and the row height are registered; the columns come from Bind and the
// cells from Init.
ZT_SCRIPT(CAttributeGrid, engine::MonoBehaviour) {
    t.Field("infoPrefab", &CAttributeGrid::infoPrefab);
    t.Field("rowHeight", &CAttributeGrid::rowHeight);
}

namespace {
bool IsPair(const std::string& key) { return key.find(CAttributeGrid::PairMarker) != std::string::npos; }

// Splits at each marker: "A|B" gives "A" and "B", and a key without a marker gives itself as the
// one part. At the last part bar is npos, so the count runs past the end and substr cuts it to
// what is left.
std::vector<std::string> Alternatives(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = key.find(CAttributeGrid::PairMarker, start);
        parts.push_back(key.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

std::string DisplayName(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(PackPredefine::PropertyTexts, key);
}
}  // namespace

// Fills only the columns that are still unset, so columns assigned beforehand stay and repeated
// calls change nothing.
void CAttributeGrid::Bind() {
    engine::GameObject* root = gameObject();
    if (!leftColumn) leftColumn = ObjectCommon::GetChild(root, LeftPath);
    if (!rightColumn) rightColumn = ObjectCommon::GetChild(root, RightPath);
}

// Does nothing while the grid still holds cells, so new entries need a Clear first. The template
// must be set beforehand, as no cell can be made without it.
void CAttributeGrid::Init(const std::vector<ConfPackPropInfo>* entries) {
    if (!entries || !AttributeInfoList.empty() || !infoPrefab) return;
    Bind();
    Clear();
    extraCells = 0;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const int index = static_cast<int>(i);
        const bool pair = IsPair((*entries)[i].prop_id());
        // A cell's position is its index plus the positions given up so far. For a pair followed
        // by two singles, the pair takes position 0 and raises extraCells to 1, so the singles
        // land on 2 and 3, the left and right cells of the second row.
        const bool odd = (index + extraCells) % 2 != 0;
        if (odd && pair) ++extraCells;
        // The parity was taken before the increment above, but a pair goes left whatever it says;
        // only a single on an odd position goes right.
        AddAttribute(index + extraCells, odd && !pair ? rightColumn.get() : leftColumn.get());
        if (pair && !odd) ++extraCells;
    }
}

void CAttributeGrid::Flush(const ConfPackPropAttribute* group, const PlayerEntity* entity) {
    // The counts differ when AddAttribute could not make a cell, for example with a column
    // missing. Writing by index would then put values under the wrong names, so the whole grid is
    // left as it is.
    if (!group || !entity || group->prop_parts().size() != AttributeInfoList.size()) return;
    for (std::size_t i = 0; i < AttributeInfoList.size(); ++i) {
        CAttributeInfo* cell = AttributeInfoList[i].get();
        const ConfPackPropInfo& entry = group->prop_parts()[i];
        if (!cell || entry.prop_id().empty()) continue;
        std::string name = entry.prop_id();
        std::string value, tips;
        if (IsPair(name)) {
            const std::vector<std::string> alternatives = Alternatives(name);
            const int attackType = entity->get_AttackType();
            if (name.find(AttackMarker) != std::string::npos && attackType >= 0 &&
                static_cast<std::size_t>(attackType) < alternatives.size()) {
                // For "A_ATTACK|B_ATTACK" and attack type 1 this picks "B_ATTACK", takes the tip
                // from value1 and reads the two properties named "B_ATTACK" plus each postfix.
                // Name is a copy because GetVal overwrites it with the display text, while chosen
                // must stay the raw id.
                const std::string& chosen = alternatives[static_cast<std::size_t>(attackType)];
                name = chosen;
                tips = attackType == 0 ? entry.value() : entry.value1();
                value = GetVal(entity, chosen + entry.postfix0(), chosen + entry.postfix1(), name);
            }
        } else {
            tips = entry.value();
            value = GetVal(entity, name);
        }
        cell->Show(true, name, value, tips);
    }
}

void CAttributeGrid::Clear() {
    DelAllAttributes();
    AttributeInfoList.clear();
}

void CAttributeGrid::AddAttribute(int position, engine::GameObject* parent) {
    if (!parent || !infoPrefab) return;
    CAttributeInfo* cell = ObjectCommon::Instantiate(infoPrefab.get(), parent);
    if (!cell) return;
    cell->Bind();
    cell->ShareTipsOf(*infoPrefab);
    // The column gives the horizontal place, so only the row is set here. Position 5 with a row
    // height of 33 lies in row 2, at y = -66.
    cell->transform()->SetLocalPosition(engine::Vector3(0, -static_cast<float>(position / 2) * rowHeight, 0));
    AttributeInfoList.emplace_back(cell);
}

// Removes the last cell. The entry is popped before the null check, so the loop in
// DelAllAttributes ends even when a cell is already gone.
void CAttributeGrid::DelAttribute() {
    if (AttributeInfoList.empty()) return;
    CAttributeInfo* cell = AttributeInfoList.back().get();
    AttributeInfoList.pop_back();
    if (!cell) return;
    engine::Transform* home = transform()->parent();
    // Climbs to the grid's third ancestor, or to null in a shallower tree. The tip is moved there
    // before the cell is destroyed, since it would go with the cell if it were still parented
    // inside it.
    for (int up = 0; home && up < 2; ++up) home = home->parent();
    cell->DestroyInfo(home);
    engine::Object::Destroy(cell->gameObject());
}

void CAttributeGrid::DelAllAttributes() {
    while (!AttributeInfoList.empty()) DelAttribute();
}

float CAttributeGrid::GetHeight() const {
    const double cells = static_cast<double>(AttributeInfoList.size() + static_cast<std::size_t>(extraCells));
    // Three cells give floor(2.5) = 2 rows, or 66 units at a row height of 33; four give
    // floor(3.0) = 3 rows, or 99 units.
    const double rows = std::floor((cells + 1) * 0.5 + 0.5);
    return static_cast<float>(rows) * rowHeight;
}

std::string CAttributeGrid::GetVal(const PlayerEntity* entity, std::string& key) {
    if (!entity) return {};
    std::string text;
    // A text supplied by PackPredefine is returned as it is. Otherwise the integer property is
    // read first and the key replaced afterwards, because the lookup needs the raw id.
    if (PackPredefine::GetAttributeStr(key, text, entity)) return text;
    const int value = entity->get_Attributes()->get_PropertyMgr()->GetPropertyValue(std::string_view(key));
    key = DisplayName(key);
    return std::to_string(value);
}

std::string CAttributeGrid::GetVal(const PlayerEntity* entity, const std::string& first, const std::string& second,
                                   std::string& key) {
    if (!entity) return {};
    // The key may be replaced before the reads here, as the property ids come in as separate
    // strings. Values 12 and 30 give "12-30".
    key = DisplayName(key);
    const PropertyManager* properties = entity->get_Attributes()->get_PropertyMgr();
    return runtime::Format(PairValueFormat, properties->GetPropertyValue(std::string_view(first)),
                           properties->GetPropertyValue(std::string_view(second)));
}

}  // namespace zt
