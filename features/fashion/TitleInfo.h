#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt {

class CharacterEntity;
class ConfChildTitleNode;
class ConfSpecialTitle;
class ConfTitle;
class ConfTitleNameItem;

// One catalogue entry: a configured title as listed under one title type,
// with what the role holds of it. The server names titles by node id; the
// entry keeps the node the role owns (at first the title's first node).
class TitleInfo {
public:
    static constexpr const char* SheetName = "ConfTitle";

    TitleInfo() = default;
    // An entry for a title id outside any type: its row and first node.
    explicit TitleInfo(int titleId);

    // Null when either argument is null.
    static std::optional<TitleInfo> CreateTitleInfo(const ConfSpecialTitle* special, const ConfTitleNameItem* item);

    int get_TitleId() const { return titleId_; }
    void set_TitleId(int value) { titleId_ = value; }
    int get_NodeId() const { return nodeId_; }
    void set_NodeId(int value);
    const ConfSpecialTitle* get_SpecialTitleConf() const { return specialTitleConf_; }
    void set_SpecialTitleConf(const ConfSpecialTitle* value) { specialTitleConf_ = value; }
    int get_Type() const { return type_; }
    void set_Type(int value) { type_ = value; }
    const std::string& get_TypeName() const { return typeName_; }
    void set_TypeName(std::string value) { typeName_ = std::move(value); }
    bool get_IsNew() const { return isNew_; }
    void set_IsNew(bool value) { isNew_ = value; }
    // The title's row; none for an id the title sheet lacks.
    const ConfTitle* get_TitleConf() const { return titleConf_; }
    void set_TitleConf(const ConfTitle* value) { titleConf_ = value; }
    bool get_HasGot() const { return hasGot_; }
    void set_HasGot(bool value) { hasGot_ = value; }
    int get_GotTime() const { return gotTime_; }
    void set_GotTime(int value) { gotTime_ = value; }

    // The row's nodes; null without a row or its title item.
    const std::vector<ConfChildTitleNode>* get_GetTitleNodeList() const;
    const ConfChildTitleNode* GetConfChildTitleNodeByNodeId(int nodeId) const;
    int GetConfTitleIdByNodeId(int nodeId) const;
    // The current node's name in the title's quality colour; the marriage
    // title of a married player (the holder, or the player's own entity when
    // none is given) reads the marriage text instead.
    std::string ColoredTitleName(const CharacterEntity* holder) const;

private:
    int titleId_ = 0;
    int nodeId_ = 0;
    const ConfSpecialTitle* specialTitleConf_ = nullptr;
    int type_ = 0;
    std::string typeName_;
    bool isNew_ = false;
    const ConfTitle* titleConf_ = nullptr;
    bool hasGot_ = false;
    int gotTime_ = 0;
};

namespace detail {
// Bumped by every node change of any entry, so an index over the entries'
// nodes knows when to rebuild.
inline std::uint64_t titleNodeGeneration = 0;
}  // namespace detail

}  // namespace zt
