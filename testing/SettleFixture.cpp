/*
 * Supplies settlement data for tests: configuration objects written field by field into an item
 * fixture, and ready-made protocol messages. The field numbers are written by hand and have to
 * match the layout that the reader of the configuration expects.
 */
#include "testing/SettleFixture.h"

#include "features/pvp/SettleMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

void SettleConfigBuilder::AddTo(ItemFixtureBuilder& items) const {
    // Without bonus rows no object is added at all, rather than an empty one.
    if (!rows_.empty()) {
        RowMessage config;
        config.String(1, SettleMgr::ExpAddConfigName);
        for (const ExpAddRowSpec& r : rows_)
            config.Message(11, RowMessage().Int32(1, r.index).String(2, r.des).String(3, r.des1).Int32(4, r.weight));
        items.Object(SettleMgr::ExpAddConfigName, "ConfExpAdd", config.bytes());
    }
    // Countdowns(15, 10) writes 15 for a win as field 1 and 10 for a loss as field 2 of the nested
    // message.
    if (countdowns_)
        items.Object("ConfClientSetting", "ConfClientSetting",
                     RowMessage().Message(24, RowMessage().Int32(1, countdowns_->first).Int32(2, countdowns_->second)).bytes());
}

pb::PBDungeonStatics Statics(std::int32_t roleId, std::int32_t exp,
                             const std::vector<std::pair<std::int32_t, std::int32_t>>& items) {
    pb::PBDungeonStatics statics;
    statics.set_role_id(roleId);
    statics.set_exp(exp);
    // Calling mutable_props_list would mark the list as present, so without drops it stays unset.
    if (!items.empty()) {
        pb::PBPropsList* list = statics.mutable_props_list();
        for (const auto& [tpl, num] : items) {
            pb::PBPropsInfo* item = list->add_props_list();
            item->set_tpl_id(tpl);
            item->set_item_num(num);
        }
    }
    return statics;
}

pb::PBAddition Addition(std::int32_t type, std::int32_t value) {
    pb::PBAddition addition;
    addition.set_add_type(static_cast<pb::EExpAddition>(type));
    addition.set_addition(value);
    return addition;
}

}  // namespace zt::testing
