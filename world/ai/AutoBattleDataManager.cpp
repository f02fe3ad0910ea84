/*
 * Holds the automatic fight's saved choices in one optional record and answers from the fight
 * settings what the record cannot. Init replaces the record; the getters look in it first and may
 * create it from the defaults on the way, so a query can write. SendAutoBattleData hands the
 * record to the client data, and only while the dirty flag is set. The rest reads ranges, tactics
 * and monster areas straight from the configuration and gives a default or null where a row is
 * absent.
 */
#include "world/ai/AutoBattleDataManager.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/services/ClientData.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
constexpr const char* Owner = "AutoBattleDataManager";
void Warn(const char* what) { engine::Debug::LogWarning(std::string("AutoBattleDataManager: ") + what); }
}  // namespace

// --- the saved choices ---------------------------------------------------------

void AutoBattleDataManager::Init(const pb::PBAutoBattleData* data) {
    // Null drops the record, so the getters fall back to the configured defaults until a new one
    // is made. inits_ counts such a call too.
    if (data)
        data_ = *data;
    else
        data_.reset();
    ++inits_;
}

void AutoBattleDataManager::SendAutoBattleData() {
    if (!dirty_) return;
    // Cleared before sending, so a change marked during the calls below is kept for the next send.
    dirty_ = false;
    services::IClientData* clientData = &services::ClientData();
    clientData->SetAutoFightData(data_ ? *data_ : pb::PBAutoBattleData());
    clientData->SendClientData();
}

bool AutoBattleDataManager::WriteDefault(bool value) {
    // Only a default of true is written. A default of false leaves the record absent, and the next
    // query reads the configuration again. Writing one true default fills the whole record, so the
    // other choices are answered from it afterwards.
    if (value) {
        Record();
        SetDirty();
    }
    return value;
}

pb::PBAutoBattleData& AutoBattleDataManager::Record() {
    if (!data_) CopyFromDefaultConfig();
    return *data_;
}

void AutoBattleDataManager::CopyFromDefaultConfig() {
    if (!data_) data_.emplace();
    pb::PBAutoBattleData& data = *data_;
    data.set_isautorevive(GetDefaultAutoRelive());
    data.set_isautocatchpet(GetDefaultAutoCatchPet());
    data.set_isusemedicine(GetDefaultUseMedicine(true));
    data.set_usemedicinepercent(GetDefaultUseMedicinePercent(true));
    data.set_isusemedicinepet(GetDefaultUseMedicine(false));
    data.set_usemedicinepercentpet(GetDefaultUseMedicinePercent(false));
    // Emptied first, or a second copy would double the skill entries. Without configured buttons
    // the list stays empty.
    data.clear_useskilllist();
    if (const auto* buttons = GetDefaultButtonInfo()) {
        for (const PBAutoFightButtonInfo& button : *buttons) {
            pb::PBAutoBattleSkillData* entry = data.add_useskilllist();
            entry->set_secialid(button.skill_id());
            entry->set_isselect(button.isselect());
        }
    }
}

bool AutoBattleDataManager::TryGetServerSelect(int serverSkillId, bool& value) const {
    // The return value tells whether the skill has an entry, and value what was chosen: an entry
    // that is switched off returns true with value false. The first matching entry decides.
    value = false;
    if (!data_) return false;
    for (const pb::PBAutoBattleSkillData& entry : data_->useskilllist()) {
        if (entry.secialid() != serverSkillId) continue;
        value = entry.isselect();
        return true;
    }
    return false;
}

bool AutoBattleDataManager::GetSelect(int serverSkillId) {
    bool value = false;
    if (TryGetServerSelect(serverSkillId, value)) return value;
    value = GetDefaultSelect(serverSkillId);
    if (value) {
        auto* skills = Singleton<SkillDataManager>::GetInstance();
        const int user = Singleton<EntityManager>::GetInstance()->get_userEntityId();
        // SetAutoFightData ignores a null skill, so nothing is stored then and the default is
        // still returned.
        SetAutoFightData(skills->GetSkillDataByServerSkillID(user, serverSkillId).get(), true);
        SetDirty();
    }
    return value;
}

bool AutoBattleDataManager::GetDefaultSelect(int serverSkillId) const {
    const auto* buttons = GetDefaultButtonInfo();
    if (!buttons) {
        Warn("no fight settings for the skill choice");
        return false;
    }
    // A skill without a button counts as selected. With buttons for 101 (off) and 102 (on), 101
    // gives false, 102 true and 103 true.
    for (const PBAutoFightButtonInfo& button : *buttons)
        if (button.skill_id() == serverSkillId) return button.isselect();
    return true;
}

