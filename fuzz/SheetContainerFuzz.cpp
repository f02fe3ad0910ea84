// A sheet container as an update delivers it: indexed, then every sheet
// looked up by each of its ids and keys. A container that does not read
// registers nothing; a row that does not read fails only its own look-up.
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "config/SheetDatabase.h"
#include "fuzz/ContainerFuzz.h"

ZT_FUZZ_TARGET(SheetContainerFuzz) {
    constexpr std::size_t MaxLookups = 64;
    auto& db = *zt::SheetDatabase::get_Instance();
    std::vector<std::string> sheets;
    const auto group = zt::fuzz::AddContainer(db, input, sheets, &zt::SheetDatabase::GetAllSheets);
    if (!group) return;

    const auto& anyRecord = zt::ConfRecord::StaticClass();
    auto lookUp = [&](const std::string& sheet, const auto& idOrKey) {
        try {
            (void)db.GetSheetItems(sheet, idOrKey, anyRecord);
        } catch (const std::exception&) {
        }
    };
    for (const std::string& sheet : sheets) {
        ZT_FUZZ_CHECK(db.FindSheet(sheet) != nullptr);
        const auto ids = db.GetSheetItemIds(sheet);
        for (std::size_t i = 0; i < ids.size() && i < MaxLookups; ++i) lookUp(sheet, ids[i]);
        const auto keys = db.GetSheetItemKeys(sheet);
        for (std::size_t i = 0; i < keys.size() && i < MaxLookups; ++i) lookUp(sheet, keys[i]);
        // Absent ids and keys find nothing.
        lookUp(sheet, std::int32_t{-2147483647 - 1});
        lookUp(sheet, std::string("\xff\xff"));
    }
    (void)db.RemoveFromDatabase(*group);
}
