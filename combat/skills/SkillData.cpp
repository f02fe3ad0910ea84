#include "combat/skills/SkillData.h"

#include <limits>

#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillManager.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/CommonUtils.h"
#include "platform/runtime/StringFormat.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackPredefine.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ISheetConfigManager* Sheets() { return XmlSheetConfigManager::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
// Colour code first, name second, as label texts take them.
constexpr std::string_view ColorNameFormat = "{0}{1}[-]";
}  // namespace

void SkillData::Init(std::int32_t skillId, std::int32_t level, std::int32_t slotIndex, std::int32_t runeId) {
    SkillId = skillId;
    skillLevel = level;
    slot = slotIndex;
    equipRuneId = runeId;
    Resolve(Singleton<SkillDataManager>::GetInstance()->GetRuneLevel(equipRuneId));
}

void SkillData::Resolve(std::int32_t runeLevel) {
    SkillManager* skills = Singleton<SkillManager>::GetInstance();
    const std::int32_t ground = skills->GetGroupId(SkillId, skillLevel, 0, equipRuneId, runeLevel);
    const std::int32_t sky = skills->GetGroupId(SkillId, skillLevel, 1, equipRuneId, runeLevel);
    groundConfSkill = Sheets()->GetEntitySheetById<ConfSkill>(ground, true);
    skyConfSkill = Sheets()->GetEntitySheetById<ConfSkill>(sky, true);
}

void SkillData::SetBuffTransformSkill(const ConfBuffSkill* row, std::int32_t slotIndex) {
    if (!row) return;
    slot = slotIndex;
    SkillId = row->skillid();
    skillLevel = row->skilllv();
    equipRuneId = row->runeid();
    Resolve(row->runelv());
}

void SkillData::SetSkillLevel(std::int32_t level) { Init(SkillId, level, slot, equipRuneId); }
void SkillData::SetRuneID(std::int32_t runeId) { Init(SkillId, skillLevel, slot, runeId); }

const ConfSkill* SkillData::GetConfSkill() const {
    UserEntity* user = User();
    if (!user) return groundConfSkill;
    const MoveAbility* move = user->get_MoveAbility();
    if (move && move->HighStatus == 1 && skyConfSkill) return skyConfSkill;
    return groundConfSkill;
}

const ConfSkillLogic* SkillData::GetConfSkillLogic(std::int32_t stage) const { return StageLogic(GetConfSkill(), stage); }

const ConfSkillUI* SkillData::GetConfSkillUI() const {
    const ConfSkill* row = GetConfSkill();
    return row ? Sheets()->GetEntitySheetById<ConfSkillUI>(row->ui_info_id(), true) : nullptr;
}

const ConfSkillLearnList* SkillData::GetConfSkillLearnData() const {
    const ConfSkill* row = GetConfSkill();
    return row ? Sheets()->GetEntitySheetById<ConfSkillLearnList>(row->skill_learn_id(), true) : nullptr;
}

std::int32_t SkillData::GetServerSkillID() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->skill_id() : 0;
}
std::int32_t SkillData::GetRank() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->rank() : 0;
}
std::int32_t SkillData::GetCastRank() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->castrank() : 0;
}
std::int32_t SkillData::GetSkillStageNum() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->skillcount() : 0;
}
std::int32_t SkillData::GetSkillType() const {
    const ConfSkill* row = GetConfSkill();
    return row ? row->skill_type() : 5;
}
std::optional<std::vector<std::int32_t>> SkillData::GetConfRuneList() const {
    const ConfSkill* row = GetConfSkill();
    if (!row) return std::nullopt;
    return row->runeinfo();
}
bool SkillData::IsShowSkillIcon() const {
    const ConfSkill* row = GetConfSkill();
    return row && row->skill_learn_id() != 0;
}

std::int32_t SkillData::GetCDId() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->self_cdid() : 0;
}
float SkillData::GetCDTime() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->show_cd_time() : 0.0f;
}
std::int32_t SkillData::GetCostMp() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->costmp() : 0;
}
std::int32_t SkillData::GetCostAp() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->costap() : 0;
}
std::int32_t SkillData::GetSkillTypeFlag() const {
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? logic->passive() : 0;
}

std::optional<std::string> SkillData::GetIcon() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    if (!ui) return std::nullopt;
    return ui->icon();
}
std::string SkillData::GetSkillName() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    return ui ? ui->skillName() : std::string();
}
std::string SkillData::GetSkillSimpleDes() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    return ui ? ui->skill_simple_des() : std::string();
}
std::int32_t SkillData::GetRequireLevel() const {
    const ConfSkillLearnList* learn = GetConfSkillLearnData();
    return learn ? learn->require_level() : 0;
}

const ConfSkillLevelUp* SkillData::LevelUpRow(std::int32_t level) const {
    const ConfSkillLearnList* learn = GetConfSkillLearnData();
    if (!learn) return nullptr;
    for (const ConfSkillLevelUp& row : learn->skill_levelup_list())
        if (row.skill_level() == level) return &row;
    return nullptr;
}

// The server's level may be the largest int, which has no next.
const ConfSkillLevelUp* SkillData::NextLevelUpRow() const {
    return skillLevel < std::numeric_limits<std::int32_t>::max() ? LevelUpRow(skillLevel + 1) : nullptr;
}

std::int32_t SkillData::GetNextRequireLevel() const {
    const ConfSkillLearnList* learn = GetConfSkillLearnData();
    if (!learn) return 0;
    if (skillLevel == 0) return learn->require_level();
    const ConfSkillLevelUp* next = NextLevelUpRow();
    return next ? next->require_level() : 0;
}

