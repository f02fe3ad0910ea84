#pragma once

#include <string>
#include <vector>

#include "core/SingletonBase.h"

namespace zt {

// The sheet database: row ids and keys of each sheet of the open group file.
class SheetDatabase : public SingletonBase<SheetDatabase> {
public:
    std::vector<int> GetSheetItemIds(const std::string& sheetName) const { return {}; }
    std::vector<std::string> GetSheetItemKeys(const std::string& sheetName) const { return {}; }
};

}  // namespace zt
