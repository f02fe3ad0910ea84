// A sheet container as an update delivers it: indexed, then every sheet
// looked up by each of its ids and keys. A container that does not read
// registers nothing; a row that does not read fails only its own look-up.
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "config/RecordBases.h"
#include "config/SheetDatabase.h"
#include "fuzz/FuzzInput.h"

ZT_FUZZ_TARGET(SheetContainerFuzz) {
    constexpr std::size_t MaxLookups = 64;
    auto& db = *zt::SheetDatabase::get_Instance();
    db.Reset();
    std::optional<std::string> group;
    try {
        group = db.AddToDatabaseFromStream(
            std::make_unique<zt::MemoryConfigStream>(std::vector<std::uint8_t>(input.begin(), input.end())));
    } catch (const std::exception&) {
        std::vector<std::string> none;
        db.GetAllSheets(&none);
        ZT_FUZZ_CHECK(none.empty());
        return;
    }
    if (!group) return;
    ZT_FUZZ_CHECK(db.FindGroup(*group) != nullptr);

    std::vector<std::string> sheets;
    db.GetAllSheets(&sheets);
    const auto& anyRecord = zt::ConfRecord::StaticClass();
    for (const std::string& sheet : sheets) {
        ZT_FUZZ_CHECK(db.FindSheet(sheet) != nullptr);
        const auto ids = db.GetSheetItemIds(sheet);
        for (std::size_t i = 0; i < ids.size() && i < MaxLookups; ++i) {
            try {
                (void)db.GetSheetItems(sheet, ids[i], anyRecord);
            } catch (const std::exception&) {
            }
        }
        const auto keys = db.GetSheetItemKeys(sheet);
        for (std::size_t i = 0; i < keys.size() && i < MaxLookups; ++i) {
            try {
                (void)db.GetSheetItems(sheet, keys[i], anyRecord);
            } catch (const std::exception&) {
            }
        }
        // Absent ids and keys find nothing.
        try {
            (void)db.GetSheetItems(sheet, std::int32_t{-2147483647 - 1}, anyRecord);
            (void)db.GetSheetItems(sheet, std::string("\xff\xff"), anyRecord);
        } catch (const std::exception&) {
        }
    }
    (void)db.RemoveFromDatabase(*group);
}