void AutoBattleDataManager::SetAutoFightData(const SkillData* skill, bool isSelect) {
    if (!skill) return;
    // The defaults go in first so that the list also carries the other configured buttons, not
    // just this skill.
    if (!data_ || data_->useskilllist_size() == 0) CopyFromDefaultConfig();
    const int serverSkillId = skill->GetServerSkillID();
    bool matched = false;
    for (pb::PBAutoBattleSkillData& entry : *data_->mutable_useskilllist()) {
        // There is no early exit: every entry with this id is updated, so duplicates stay in
        // agreement.
        if (entry.secialid() != serverSkillId) continue;
        entry.set_isselect(isSelect);
        matched = true;
    }
    if (matched) return;
    pb::PBAutoBattleSkillData* entry = data_->add_useskilllist();
    entry->set_secialid(serverSkillId);
    entry->set_isselect(isSelect);
}

bool AutoBattleDataManager::TryGetServerAutoRelive(bool& value) const {
    // Without a record both value and the return are false, and the callers then take the default.
    // The Try methods below work alike, except that the percentage gets its fallback number.
    value = data_ && data_->isautorevive();
    return data_.has_value();
}

bool AutoBattleDataManager::TryGetServerAutoCatchPet(bool& value) const {
    value = data_ && data_->isautocatchpet();
    return data_.has_value();
}

bool AutoBattleDataManager::TryGetServerUseMedicine(bool forPlayer, bool& value) const {
    value = data_ && (forPlayer ? data_->isusemedicine() : data_->isusemedicinepet());
    return data_.has_value();
}

bool AutoBattleDataManager::TryGetServerUseMedicinePercent(bool forPlayer, int& value) const {
    value = !data_ ? FallbackMedicinePercent : forPlayer ? data_->usemedicinepercent() : data_->usemedicinepercentpet();
    return data_.has_value();
}

bool AutoBattleDataManager::IsAutoRelive() {
    bool value = false;
    return TryGetServerAutoRelive(value) ? value : WriteDefault(GetDefaultAutoRelive());
}

bool AutoBattleDataManager::IsAutoCatchPet() {
    bool value = false;
    return TryGetServerAutoCatchPet(value) ? value : WriteDefault(GetDefaultAutoCatchPet());
}

bool AutoBattleDataManager::IsAutoUseMedicine(bool forPlayer) {
    bool value = false;
    return TryGetServerUseMedicine(forPlayer, value) ? value : WriteDefault(GetDefaultUseMedicine(forPlayer));
}

void AutoBattleDataManager::SetAutoRelive(bool value) { Record().set_isautorevive(value); }

void AutoBattleDataManager::SetAutoCatchPet(bool value) { Record().set_isautocatchpet(value); }

void AutoBattleDataManager::SetAutoUseMedicine(bool value, bool forPlayer) {
    pb::PBAutoBattleData& data = Record();
    forPlayer ? data.set_isusemedicine(value) : data.set_isusemedicinepet(value);
}

int AutoBattleDataManager::GetAutoUseMedicinePercent(bool forPlayer) {
    int value = FallbackMedicinePercent;
    // Unlike the switches above, a missing percentage always creates the record, since its default
    // is a usable number in every case.
    if (TryGetServerUseMedicinePercent(forPlayer, value)) return value;
    // The record made from the defaults holds the default percentage.
    pb::PBAutoBattleData& data = Record();
    SetDirty();
    return forPlayer ? data.usemedicinepercent() : data.usemedicinepercentpet();
}

void AutoBattleDataManager::SetAutoUseMedicinePercent(int value, bool forPlayer) {
    pb::PBAutoBattleData& data = Record();
    const int saved = forPlayer ? data.usemedicinepercent() : data.usemedicinepercentpet();
    // An unchanged value ends here and causes no send.
    if (saved == value) return;
    forPlayer ? data.set_usemedicinepercent(value) : data.set_usemedicinepercentpet(value);
    SetDirty();
}

bool AutoBattleDataManager::GetDefaultAutoRelive() const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    if (!conf) Warn("no fight settings for the automatic revive");
    return conf && conf->autorevive();
}

bool AutoBattleDataManager::GetDefaultAutoCatchPet() const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    if (!conf) Warn("no fight settings for the automatic pet catching");
    return conf && conf->autocatchpet();
}

