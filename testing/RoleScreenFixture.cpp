/*
 * Collects what the role screens read from configuration and writes it as protobuf rows. Random
 * names and the creation scene go into the held config builder at once, while templates, idle play
 * and born fashions wait in members until Install joins them into a single list object. The row
 * functions turn one spec each into a message, and their field numbers must match the schema of
 * the object they end up in.
 */
#include "testing/RoleScreenFixture.h"

#include "world/entities/PlayerInfoManager.h"

namespace zt::testing {

namespace {
std::vector<float> Floats(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
}  // namespace

RoleScreenFixture& RoleScreenFixture::Template(RoleTemplateSpec spec) {
    templates_.push_back(std::move(spec));
    return *this;
}

RoleScreenFixture& RoleScreenFixture::IdlePlay(IdlePlaySpec spec) {
    // A later call replaces the earlier one, unlike templates and born fashions, which add up.
    idle_ = std::move(spec);
    return *this;
}

RoleScreenFixture& RoleScreenFixture::RandomNames(std::string entityName, std::vector<std::string> first,
                                                  std::vector<std::string> last) {
    config_.Object(std::move(entityName), "ConfRandomName", RandomNameRow(first, last));
    return *this;
}

RoleScreenFixture& RoleScreenFixture::CreationScene(std::string entityName, CreationSceneSpec spec) {
    config_.Object(std::move(entityName), "ConfRuntime.PBCreatePlayerConfig", CreationSceneRow(spec));
    return *this;
}

RoleScreenFixture& RoleScreenFixture::BornFashion(int position, int id) {
    born_.emplace_back(position, id);
    return *this;
}

RowMessage RoleScreenFixture::CreateClientInfoRow(const RolePlacement& placement) {
    RowMessage row;
    row.PackedFloats(1, Floats(placement.pos)).PackedFloats(2, Floats(placement.euler));
    row.PackedFloats(3, Floats(placement.scale));
    // An empty animation or an audio of 0 is left out of the row, so a reader finds the field
    // absent and not set to a blank value.
    if (!placement.animation.empty()) row.String(4, placement.animation);
    if (placement.audio != 0) row.Int32(5, placement.audio);
    return row;
}

RowMessage RoleScreenFixture::TempleteRow(const RoleTemplateSpec& spec) {
    RowMessage row;
    row.Varint(1, static_cast<std::uint64_t>(spec.occupation)).Bool(6, spec.weaponElement);
    RowMessage client;
    client.String(7, spec.title).String(8, spec.content).Int32(9, spec.difficulty);
    row.Message(10, client);
    // Each gender becomes another field 11 entry, in the order given; field 51 is written only for
    // a gender that has a placement.
    for (const RoleGenderSpec& gender : spec.genders) {
        RowMessage g;
        g.Varint(1, static_cast<std::uint64_t>(gender.gender)).Int32(2, gender.face).String(11, gender.bone);
        if (gender.create) g.Message(51, CreateClientInfoRow(*gender.create));
        row.Message(11, g);
    }
    return row;
}

RowMessage RoleScreenFixture::IdlePlayRow(const IdlePlaySpec& spec) {
    RowMessage row;
    row.Float(1, spec.minInterval).Float(2, spec.maxInterval).String(3, spec.animation);
    return row;
}

RowMessage RoleScreenFixture::RandomNameRow(const std::vector<std::string>& first,
                                            const std::vector<std::string>& last) {
    RowMessage firstNames, lastNames;
    // Repeating field 1 makes a list: two names give two entries in the same message, in order.
    for (const std::string& name : first) firstNames.String(1, name);
    for (const std::string& name : last) lastNames.String(1, name);
    RowMessage row;
    row.Message(11, firstNames).Message(12, lastNames);
    return row;
}

RowMessage RoleScreenFixture::CreationSceneRow(const CreationSceneSpec& spec) {
    RowMessage selected, other;
    selected.PackedFloats(1, Floats(spec.selectedPos)).PackedFloats(2, Floats(spec.selectedEuler));
    selected.String(3, spec.selectedAnim);
    other.PackedFloats(1, Floats(spec.otherPos)).PackedFloats(2, Floats(spec.otherEuler)).String(3, spec.otherAnim);
    RowMessage row;
    row.Message(11, selected).Message(12, other);
    // One field 13 message per pair: two occupations with clips give two entries, and no pairs
    // leave the field out.
    for (const auto& [occupation, clip] : spec.cameraAnims)
        row.Message(13, RowMessage().Varint(1, static_cast<std::uint64_t>(occupation)).String(2, clip));
    row.Int32(14, spec.paintingCreature).Int32(15, spec.cameraCreature);
    row.Message(16, RowMessage().PackedFloats(1, Floats(spec.flyOutLocalPos)).Float(2, spec.fullDisappearTime));
    return row;
}

void RoleScreenFixture::Install() const {
    RowMessage list;
    for (const RoleTemplateSpec& spec : templates_) list.Message(11, TempleteRow(spec));
    // Without born fashions field 12 is absent, not an empty message; idle play in field 13 is
    // treated the same way.
    if (!born_.empty()) {
        RowMessage fashions;
        for (auto [position, id] : born_) fashions.Message(1, RowMessage().Int32(1, position).Int32(2, id));
        list.Message(12, fashions);
    }
    if (idle_) list.Message(13, IdlePlayRow(*idle_));
    // The list is added to a copy because Install is const: the held builder keeps only the names
    // and scenes, and a later Install builds the list afresh from the members.
    CompanionConfigBuilder config = config_;
    config.Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list);
    config.Install();
}

}  // namespace zt::testing
