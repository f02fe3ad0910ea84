#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "features/items/PackItem.h"

namespace zt {

class ClientEvent;
class ConfEquipSuit;
class ConfEquipSuitUnit;
class PlayerEntity;

// The active equipment suit (the last configured unit the worn pieces
// satisfy), its effect on player entities, and the advance questions.
class EquipAdvanceManager : public Singleton<EquipAdvanceManager> {
public:
    static constexpr const char* EquipSuitName = "ConfEquipSuit";
    static constexpr int SuitChangedEvent = 10093;

    void OnInit() override;
    void Clear() override { ResetEquipAdvanceRedPoint(); }
    void ResetEquipAdvanceRedPoint() {
        advanceRedPoint_ = false;
        advanceRedPointSeen_ = false;
    }

    const ConfEquipSuit* get_confEquipSuit();
    const std::vector<ConfEquipSuitUnit>* get_confEquipSuitList();

    void FlushEquipStage();
    void OnEquipChanged(const ClientEvent&) { FlushEquipStage(); }
    bool CheckEquipSuitConditon(const ConfEquipSuitUnit* unit) const;
    static bool CheckCondition(const PackItemPtr& item, const ConfEquipSuitUnit* unit);
    int GetCurEquipSuitUnitIndex();
    int get_curSuitId() const { return curSuitId_; }
    const ConfEquipSuitUnit* get_curSuitUnit() const { return curSuitUnit_; }
    const ConfEquipSuitUnit* GetEquipSuitUnit(int index);
    int GetMaxEquipSuitCnt();
    const ConfEquipSuitUnit* GetConfEquipSuitBySuitID(int suitId);

    // The effect of the unit for the player (the own entity when none).
    static int GetAfxId(const ConfEquipSuitUnit* unit, const PlayerEntity* player);
    void ChangeUserEquipSuitAfx(PlayerEntity* player, int suitId);
    static void ClearUserEquipSuitAfx(PlayerEntity* player);

    bool HasNextAdvance(const PackItemPtr& item) const;
    bool CanAdvance(const PackItemPtr& item, bool checkConsume) const;

    void SetEquipAdvanceRedPoint(bool on);
    bool HasEquipAdvanceRedPoint() const { return advanceRedPoint_ && !advanceRedPointSeen_; }
    void SetHasEquipAdvanceRedPoint(bool seen);

    // The stage the suit panel shows; its property rows read it.
    int displayStage = 0;

private:
    int curSuitIndex_ = -1;
    const ConfEquipSuitUnit* curSuitUnit_ = nullptr;
    int curSuitId_ = 0;
    bool advanceRedPoint_ = false;
    bool advanceRedPointSeen_ = false;
    const ConfEquipSuit* confEquipSuit_ = nullptr;
};

}  // namespace zt