std::int32_t SkillData::GetNextSkillLevel() const {
    const ConfSkillLearnList* learn = GetConfSkillLearnData();
    if (!learn || learn->skill_levelup_list().empty()) return skillLevel;
    const std::int32_t top = learn->skill_levelup_list().back().skill_level();
    return static_cast<std::int64_t>(skillLevel) + 1 < top ? skillLevel + 1 : top;
}

std::int32_t SkillData::GetSkillPower(std::int32_t level) const {
    const ConfSkillLearnList* learn = GetConfSkillLearnData();
    if (!learn) return 0;
    if (level == 0) return learn->power();
    const ConfSkillLevelUp* row = LevelUpRow(level);
    return row ? row->power() : 0;
}

std::string SkillData::GetNextConsume() const {
    const ConfSkillLevelUp* next = NextLevelUpRow();
    return next ? next->consume() : std::string();
}

bool SkillData::IsCanLevelUp() const {
    const auto entries = ConsumeManager::GetConsumeInfoList(GetNextConsume());
    if (!entries) return false;
    UserEntity* user = User();
    const int level = user && user->get_Attributes() ? user->get_Attributes()->get_level() : 0;
    if (level < GetNextRequireLevel()) return false;
    const CurrencyDataMgr* purse = Singleton<CurrencyDataMgr>::GetInstance();
    for (const ConsumeInfo& entry : *entries) {
        const ConfItemBase* item = Sheets()->GetEntitySheetById<ConfItemBase>(entry.itemId, true);
        if (!item) continue;
        if (!item->item_basiscs()) continue;
        if (!purse->IsEnoughCurrencyByType(item->item_basiscs()->item_type(), entry.count, false, false)) return false;
    }
    return true;
}

std::string SkillData::GetClassColorSkillName() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    if (!ui) return {};
    std::string name = ui->skillName();
    if (name.empty()) return name;
    return runtime::Format(ColorNameFormat, PackPredefine::GetClassColorCode(ui->class_type()), name);
}

std::string SkillData::GetSkillDesByLevel(std::int32_t index) const {
    const ConfSkillUI* ui = GetConfSkillUI();
    if (!ui) return {};
    const auto& list = ui->skillui_levelup_list();
    const std::int32_t position = skillLevel < 1 ? 0 : index;
    if (position < 0 || position >= static_cast<std::int32_t>(list.size())) return {};
    return CommonUtils::SuperStringFormat(ui->skill_des(), list[static_cast<std::size_t>(position)].fight_param());
}

std::optional<std::string> SkillData::GetSkillDesByLevel(std::int32_t level, bool sky) const {
    const std::int32_t group = Singleton<SkillManager>::GetInstance()->GetGroupId(SkillId, level, sky ? 1 : 0, 0, 0);
    const ConfSkill* row = Sheets()->GetEntitySheetById<ConfSkill>(group, true);
    if (!row) return std::nullopt;
    const ConfSkillUI* ui = Sheets()->GetEntitySheetById<ConfSkillUI>(row->ui_info_id(), true);
    if (!ui) return std::string();
    const auto& list = ui->skillui_levelup_list();
    const std::int32_t position = level == 0 ? 1 : level;
    std::string param;
    if (position >= 0 && position < static_cast<std::int32_t>(list.size()))
        param = list[static_cast<std::size_t>(position)].fight_param();
    return CommonUtils::SuperStringFormat(ui->skill_des(), param);
}

std::optional<std::vector<std::string>> SkillData::GetMark() const {
    const ConfSkillUI* ui = GetConfSkillUI();
    if (!ui) return std::nullopt;
    const std::string mark = ui->skill_mark();
    if (mark.empty()) return std::nullopt;
    static constexpr std::string_view FullWidthComma = "\xEF\xBC\x8C";
    std::vector<std::string> pieces;
    std::string current;
    for (std::size_t i = 0; i < mark.size();) {
        if (mark[i] == ',') {
            pieces.push_back(std::move(current));
            current.clear();
            ++i;
        } else if (mark.compare(i, FullWidthComma.size(), FullWidthComma) == 0) {
            pieces.push_back(std::move(current));
            current.clear();
            i += FullWidthComma.size();
        } else {
            current += mark[i++];
        }
    }
    pieces.push_back(std::move(current));
    return pieces;
}

bool SkillData::IsCD() const {
    // The first stage decides: it is the one the skill bar shows.
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    if (!logic || logic->need_cdlist().empty()) return false;
    UserEntity* user = User();
    if (!user || !user->get_SkillCd()) return false;
    const std::vector<std::int32_t> ids{GetCDId()};
    return user->get_SkillCd()->CheckList(&ids);
}

const ConfRuntime::PBAutoFightTactics* SkillData::GetAutoFightTactics() {
    autoFightTactics = Singleton<AutoBattleDataManager>::GetInstance()->GetAutoFightTactics(SkillId);
    return autoFightTactics;
}

const ConfRuntime::PBAutoFightTacticsInfo* SkillData::GetAutoFightTacticsInfo() {
    const ConfSkill* row = GetConfSkill();
    if (!row || row->skill_type() == 1) return nullptr;
    const ConfRuntime::PBAutoFightTactics* tactics = GetAutoFightTactics();
    if (!tactics || tactics->info().empty()) return nullptr;
    const ConfSkillLogic* logic = GetConfSkillLogic(0);
    return logic ? tactics->FindInfo(logic->id()) : nullptr;
}

}  // namespace zt
