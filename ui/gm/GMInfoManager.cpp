/*
 * Serves the tree of GM commands from the config and turns an entry into its command text. The
 * first successful use of confGMList loads the list, and DisposeGMList then records the parent of
 * every entry by the entry's address. ToGMString follows those parents upward, so it needs the
 * list to have been loaded and an entry that lies in that list, not a copy.
 */
#include "ui/gm/GMInfoManager.h"

#include "config/XmlConfigManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

// A failed look-up is not kept, so the next call tries again.
const ConfGMList* GMInfoManager::confGMList() {
    if (list_) return list_;
    list_ = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfGMList>(ListName);
    if (!list_) return nullptr;
    parents_.clear();
    for (const auto& entry : list_->part_info()) DisposeGMList(nullptr, &entry);
    return list_;
}

void GMInfoManager::DisposeGMList(const ConfGMPartInfo* parent, const ConfGMPartInfo* entry) {
    if (!entry) return;
    parents_[entry] = parent;
    for (const auto& child : entry->part_info()) DisposeGMList(entry, &child);
}

int GMInfoManager::GetCount() {
    const ConfGMList* list = confGMList();
    return list ? static_cast<int>(list->part_info().size()) : 0;
}

const ConfGMPartInfo* GMInfoManager::GetGMPartInfo(int index) {
    const ConfGMList* list = confGMList();
    if (!list || index < 0 || index >= static_cast<int>(list->part_info().size())) return nullptr;
    return &list->part_info()[index];
}

const ConfGMPartInfo* GMInfoManager::GetGMPartInfo(int index, const ConfGMPartInfo* parent) {
    return parent ? ConfGMExtend::GetGMPartInfo(parent, index) : GetGMPartInfo(index);
}

// Null means either a top-level entry or one that is not in the map.
const ConfGMPartInfo* GMInfoManager::ParentOf(const ConfGMPartInfo* entry) const {
    const auto found = parents_.find(entry);
    return found == parents_.end() ? nullptr : found->second;
}

void GMInfoManager::ShowEXP(bool on) {
    // The player's experience event is not part of this client yet.
    engine::Debug::LogWarning(std::string("GMInfoManager: the experience log cannot be turned ") + (on ? "on" : "off") +
                              ": there is no player experience event");
}

void GMInfoManager::OnShowExpLog(float current, float maximum) {
    engine::Debug::Log(runtime::Format("experience {0} / {1}", current, maximum));
}

bool ConfGMExtend::HasChild(const ConfGMPartInfo* entry) { return GetCount(entry) > 0; }

int ConfGMExtend::GetCount(const ConfGMPartInfo* entry) {
    return entry ? static_cast<int>(entry->part_info().size()) : 0;
}

const ConfGMPartInfo* ConfGMExtend::GetGMPartInfo(const ConfGMPartInfo* entry, int index) {
    if (!entry || index < 0 || index >= GetCount(entry)) return nullptr;
    return &entry->part_info()[index];
}

// Walks up to the top-level entry, whose own command is left out. With a top entry, a child with
// command add and gold below that, the results are "", " add" and " add gold"; the leading space
// comes from the empty text of the top entry.
std::string ConfGMExtend::ToGMString(const ConfGMPartInfo* entry) {
    if (!entry) return {};
    const ConfGMPartInfo* parent = GMInfoManager::GetInstance()->ParentOf(entry);
    if (!parent) return {};
    return runtime::Format("{0} {1}", ToGMString(parent), entry->command());
}

}  // namespace zt
