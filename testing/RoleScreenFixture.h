#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Where and how a new role of one occupation and sex stands on the creation screen.
struct RolePlacement {
    engine::Vector3 pos;
    engine::Vector3 euler;
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    std::string animation;
    int audio = 0;
};

struct RoleGenderSpec {
    int gender = 1;
    int face = 0;
    std::string bone = "role_bone";
    std::optional<RolePlacement> create = RolePlacement{};
};

struct RoleTemplateSpec {
    int occupation = 1;
    std::vector<RoleGenderSpec> genders;
    bool weaponElement = true;
    std::string title;
    std::string content;
    int difficulty = 0;
};

struct IdlePlaySpec {
    float minInterval = 0.0f;
    float maxInterval = 0.0f;
    std::string animation;
};

// The fly-in placements, camera clips and scroll painting of the creation scene.
struct CreationSceneSpec {
    engine::Vector3 selectedPos, selectedEuler;
    std::string selectedAnim;
    engine::Vector3 otherPos, otherEuler;
    std::string otherAnim;
    std::vector<std::pair<int, std::string>> cameraAnims;  // occupation, clip
    int paintingCreature = 0;
    int cameraCreature = 0;
    float fullDisappearTime = 0.0f;
    engine::Vector3 flyOutLocalPos;
};

// The role screens' configuration: player templates with their creation
// placements, the idle-play settings, random names and the creation scene,
// installed with whatever else the companion builder holds (fashions).
class RoleScreenFixture {
public:
    RoleScreenFixture& Template(RoleTemplateSpec spec);
    RoleScreenFixture& IdlePlay(IdlePlaySpec spec);
    RoleScreenFixture& RandomNames(std::string entityName, std::vector<std::string> first,
                                   std::vector<std::string> last);
    RoleScreenFixture& CreationScene(std::string entityName, CreationSceneSpec spec);
    // Born fashions (position, id) of every template.
    RoleScreenFixture& BornFashion(int position, int id);
    CompanionConfigBuilder& config() { return config_; }

    static RowMessage CreateClientInfoRow(const RolePlacement& placement);
    static RowMessage TempleteRow(const RoleTemplateSpec& spec);
    static RowMessage IdlePlayRow(const IdlePlaySpec& spec);
    static RowMessage RandomNameRow(const std::vector<std::string>& first, const std::vector<std::string>& last);
    static RowMessage CreationSceneRow(const CreationSceneSpec& spec);

    void Install() const;

private:
    std::vector<RoleTemplateSpec> templates_;
    std::optional<IdlePlaySpec> idle_;
    std::vector<std::pair<int, int>> born_;
    CompanionConfigBuilder config_;
};

}  // namespace zt::testing
