#pragma once

#include <string>
#include <unordered_map>

#include "config/ConfGMList.h"
#include "core/SingletonBase.h"

namespace zt {

// The GM command tree of the configuration: top-level entries and, kept
// here beside the records (not in them), each entry's parent.
class GMInfoManager : public SingletonBase<GMInfoManager> {
public:
    static constexpr const char* ListName = "GMList";

    // Loads on first use; a missing object is asked for again next time.
    const ConfGMList* confGMList();
    void DisposeGMList(const ConfGMPartInfo* parent, const ConfGMPartInfo* entry);
    int GetCount();
    const ConfGMPartInfo* GetGMPartInfo(int index);
    const ConfGMPartInfo* GetGMPartInfo(int index, const ConfGMPartInfo* parent);
    // The entry one level up; null at the top level.
    const ConfGMPartInfo* ParentOf(const ConfGMPartInfo* entry) const;
    void ShowEXP(bool on);
    void OnShowExpLog(float current, float maximum);

private:
    const ConfGMList* list_ = nullptr;
    std::unordered_map<const ConfGMPartInfo*, const ConfGMPartInfo*> parents_;
};

// Helpers on one entry of the tree.
class ConfGMExtend {
public:
    static bool HasChild(const ConfGMPartInfo* entry);
    static int GetCount(const ConfGMPartInfo* entry);
    static const ConfGMPartInfo* GetGMPartInfo(const ConfGMPartInfo* entry, int index);
    // The command path: empty for a top-level entry, else the parent's path and this command.
    static std::string ToGMString(const ConfGMPartInfo* entry);
};

}  // namespace zt
