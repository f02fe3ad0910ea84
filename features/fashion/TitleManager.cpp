#include "features/fashion/TitleManager.h"

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"

namespace zt {

const ConfChildTitleNode* TitleManager::GetConfChildTitleNode(int nodeId) const {
    const TitleInfo* entry = nullptr;
    for (const auto& [id, infos] : titleDict_) {
        for (const TitleInfo& info : infos)
            if (info.get_NodeId() == nodeId) {
                entry = &info;
                break;
            }
        if (entry) break;
    }
    if (!entry) return nullptr;
    const ConfTitle* conf = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(entry->get_TitleId());
    if (!conf || !conf->title_item()) return nullptr;
    for (const ConfChildTitleNode& node : conf->title_item()->title_node())
        if (node.title_node_id() == nodeId) return &node;
    return nullptr;
}

std::string TitleManager::GetConfChildTitleNodeName(int nodeId) const {
    const ConfChildTitleNode* node = GetConfChildTitleNode(nodeId);
    return node ? node->name() : std::string();
}

}  // namespace zt