bool AutoBattleDataManager::GetDefaultUseMedicine(bool forPlayer) const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    return conf && (forPlayer ? conf->autousemedicine() : conf->autousemedicinepet());
}

int AutoBattleDataManager::GetDefaultUseMedicinePercent(bool forPlayer) const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    // A missing configuration becomes 0 and so takes the same path as a bad value: 0 and 100 give
    // the fallback, 1 and 99 are kept.
    const int percent = conf ? (forPlayer ? conf->usemedicinehp() : conf->usemedicinehppet()) : 0;
    if (percent >= 1 && percent <= 99) return percent;
    Warn("the configured medicine threshold lies outside 1 to 99; 50 is used");
    return FallbackMedicinePercent;
}

// --- the fight settings ----------------------------------------------------------

const ConfRuntime::PBFightSettingConfig* AutoBattleDataManager::get_fightSetting() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBFightSettingConfig>(FightSettingName,
                                                                                                      Owner);
}

const PBAutoFightSetting* AutoBattleDataManager::GetDefaultAutoFightConfig() const {
    const auto* settings = get_fightSetting();
    return settings ? settings->autofight() : nullptr;
}

const std::vector<PBAutoFightButtonInfo>* AutoBattleDataManager::GetDefaultButtonInfo() const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    // The list stays inside the configuration record, so use the pointer at once and do not store
    // it.
    return conf ? &conf->buttoninfolist() : nullptr;
}

const ConfRuntime::PBWarning* AutoBattleDataManager::GetWarningConf() const {
    const auto* settings = get_fightSetting();
    return settings ? settings->warninginfo() : nullptr;
}

float AutoBattleDataManager::GetWarningRange() const {
    const ConfRuntime::PBWarning* warning = GetWarningConf();
    // A radius of 0 or below counts as not configured, as does a missing warning section.
    return warning && warning->radius() > 0 ? warning->radius() : DefaultWarningRange;
}

float AutoBattleDataManager::GetChangeTargetRadius() const {
    const ConfRuntime::PBWarning* warning = GetWarningConf();
    return warning && warning->change_target_radius() > 0 ? warning->change_target_radius()
                                                          : DefaultChangeTargetRadius;
}

float AutoBattleDataManager::GetAttackRange() const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    // The configured range can only widen the minimum: anything smaller, or no settings, gives
    // MinAttackRange.
    return conf && conf->attackrange() > MinAttackRange ? conf->attackrange() : MinAttackRange;
}

float AutoBattleDataManager::GetFollowRange() const {
    const PBAutoFightSetting* conf = GetDefaultAutoFightConfig();
    return conf && conf->followrange() > 0 ? conf->followrange() : DefaultFollowRange;
}

const ConfRuntime::PBAutoFightTactics* AutoBattleDataManager::GetAutoFightTactics(std::int32_t skillId) const {
    const auto* settings = get_fightSetting();
    return settings ? settings->FindTactics(skillId) : nullptr;
}

// --- monster areas -----------------------------------------------------------------

// Asked anew each time: a kept record would outlive a reload of the configuration.
const ConfMonsterAreaConfig* AutoBattleDataManager::get_monsterConfig() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMonsterAreaConfig>(MonsterAreaConfigName, Owner);
}

const ConfMonsterInfo* AutoBattleDataManager::GetMonsterInfo(int level, int sceneId) const {
    const ConfMonsterAreaConfig* config = get_monsterConfig();
    if (!config) return nullptr;
    for (const ConfMonsterArea& area : config->monster_area()) {
        // The upper level is exclusive, so areas that share a bound do not overlap: with 10 to 20
        // and 20 to 30, level 19 falls in the first and level 20 in the second.
        if (area.min_lv() > level || area.max_lv() <= level) continue;
        // The first area that fits the level decides. If it has no monster for the scene, the
        // answer is null and later areas are not tried.
        return GetMonserInfoBySceneId(area.monster_info(), sceneId);
    }
    return nullptr;
}

const ConfMonsterInfo* AutoBattleDataManager::GetMonserInfoBySceneId(const std::vector<ConfMonsterInfo>& list,
                                                                      int sceneId) {
    if (list.empty()) return nullptr;
    // Scene 0 stands for no particular scene and takes the first entry. The result points into
    // list, so it is valid only as long as that vector is unchanged.
    if (sceneId == 0) return &list.front();
    for (const ConfMonsterInfo& monster : list)
        if (monster.scene_id() == sceneId) return &monster;
    return nullptr;
}

}  // namespace zt
