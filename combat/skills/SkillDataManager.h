#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Color.h"
#include "protocol/messages/fight.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/records/skill.pb.h"

namespace zt {

class SkillData;
class ConfRuneRecommend;
class ClientEvent;

// The one owner of the skill records of the player and the player's pets,
// and of the player's runes and rune cases. Records are shared: the lists,
// the entity map and the panels hold the same objects.
class SkillDataManager : public Singleton<SkillDataManager> {
public:
    // A skill can be raised or a rune activated or advanced: the skill red point.
    bool ShowSkillIndicator = false;
    using SkillPtr = std::shared_ptr<SkillData>;
    using SkillList = std::vector<SkillPtr>;

    SkillDataManager();
    // Registers the red-point check for a level change and entering the game.
    void OnInit() override;

    static constexpr int LevelChangedEvent = 8001, EnteredGameEvent = 1613, RedPointsChangedEvent = 54;
    static constexpr int TreasureSlot = 5;
    static constexpr const char* SkillPanelName = "UISkillPanel";
    static constexpr const char* RuneRecommendName = "ConfRuneRecommend";

    // Building.
    void InitConfig(const pb::PBSkillInfoList* message);
    // One learnt skill without a slot per treasure of the treasure group.
    void InitTreasureSkillList();
    void InitPetSkill(const google::protobuf::RepeatedPtrField<pb::PBMsgPetSkillSlot>* slots, std::int32_t petEntityId);

    // Look-ups; none when the entity has no list.
    SkillPtr GetSkillDataBySlot(std::int32_t entityId, std::int32_t slot) const;
    // The transformation skills while the player holds them, else the player's own.
    SkillPtr GetSkillDataBySlotUser(std::int32_t entityId, std::int32_t slot) const;
    SkillPtr GetSkillDataBySkillID(std::int32_t entityId, std::int32_t skillRowId) const;
    SkillPtr GetSkillDataByServerSkillID(std::int32_t entityId, std::int32_t serverSkillId) const;
    SkillPtr GetSkillDataByEquipRuneID(std::int32_t entityId, std::int32_t runeId) const;
    std::shared_ptr<SkillList> GetSkillList(std::int32_t entityId) const;
    SkillList GetSkillByType(std::int32_t entityId, std::int32_t skillType) const;
    SkillPtr GetNormalSkill(std::int32_t entityId) const;
    // Mode 0 takes passive flag 2, mode 1 flag 1, mode 2 any flag.
    SkillList GetSkillListByType(std::int32_t entityId, std::int32_t skillType, std::int32_t mode) const;
    SkillList GetInitiaiveSkillList(std::int32_t entityId) const { return GetSkillListByType(entityId, 0, 0); }
    SkillList GetPassivitySkillList(std::int32_t entityId) const { return GetSkillListByType(entityId, 0, 1); }
    SkillList GetXPSkillList(std::int32_t entityId) const { return GetSkillListByType(entityId, 1, 2); }
    const SkillList& GetUserSkill() const { return *userSkills; }
    // Features that own skill entries of their own (tianming stars) add and take them out.
    SkillList& GetUserSkill() { return *userSkills; }
    const SkillList& GetPetSkill() const { return *petSkills; }

    // The equipped treasure's skill takes the extra slot; the rows stay as they are.
    void EquipTreasureSkill(std::int32_t serverSkillId);
    void UnEquipTreasureSkill(std::int32_t serverSkillId);

    bool get_ShowSkillIndicator() const { return ShowSkillIndicator; }
    void set_ShowSkillIndicator(bool show) { ShowSkillIndicator = show; }
    void CheckShowSkillIndicator();
    void OnRefreshSkillRedReminder(const ClientEvent& event);

    // Every record of the id takes the level, not only the first.
    void SetUserSkillLevel(std::int32_t serverSkillId, std::int32_t level);
    // Learn and level-up of the selected skill, and the server's answers.
    static constexpr int SkillLevelChangedEvent = 1607;
    static constexpr int LevelUpTextCode = 51105, LearnTextCode = 51104, RuneActiveTextCode = 51106;
    void SendSkillLearnRequest();
    void SendSkillLevelUpRequest();
    void OnSkillLevelUpResponse(const pb::PBMsgSkillLevelUpResponse* message);
    void OnSkillLearnResponse(const pb::PBMsgSkillLearnResponse* message);

