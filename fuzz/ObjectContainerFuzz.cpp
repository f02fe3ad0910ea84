// An object container as an update delivers it: indexed, then every object
// decoded by name. A container that does not read registers nothing.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "config/RecordBases.h"
#include "config/XmlDatabase.h"
#include "fuzz/FuzzInput.h"

ZT_FUZZ_TARGET(ObjectContainerFuzz) {
    constexpr std::size_t MaxLookups = 64;
    auto& db = *zt::XmlDatabase::get_Instance();
    db.Reset();
    std::optional<std::string> group;
    try {
        group = db.AddToDatabaseFromStream(
            std::make_unique<zt::MemoryConfigStream>(std::vector<std::uint8_t>(input.begin(), input.end())));
    } catch (const std::exception&) {
        std::vector<std::string> none;
        db.GetAllXmls(&none);
        ZT_FUZZ_CHECK(none.empty());
        return;
    }
    if (!group) return;
    ZT_FUZZ_CHECK(db.FindGroup(*group) != nullptr);

    std::vector<std::string> names;
    db.GetAllXmls(&names);
    for (std::size_t i = 0; i < names.size() && i < MaxLookups; ++i) {
        try {
            (void)db.Get(names[i], zt::ConfRecord::StaticClass());
            (void)db.Get(names[i], zt::PBEntityXml::StaticClass());
        } catch (const std::exception&) {
        }
    }
    (void)db.Get("\x01 no such object", zt::ConfRecord::StaticClass());
    (void)db.RemoveFromDatabase(*group);
}
