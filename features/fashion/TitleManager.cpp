#include "features/fashion/TitleManager.h"

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackPredefine.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

const ConfTitle* TitleInfo::get_TitleConf() const {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(titleId_, "ConfTitle");
}

std::string TitleInfo::ColoredTitleName(const CharacterEntity* holder) const {
    const ConfTitle* conf = get_TitleConf();
    if (!conf || !conf->title_item() || conf->title_item()->title_node().empty()) return std::string();
    const auto& nodes = conf->title_item()->title_node();
    const ConfChildTitleNode* node = &nodes.front();
    if (holder)
        for (const ConfChildTitleNode& candidate : nodes)
            if (candidate.title_node_id() == holder->get_TitleChildId()) node = &candidate;
    return conf->quality_value() > 0 ? PackPredefine::GetStringWithColor(conf->quality_value(), node->name())
                                     : node->name();
}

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
