/*
 * Turns plain specs into the star-sign configuration objects, the conflict table and the static
 * texts, and makes single comment and fate messages for tests. The three Add functions work alike:
 * fill a protobuf record in the order of the spec, then add it to the item fixture under a name
 * that is also written into the object's bytes. The two Make functions touch no shared state and
 * just return a message.
 */
#include "testing/StarSignFixture.h"

#include "config/records/constellation_config.pb.h"
#include "config/records/open_function_config.pb.h"
#include "config/records/static_string.pb.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

void AddStarSignConfig(ItemFixtureBuilder& items, const StarSignConfigSpec& spec) {
    cfg::ConfConstellationConfig record;
    for (const auto& [id, icon, sprite] : spec.signs) {
        cfg::ConfConstellationItem* item = record.add_constellation();
        item->set_id(id);
        item->set_icon(icon);
        item->set_sprite(sprite);
    }
    for (const auto& [type, consume] : spec.fates) {
        cfg::ConfFateItem* fate = record.add_fate();
        fate->set_type(type);
        fate->set_consume(consume);
    }
    record.set_change_consume(spec.changeConsume);
    record.set_comment_count(spec.commentCount);
    for (const auto& [id, texts] : spec.templates) {
        cfg::ConfComment* group = record.add_comment();
        group->set_id(id);
        // Texts stay grouped under their id; two spec entries with the same id give two groups,
        // not a merged one.
        for (const std::string& t : texts) group->add_content(t);
    }
    record.set_view_count(spec.viewCount);
    for (const RobotCommentSpec& r : spec.robots) {
        // The element is added before any field is looked at, and zero or empty values are left
        // unset. A spec with only 5 upvotes therefore encodes that one field, and an all-default
        // spec encodes an element of no bytes that still takes its place in the list.
        cfg::ConfRobotComment* robot = record.add_robot_comment();
        if (r.roleFace) robot->set_role_face(r.roleFace);
        if (!r.content.empty()) robot->set_content(r.content);
        if (r.upvotes) robot->set_upvotes(r.upvotes);
        if (r.time) robot->set_comment_time(r.time);
    }
    // The name is encoded as field 1 and the record's bytes follow it; joined like this they parse
    // as a single message.
    items.Object(ConstellationManager::ConfigName, "ConfConstellationConfig",
                 RowMessage().String(1, ConstellationManager::ConfigName).bytes() + record.SerializeAsString());
}

void AddXingzuoConflictConfig(ItemFixtureBuilder& items, const std::vector<XingzuoRowSpec>& rows) {
    cfg::ConfXingzuoConflict record;
    // Row numbers come from the position in the vector, starting at 1, so reordering the rows
    // renumbers them.
    int index = 1;
    for (const XingzuoRowSpec& r : rows) {
        cfg::XingzuoConflct* row = record.add_xingzuoconflictdetail();
        row->set_index(index++);
        row->set_name(r.name);
        row->set_time(r.time);
        row->set_shuxing(r.shuxing);
        row->set_des(r.des);
    }
    items.Object(XingzuoModel::ConfigName, "ConfXingzuoConflict",
                 RowMessage().String(1, XingzuoModel::ConfigName).bytes() + record.SerializeAsString());
}

void AddStarSignStrings(ItemFixtureBuilder& items, const std::vector<std::pair<std::string, std::string>>& entries) {
    cfg::ConfStaticString record;
    for (const auto& [key, value] : entries) {
        cfg::ConfStringInfo* entry = record.add_static_str_list();
        entry->set_key(key);
        entry->set_value(value);
    }
    // The group name serves both as the object's name and as its field 1, so the two must match.
    items.Object("StarSign", "ConfStaticString", RowMessage().String(1, "StarSign").bytes() + record.SerializeAsString());
}

// Role id and time derive from the comment id: id 7 gives role 1007 and time 1700000007. Different
// ids thus have different roles, and a higher id is a later comment.
pb::PBStarSignComment MakeStarSignComment(std::int32_t id, std::int32_t upvotes, bool alreadyUpvoted,
                                          std::string content) {
    pb::PBStarSignComment comment;
    comment.set_comment_id(id);
    comment.mutable_role()->set_role_id(1000 + id);
    comment.set_content(std::move(content));
    comment.set_upvotes(upvotes);
    comment.set_comment_time(1700000000 + id);
    comment.set_already_upvote(alreadyUpvoted);
    return comment;
}

pb::PBYunshi MakeYunshi(std::int32_t type, std::int32_t value, std::int32_t event, bool activated) {
    pb::PBYunshi fate;
    fate.set_yunshi_type(type);
    fate.set_yunshi_value(value);
    fate.set_yunshi_event(event);
    fate.set_yunshi_actived(activated);
    return fate;
}

}  // namespace zt::testing
