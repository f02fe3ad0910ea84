// An object container as an update delivers it: indexed, then every object
// decoded by name. A container that does not read registers nothing.
#include <string>
#include <vector>

#include "config/DatabaseStreamReader.h"
#include "config/RecordBases.h"
#include "config/XmlDatabase.h"
#include "fuzz/ContainerFuzz.h"

ZT_FUZZ_TARGET(ObjectContainerFuzz) {
    constexpr std::size_t MaxLookups = 64;
    auto& db = *zt::XmlDatabase::get_Instance();
    std::vector<std::string> names;
    const auto group = zt::fuzz::AddContainer(db, input, names, &zt::XmlDatabase::GetAllXmls);
    if (!group) return;

    for (std::size_t i = 0; i < names.size() && i < MaxLookups; ++i) {
        try {
            (void)db.Get(names[i], zt::ConfRecord::StaticClass());
            (void)db.Get(names[i], zt::PBEntityXml::StaticClass());
        } catch (const std::exception&) {
        }
    }
    // The input may list an object of this very name, and a listed object that
    // does not decode reports its error to the caller: a format error, or a
    // stored type index beyond the group's types.
    try {
        (void)db.Get("\x01 no such object", zt::ConfRecord::StaticClass());
    } catch (const runtime::Exception&) {
    }
    (void)db.RemoveFromDatabase(*group);
}
