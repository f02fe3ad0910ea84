#pragma once

#include <string>
#include <string_view>

#include "protocol/records/player.pb.h"

namespace zt {

class PlayerEntity;

// Marriage manager; holds only the named operations the marriage panel's
// configuration refers to (des_func, do_func, red_check_func). Names are
// resolved through a fixed table, never by reflection, so configuration text
// can only pick among these operations.
class MarryManager {
public:
    using CheckOperation = bool (MarryManager::*)();
    using TextOperation = std::string (*)();
    using DoOperation = void (*)();

    static MarryManager* GetInstance();

    // For now settable values the HUD reads.
    bool functionOpen = false;
    bool redPoint = false;
    bool IsFunctionOpen(bool /*showTip*/) const { return functionOpen; }
    // The wedding march runs (set by the march's messages when they come).
    bool inMarryMarch = false;
    bool IsInMarryMarch() const { return inMarryMarch; }
    bool HasRedPoint() const { return redPoint; }
    // The player's marriage data, as the marriage messages last set it;
    // the user entity copies it onto its record on event 10223.
    pb::PBRoleMarryBase marryBase;
    const pb::PBRoleMarryBase& GetMarryBase() const { return marryBase; }

    // An empty name or one outside the table yields false / empty / nothing;
    // a name outside the table is logged as an error.
    bool InvokeCheckFunc(std::string_view name);
    static std::string InvokeGetStringFunc(std::string_view name);
    static void InvokeDoFunc(std::string_view name);
    // The partner's name a player's main data carries; empty when single or without data.
    static std::string GetMarryPartnerName(const pb::PBPlayerMainData* mainData);
    // The marriage title (settable until the marriage configuration is
    // read here; 0 is none).
    int marryTitleId = 0;
    static bool IsMarryTitle(int titleId) { return titleId != 0 && titleId == GetInstance()->marryTitleId; }
    // The marriage title's text of a player: for now the partner's name,
    // empty without one.
    static std::string GetMarryTitleText(const PlayerEntity* player);

    static CheckOperation FindCheckOperation(std::string_view name);
    static TextOperation FindTextOperation(std::string_view name);
    static DoOperation FindDoOperation(std::string_view name);

private:
    bool CheckJiNianRiRedPoint();
    bool CheckRoseLoveRedPoint();
    bool CheckFriedPointRedPoint();
    static std::string GetJiNianRiDesFunc();
    static void OnClickJiNianRi();
    static void OnClickRoseLove();
    static void OnClickFriendPoint();
    static void OnClickMission();
};

}  // namespace zt