    // Costs of the next level of the selected skill.
    std::int32_t GetNextCostValue(std::int32_t itemType) const;
    std::int64_t GetCurrentExp(bool skillExp) const;
    // 2 the preferred purse pays alone, 1 both pay, 0 the fallback pays
    // alone, -1 not enough; 2 for a type without purses.
    std::int8_t Enough2Learn(std::int32_t itemType) const;

    static engine::Color GetColorByClass(std::int32_t classType);
    static std::string ColorToStr(const engine::Color& color);

    // Runes.
    std::int32_t GetRuneLevel(std::int32_t runeId) const;
    bool IsRuneLearn(std::int32_t runeId) const { return GetRuneLevel(runeId) > 0; }
    // Both false without the rune's row; a rune at its top level reports neither.
    void CheckRuneState(std::int32_t runeId, bool& canActivate, bool& canAdvance) const;
    // Every rune of every ordinary skill is activated (true when none has runes).
    bool IsAllRuneUnlock() const;
    void SetRuneLevel(std::int32_t runeId, std::int32_t level);
    // Every record carrying the rune re-resolves its rows.
    void UpdateRuneForSkill(std::int32_t runeId);
    void UpdateEquipRuneID(std::int32_t serverSkillId, std::int32_t runeId);
    // The first activated rune of a skill without one equips itself.
    void OnSkillS2CRuneActiveResponse(std::int32_t runeId, std::int32_t level);
    void SendSkillC2SRuneActiveRequest();
    void SendSkillC2SRuneAdvanceRequest();
    void SendEquipRune(bool equip);

    // Rune cases, stored with the client data after every change.
    static constexpr int DefaultCaseCount = 3;
    static constexpr int CaseNameTable = 17;
    static constexpr const char* CaseNameKey = "rune_case_name";
    static constexpr int RuneCaseChangedEvent = 1606;
    // None makes three default cases and stores them.
    void InitRuneCaseData(const pb::PBRuneViewData* data);
    const std::optional<pb::PBRuneViewData>& GetPBRuneCaseData() const { return runeCaseData; }
    const google::protobuf::RepeatedPtrField<pb::PBRuneCaseSingleView>* GetAllRuneCaseView() const;
    std::int32_t GetEquipRuneCaseIndex() const { return runeCaseData ? runeCaseData->runecaseindex() : 0; }
    pb::PBRuneCaseSingleView* GetRuneCaseByRuneIndex(std::int32_t index);
    pb::PBRuneCaseSingleView* GetCurrentRuneCaseSingleView();
    void SetCurrentRuneCaseSingleView(const pb::PBRuneCaseSingleView& view);
    std::string GetCurrentRuneCaseName();
    void UpdateRuneCaseName(std::int32_t index, const std::string& name);
    void UpdateCurrentRuneCase(std::int32_t serverSkillId, std::int32_t runeId);
    void UpdateEquipRuneCaseViewIndex(std::int32_t index);
    // Asks the server to equip the case's runes on the learnt skills of slots 0 to 4.
    void CompareRuneCaseView(const pb::PBRuneCaseSingleView* view);
    void OnQuickEquipResponse(const pb::PBMsgSkillS2CRuneQuickEquipResponse* answer);
    // Fetched on first use and kept once found.
    const ConfRuneRecommend* get_ConfRuneRecommend();
    // The recommended runes of the learnt skills, as a case for CompareRuneCaseView.
    std::optional<pb::PBRuneCaseSingleView> GetRecommendView();

    SkillPtr selectedSkill;
    std::int32_t selectedRuneId = 0;
    engine::Color costEnoughColor{1, 1, 1, 1};

private:
    void OnLevelAnswer(std::int32_t skillId, std::int32_t level, int textCode, bool withLevel);
    const SkillList* ListOf(std::int32_t entityId) const;

    std::shared_ptr<SkillList> userSkills;
    std::shared_ptr<SkillList> petSkills;
    std::unordered_map<std::int32_t, std::shared_ptr<SkillList>> skillListByEntity;
    std::vector<pb::PBUserRuneInfo> runeInfos;
    void StoreRuneCases();

    std::optional<pb::PBRuneViewData> runeCaseData;
    const ConfRuneRecommend* confRuneRecommend = nullptr;
};

}  // namespace zt
