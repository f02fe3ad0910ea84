/*
 * Turns plain spec structs into protobuf data for tianming tests: a configuration object for the
 * item fixture, and the server's star states, attributes and init body. The two sides are built
 * independently, so star ids and branch types agree only when the caller passes the same numbers
 * to both.
 */
#include "testing/TianMingFixture.h"

#include "config/records/tian_ming.pb.h"
#include "features/growth/tianming/ConfTianMingEx.h"
#include "protocol/messages/player_data.pb.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

void AddTianMingConfig(ItemFixtureBuilder& items, const std::vector<TianMingBranchSpec>& branches) {
    cfg::ConfTianMing record;
    cfg::ConfTianMingSchedule* schedule = record.mutable_tianming_schedule();
    for (const TianMingBranchSpec& b : branches) {
        cfg::ConfTianMingBranch* branch = schedule->add_tianming_branch();
        branch->set_type(b.type);
        branch->set_sprite_name(b.sprite);
        for (const TianMingStarSpec& s : b.stars) {
            cfg::ConfTianMingStar* star = branch->add_star();
            star->set_id(s.id);
            star->set_activate_consume(s.activate);
            star->set_inactivate_consume(s.inactivate);
            star->set_rent_consume(s.rent);
            star->set_skill_id(s.skillId);
            star->set_pre_star(s.pre);
            star->set_latter_star(s.latter);
            // Icon names derive from the id, so a test can predict them: star 7 gets star7_off,
            // star7_on, star7_rent and star7_skill.
            const std::string icon = "star" + std::to_string(s.id);
            star->set_in_active_icon(icon + "_off");
            star->set_active_icon(icon + "_on");
            star->set_rent_icon(icon + "_rent");
            star->set_dialog_icon(icon + "_skill");
            for (const auto& [type, value] : s.properties) {
                cfg::ConfBasicProperty* property = star->add_properties();
                property->set_property_type(type);
                property->set_property_value(value);
            }
        }
    }
    // All branches go into one object, added once after the loops. Its bytes are the entity name
    // as field 1, followed directly by the serialized record.
    items.Object(ConfTianMingEx::EntityName, "ConfTianMing",
                 RowMessage().String(1, ConfTianMingEx::EntityName).bytes() + record.SerializeAsString());
}

pb::PBTianmingStar MakeTianMingStar(const TianMingStateSpec& spec) {
    pb::PBTianmingStar star;
    star.set_star_id(spec.id);
    // The spec holds a plain integer; the cast itself checks no range, so the caller must pass a
    // number the enum has.
    star.set_star_state(static_cast<pb::ETianmingState>(spec.state));
    star.set_rent_end_time(spec.rentEnd);
    return star;
}

// Without attrs the message carries the power alone, which is the form TianMingInitBody uses.
pb::PBTianmingAttr MakeTianMingAttr(std::int32_t power, const std::vector<std::pair<std::int32_t, std::int32_t>>& attrs) {
    pb::PBTianmingAttr attr;
    attr.set_power(power);
    for (const auto& [type, value] : attrs) {
        pb::PBBasicProperty* property = attr.add_attr_list();
        property->set_property_type(static_cast<pb::EPropertyType>(type));
        property->set_property_value(value);
    }
    return attr;
}

std::string TianMingInitBody(const std::vector<std::pair<std::int32_t, std::vector<TianMingStateSpec>>>& branches,
                             std::int32_t power) {
    pb::PBMsgS2CTianmingInit message;
    // Counts branches, not stars: two branches of five stars each give 2. Entries that repeat a
    // type are kept apart and counted separately.
    message.set_tianming_count(static_cast<std::int32_t>(branches.size()));
    for (const auto& [type, stars] : branches) {
        pb::PBTianmingBranch* branch = message.add_tianming_branch();
        branch->set_tianming_type(static_cast<pb::ETianMingType>(type));
        for (const TianMingStateSpec& s : stars) *branch->add_stars() = MakeTianMingStar(s);
    }
    *message.mutable_tianming_attr() = MakeTianMingAttr(power);
    return message.SerializeAsString();
}

}  // namespace zt::testing
