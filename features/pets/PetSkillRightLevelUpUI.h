#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Component.h"
#include "protocol/messages/pet.pb.h"

namespace engine {
class GameObject;
}

namespace zt {

class SkillData;
class UIItemNormalScr;
class UILabel;
class UISkillTipsItem;

// The level-up view of the skill window's upgrade page: the learned skill
// of the selected slot with its level and power now and next, the next
// level's cost, four book slots filled from the bag with the fewest upgrade
// books that reach a sure success (or all owned, up to four), the success
// rate, and the level-up and forget buttons.
class PetSkillRightLevelUpUI : public engine::MonoBehaviour {
public:
    static constexpr const char* SkillItemPath = "Skill";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelUpGroupPath = "LevelUpGroup";
    static constexpr const char* CurLevelPath = "LevelUpGroup/CurLevel";
    static constexpr const char* NextLevelPath = "LevelUpGroup/NextLevel";
    static constexpr const char* CurPowerPath = "LevelUpGroup/CurPower";
    static constexpr const char* NextPowerPath = "LevelUpGroup/NextPower";
    static constexpr const char* RatePath = "LevelUpGroup/Rate";
    static constexpr const char* CostPath = "LevelUpGroup/Cost";
    static constexpr const char* LevelFullGroupPath = "LevelFullGroup";
    static constexpr const char* FullLevelPath = "LevelFullGroup/FullLevel";
    static constexpr const char* FullPowerPath = "LevelFullGroup/FullPower";
    static constexpr const char* LevelUpBtnPath = "LevelUpBtn";
    static constexpr const char* ForgetBtnPath = "ForgetBtn";
    // Book slot i, 0 to 3.
    static constexpr const char* BookItemFormat = "Books/Book{0}";
    static constexpr int BookSlotCount = 4;
    // Item slot members.
    static constexpr int MemberBackground = 0, MemberIcon = 1, MemberFrame = 2, MemberCount = 7, MemberEmpty = 14,
                         MemberPassive = 17, MemberActive = 22;
    static constexpr int NoBookCode = 50526;
    // Static texts: group 20 unless said otherwise.
    static constexpr const char* RateKey = "pet_skill_levelup_rate";
    static constexpr const char* NoBookRateKey = "pet_skill_levelup_rate_none";
    static constexpr const char* ConfirmKey = "pet_skill_levelup_confirm";
    static constexpr const char* ConfirmCancelKey = "pet_skill_levelup_cancel";  // group 0
    static constexpr const char* ConfirmOkKey = "pet_skill_levelup_ok";
    static constexpr const char* ForgetTitleKey = "pet_skill_forget_title";
    static constexpr const char* ForgetDescKey = "pet_skill_forget_desc";
    static constexpr const char* ForgetCancelKey = "pet_skill_forget_cancel";  // group 0
    static constexpr const char* ForgetOkKey = "pet_skill_forget_ok";          // group 0
    static constexpr const char* RateFormat = "{0}";
    // The quality colour code, then the book's name.
    static constexpr const char* BookNameFormat = "{0}{1}[-]";
    // The fragment item, then the count: a cost text of one entry.
    static constexpr const char* GainFormat = "{0},{1}";

    void Initialization();
    void RefreshUI();
    void RefreshLevelUpUI(const SkillData* skill, std::int32_t level, std::int32_t nextLevel);
    void RefreshLevelFullUI(const SkillData* skill, std::int32_t level);
    void RefreshCostUI(const SkillData* skill);
    std::int32_t GetUpdateBookId() const;
    void OnSkillBookItemLevelupEvent(std::int32_t bookItemId);
    void ClearAllBookItem();
    void ClearBookItem(int index);
    void OnBookItemUIClicked(engine::GameObject* go);
    void RefreshSuccessRateLabel();
    float GetSuccessRateByBookNum(int bookCount) const;
    void OnLevelUpButtonClicked();
    void ConfirmLevelUp();
    void OnForgetButtonClicked();
    void ConfirmForgetSkill();
    // Counts the bag's books and empties the slots past that count.
    void RefeshSkillBookItemList();

    int get_bookNum() const { return bookNum; }
    std::int32_t get_bookId() const { return bookId; }
    const std::array<UIItemNormalScr*, BookSlotCount>& get_bookItems() const { return bookItems; }
    const std::optional<ConsumeInfo>& get_costInfo() const { return costInfo; }

private:
    // The skill row of the slot's skill at its level, which holds the
    // learning configuration.
    std::shared_ptr<SkillData> SlotLevelSkill() const;

    UIItemNormalScr* skillItem = nullptr;
    UISkillTipsItem* tips = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* curLevelLabel = nullptr;
    UILabel* nextLevelLabel = nullptr;
    UILabel* fullLevelLabel = nullptr;
    UILabel* curPowerLabel = nullptr;
    UILabel* nextPowerLabel = nullptr;
    UILabel* fullPowerLabel = nullptr;
    UILabel* rateLabel = nullptr;
    UILabel* costLabel = nullptr;
    engine::GameObject* levelFullGroup = nullptr;
    engine::GameObject* levelUpGroup = nullptr;
    std::array<UIItemNormalScr*, BookSlotCount> bookItems{};
    int bookNum = 0;
    std::int32_t bookId = 0;
    std::optional<pb::PBMsgPetSkillSlot> slotData;
    std::optional<ConsumeInfo> costInfo;
};

}  // namespace zt
