#pragma once

#include <string>

#include <map>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class CharacterEntity;
class ConfChildTitleNode;
class ConfTitle;

// One title the player may hold: whether it is got, since when, and the
// server's node id of it.
class TitleInfo {
public:
    explicit TitleInfo(int titleId = 0) : titleId_(titleId) {}
    int get_TitleId() const { return titleId_; }
    bool get_HasGot() const { return hasGot_; }
    void set_HasGot(bool value) { hasGot_ = value; }
    int get_GotTime() const { return gotTime_; }
    void set_GotTime(int value) { gotTime_ = value; }
    int get_NodeId() const { return nodeId_; }
    void set_NodeId(int value) { nodeId_ = value; }
    // The title's configuration row; none for an id the sheet lacks.
    const ConfTitle* get_TitleConf() const;
    // The name of the holder's child title (its first node when the holder
    // wears none of them), in the title's quality colour when it has one.
    std::string ColoredTitleName(const CharacterEntity* holder) const;

private:
    int titleId_;
    bool hasGot_ = false;
    int gotTime_ = 0;
    int nodeId_ = 0;
};

// The player's titles: the map from a title's child id to its configuration
// title id (a child id not known maps to itself), the title infos by title
// id, and the worn and chosen titles.
class TitleManager : public Singleton<TitleManager> {
public:
    int GetConfTitleId(int titleChildId) const {
        auto found = confTitleIds_.find(titleChildId);
        return found == confTitleIds_.end() ? titleChildId : found->second;
    }
    void SetConfTitleId(int titleChildId, int confTitleId) { confTitleIds_[titleChildId] = confTitleId; }

    // Null for a title without infos.
    std::vector<TitleInfo>* GetTitleInfoListById(int titleId) {
        auto found = titleDict_.find(titleId);
        return found == titleDict_.end() ? nullptr : &found->second;
    }
    TitleInfo* GetFstTitleInfoById(int titleId) {
        std::vector<TitleInfo>* infos = GetTitleInfoListById(titleId);
        return infos && !infos->empty() ? &infos->front() : nullptr;
    }
    std::map<int, std::vector<TitleInfo>>& get_TitleDict() { return titleDict_; }
    // The dictionary comes from the title configuration once titles are
    // built; until then it holds what was put into it.
    void InitTitleDictByConf() { ++dictInits_; }
    int dictInits() const { return dictInits_; }
    int get_WearTitleId() const { return wearTitleId_; }
    void set_WearTitleId(int id) { wearTitleId_ = id; }
    int get_ChooseTitleId() const { return chooseTitleId_; }
    void set_ChooseTitleId(int id) { chooseTitleId_ = id; }
    // A title red point is pending; the title messages set it once built.
    bool get_TitleWarning() const { return titleWarning_; }
    void set_TitleWarning(bool warning) { titleWarning_ = warning; }
    // A title's name in its quality colour; for now the title id's number
    // in the plain colour, until the title records are read here.
    static std::string GetQualityColorTitleNodeName(int titleId) { return std::to_string(titleId); }
    // The node of a title that is some catalogue entry's current node, from
    // that title's configuration row; none otherwise.
    const ConfChildTitleNode* GetConfChildTitleNode(int nodeId) const;
    // The node's name, or the empty text.
    std::string GetConfChildTitleNodeName(int nodeId) const;

private:
    std::unordered_map<int, int> confTitleIds_;
    std::map<int, std::vector<TitleInfo>> titleDict_;
    int dictInits_ = 0;
    int wearTitleId_ = 0;
    int chooseTitleId_ = 0;
    bool titleWarning_ = false;
};

}  // namespace zt
