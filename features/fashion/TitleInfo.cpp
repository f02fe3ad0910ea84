/*
 * Builds a catalogue entry from the title configuration and answers questions about its nodes. An
 * entry starts on the first node of its title row and moves to another through set_NodeId, which
 * also tells indexes over the nodes that they are out of date. Look-ups go from the row to its
 * title item to its nodes, and a missing link gives null, 0 or an empty string.
 */
#include "features/fashion/TitleInfo.h"

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackPredefine.h"
#include "features/social/MarryManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

const ConfTitle* TitleRow(int titleId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(titleId, TitleInfo::SheetName, true);
}

// Gives 0 when there is no row, no title item or no node, so 0 stands for "no node".
int FirstNodeId(const ConfTitle* row) {
    if (!row || !row->title_item() || row->title_item()->title_node().empty()) return 0;
    return row->title_item()->title_node().front().title_node_id();
}

}  // namespace

TitleInfo::TitleInfo(int titleId) : titleId_(titleId), titleConf_(TitleRow(titleId)) {
    // Set directly, without raising the generation: an index built earlier does not learn of a new
    // entry this way and has to be invalidated separately.
    nodeId_ = FirstNodeId(titleConf_);
}

std::optional<TitleInfo> TitleInfo::CreateTitleInfo(const ConfSpecialTitle* special, const ConfTitleNameItem* item) {
    if (!special || !item) return std::nullopt;
    TitleInfo info(special->title_id());
    // Only the pointer is kept, so the configuration object must outlive the entry; the type and
    // its name are copied.
    info.specialTitleConf_ = special;
    info.type_ = item->title_type();
    info.typeName_ = item->name();
    return info;
}

void TitleInfo::set_NodeId(int value) {
    // Setting the same node again leaves the generation alone and so spares a rebuild of the
    // index.
    if (nodeId_ == value) return;
    nodeId_ = value;
    ++detail::titleNodeGeneration;
}

const std::vector<ConfChildTitleNode>* TitleInfo::get_GetTitleNodeList() const {
    if (!titleConf_ || !titleConf_->title_item()) return nullptr;
    return &titleConf_->title_item()->title_node();
}

const ConfChildTitleNode* TitleInfo::GetConfChildTitleNodeByNodeId(int nodeId) const {
    const std::vector<ConfChildTitleNode>* nodes = get_GetTitleNodeList();
    if (!nodes) return nullptr;
    for (const ConfChildTitleNode& node : *nodes)
        if (node.title_node_id() == nodeId) return &node;
    return nullptr;
}

int TitleInfo::GetConfTitleIdByNodeId(int nodeId) const {
    // Searches all nodes of the title, not just the current one; 0 means the node does not belong
    // to it.
    const ConfChildTitleNode* node = GetConfChildTitleNodeByNodeId(nodeId);
    return node ? node->conftitle_id() : 0;
}

std::string TitleInfo::ColoredTitleName(const CharacterEntity* holder) const {
    if (MarryManager::IsMarryTitle(titleId_)) {
        const EntityBase* entity = holder;
        // Without a holder the player's own entity is used. If that is missing too, the cast below
        // gives null and the ordinary name is used.
        if (!entity) entity = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (const auto* player = dynamic_cast<const PlayerEntity*>(entity); player && player->IsMarried())
            return MarryManager::GetMarryTitleText(player);
    }
    const ConfChildTitleNode* node = GetConfChildTitleNodeByNodeId(nodeId_);
    if (!node) return std::string();
    const std::string code = titleConf_ ? PackPredefine::GetClassColorCode(titleConf_->quality_value()) : std::string();
    // The closing "[-]" is added only after a colour code; without a code the name stays plain.
    return code.empty() ? node->name() : code + node->name() + "[-]";
}

}  // namespace zt
