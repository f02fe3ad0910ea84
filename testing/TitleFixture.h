#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt::testing {

class ItemFixtureBuilder;

// A title row: its nodes (node id, name), quality member name, lifetime in
// seconds (0 permanent), attributes (key, value text) and its look.
struct TitleRowSpec {
    std::int32_t id = 0;
    std::vector<std::pair<std::int32_t, std::string>> nodes{};
    std::string quality{};
    std::int32_t ownMaxTime = 0;
    std::vector<std::pair<std::string, std::string>> attributes{};
    std::string depict{}, obtain{};
    std::int32_t effectId = 0;
    std::int32_t nameType = 0;
    std::string icon{};
    // The title its nodes name, when not its own id.
    std::int32_t nodesTitleId = 0;
};

// One title type of the title lists and the title ids it lists, in order.
struct TitleTypeSpec {
    std::int32_t type = 0;
    std::string name{};
    std::vector<std::int32_t> titles{};
};

// The title lists object's bytes, for a configuration written by hand.
std::string TitleListsBytes(const std::vector<TitleTypeSpec>& types);

// Adds the title lists object and the title rows (in the title sheet) to an
// item configuration, with the item classes that colour them.
void AddTitles(ItemFixtureBuilder& items, const std::vector<TitleTypeSpec>& types,
               const std::vector<TitleRowSpec>& rows);

// `titles` titles of `nodesPerTitle` nodes each (title i is 1000 + i, its
// nodes 100000 + 10 i + n), every one listed under each of `types` types.
void AddGeneratedTitles(ItemFixtureBuilder& items, int titles, int types, int nodesPerTitle);

}  // namespace zt::testing
