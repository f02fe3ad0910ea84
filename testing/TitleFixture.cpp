/*
 * Writes title configuration for tests: one object listing title ids by type, and one sheet row
 * per title. AddGeneratedTitles makes specs by number and passes them to AddTitles, which does all
 * the writing, so handwritten and generated titles have the same form. Nothing checks that a
 * listed id has a row.
 */
#include "testing/TitleFixture.h"

#include "config/records/title.pb.h"
#include "features/fashion/TitleInfo.h"
#include "features/fashion/TitleManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/ItemWindowFixture.h"

namespace zt::testing {

std::string TitleListsBytes(const std::vector<TitleTypeSpec>& types) {
    cfg::ConfTitleLists lists;
    for (const TitleTypeSpec& type : types) {
        cfg::ConfTitleNameItem* item = lists.add_titleitem();
        item->set_title_type(type.type);
        item->set_name(type.name);
        for (std::int32_t title : type.titles) item->add_special_title_node()->set_title_id(title);
    }
    return RowMessage().String(1, TitleManager::TitleListsName).bytes() + lists.SerializeAsString();
}

void AddTitles(ItemFixtureBuilder& items, const std::vector<TitleTypeSpec>& types,
               const std::vector<TitleRowSpec>& rows) {
    ItemWindowFixture::ItemClasses(items);
    items.Object(TitleManager::TitleListsName, "ConfTitleLists", TitleListsBytes(types));
    for (const TitleRowSpec& spec : rows) {
        cfg::ConfTitle row;
        row.set_own_max_time(spec.ownMaxTime);
        // Empty texts and lists leave their fields unset, while the numeric fields are set even
        // when they are 0.
        if (!spec.quality.empty()) row.set_quality(spec.quality);
        if (!spec.nodes.empty()) {
            cfg::ConfChildTitleItem* item = row.mutable_title_item();
            for (const auto& [nodeId, name] : spec.nodes) {
                cfg::ConfChildTitleNode* node = item->add_title_node();
                node->set_title_node_id(nodeId);
                node->set_name(name);
                // Lets a node point at another title: with id 1000 and nodesTitleId 1005 the node
                // names 1005, and with 0 it names 1000.
                node->set_conftitle_id(spec.nodesTitleId != 0 ? spec.nodesTitleId : spec.id);
            }
        }
        if (!spec.attributes.empty()) {
            cfg::ConfChildAttrItem* attrs = row.mutable_attr_item();
            for (const auto& [key, value] : spec.attributes) {
                cfg::ConfChildAttrNode* attr = attrs->add_attr_node();
                attr->set_property_key(key);
                attr->set_value(value);
            }
        }
        if (!spec.depict.empty()) row.set_depict(spec.depict);
        if (!spec.obtain.empty()) row.set_obtain(spec.obtain);
        row.set_effect_id(spec.effectId);
        row.set_name_type(spec.nameType);
        if (!spec.icon.empty()) row.set_icon(spec.icon);
        // The id is written as field 1 ahead of the serialized row, and is also passed separately
        // as the sheet row's key.
        items.SheetRow(spec.id, "ConfTitle", RowMessage().Int32(1, spec.id).bytes() + row.SerializeAsString(),
                       TitleInfo::SheetName);
    }
}

void AddGeneratedTitles(ItemFixtureBuilder& items, int titles, int types, int nodesPerTitle) {
    std::vector<TitleTypeSpec> typeSpecs;
    for (int t = 1; t <= types; ++t) typeSpecs.push_back({.type = t, .name = "type" + std::to_string(t)});
    std::vector<TitleRowSpec> rows;
    for (int i = 0; i < titles; ++i) {
        // Title 2's node 1 gets id 100021 and the name "title2.1". Ids advance by ten per title,
        // so nodesPerTitle must not exceed 10 if node ids are to stay unique.
        TitleRowSpec row{.id = 1000 + i, .quality = "ITEM_COLOR_BLUE"};
        for (int n = 0; n < nodesPerTitle; ++n)
            row.nodes.emplace_back(100000 + 10 * i + n, "title" + std::to_string(i) + "." + std::to_string(n));
        rows.push_back(std::move(row));
        // Each type lists the titles in ascending id order. With zero types the rows are still
        // added, but no list names them.
        for (TitleTypeSpec& type : typeSpecs) type.titles.push_back(1000 + i);
    }
    AddTitles(items, typeSpecs, rows);
}

}  // namespace zt::testing
