#pragma once

namespace zt {

// Runtime switch of the cutscene kit: its tracks use their own declared lists
// of allowed items instead of scanning every loaded type.
class DirectorRuntimeHelper {
public:
    static void SetUseRuntimeLists(bool value) { useRuntimeLists_ = value; }
    static bool useRuntimeLists() { return useRuntimeLists_; }

private:
    inline static bool useRuntimeLists_ = false;
};

}  // namespace zt
