#pragma once

#include <string>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

struct ConfSheetInfo {
    std::string type_name;
};

// The list of sheet record types that the start-up warm-up compiles.
class ConfAllSheetProto : public PBEntityXml {
public:
    std::vector<ConfSheetInfo> all_sheets;
};

}  // namespace zt
