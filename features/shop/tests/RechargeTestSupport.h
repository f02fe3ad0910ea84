/*
 * Turns short item specs into the nested protobuf messages of a list answer: MakeItem fills one
 * item, Kind wraps items into a single charge list, and Answer joins kinds under a return code.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/messages/charge_activity.pb.h"
#include "protocol/records/recharge.pb.h"

// Recharge award items and list answers as the server sends them.
namespace zt::shoptest {

// The defaults describe an unclaimed item, taken 0 of 1 times.
struct ItemSpec {
    std::int32_t id = 0;
    std::int32_t current = 0;
    std::int32_t target = 0;
    std::int32_t got = 0;
    std::int32_t can = 1;
    // False leaves the check list unset, which is not the same as progress of 0 with target 0.
    bool progress = true;
    // Awards: (template, count).
    std::vector<std::pair<std::int32_t, std::int32_t>> awards{};
};

inline pb::PBChargeActiveInfo MakeItem(const ItemSpec& spec) {
    pb::PBChargeActiveInfo item;
    item.set_active_id(spec.id);
    item.set_get_awards_times(spec.got);
    item.set_can_get_awards_times(spec.can);
    if (spec.progress) {
        pb::PBCondCheck* check = item.mutable_cond_check_list()->add_cond_check();
        check->set_check_value(spec.current);
        check->mutable_cond()->set_value(spec.target);
    }
    for (const auto& [tpl, count] : spec.awards) {
        // The award message is created with the first award, so an item without awards has none.
        pb::PBPropsInfo* award = item.mutable_award_props()->add_props_list();
        award->set_tpl_id(tpl);
        award->set_item_num(count);
    }
    return item;
}

inline pb::PBChargeActive Kind(std::int32_t kind, const std::vector<ItemSpec>& items) {
    pb::PBChargeActive active;
    active.set_charge_active_type(kind);
    // Added even when there are no items, so a kind can be present and empty.
    pb::PBChargeActiveList* list = active.add_charge();
    for (const ItemSpec& spec : items) *list->add_item() = MakeItem(spec);
    return active;
}

inline pb::PBMsgChargeActiveResponse Answer(const std::vector<pb::PBChargeActive>& kinds, std::int32_t code = 0) {
    pb::PBMsgChargeActiveResponse answer;
    for (const auto& kind : kinds) *answer.add_charge_active() = kind;
    answer.set_return_code(code);
    return answer;
}

}  // namespace zt::shoptest
