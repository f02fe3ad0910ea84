#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "fuzz/FuzzTarget.h"

namespace zt::fuzz {

// Registers the input as a container of the database (sheet or object
// database) and hands back the names it lists. A container that does not
// read must leave nothing registered.
template <class Database>
std::optional<std::string> AddContainer(Database& database, Input input, std::vector<std::string>& names,
                                        void (Database::*list)(std::vector<std::string>*) const) {
    database.Reset();
    std::optional<std::string> group;
    try {
        group = database.AddToDatabaseFromStream(
            std::make_unique<MemoryConfigStream>(std::vector<std::uint8_t>(input.begin(), input.end())));
    } catch (const std::exception&) {
        (database.*list)(&names);
        ZT_FUZZ_CHECK(names.empty());
        return std::nullopt;
    }
    if (!group) return std::nullopt;
    ZT_FUZZ_CHECK(database.FindGroup(*group) != nullptr);
    (database.*list)(&names);
    return group;
}

}  // namespace zt::fuzz
