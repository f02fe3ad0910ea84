// The equipment half of the mount manager: the six training slots, their
// resonance tiers and the training request.
#include <algorithm>
#include <climits>

#include "core/ConfigTextFormat.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "features/pets/MountManager.h"
#include "features/pets/MountMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// Looks the key up in the mount window's text group, so callers pass only the key.
std::string MountText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MountManager::MountTextGroup, key);
}

// Splits at ';' and at the full-width semicolon, empty parts dropped.
std::vector<std::string> SplitCost(const std::string& cost) {
    // The full-width semicolon takes three bytes in UTF-8, so it is compared as a string and
    // skipped as a whole. Its first byte cannot occur inside another valid character, so a match
    // never starts in the middle of one.
    static const std::string wide = "\xEF\xBC\x9B";  // U+FF1B
    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i < cost.size();) {
        if (cost[i] == ';') {
            ++i;
        } else if (cost.compare(i, wide.size(), wide) == 0) {
            i += wide.size();
        } else {
            // Ordinary text is copied byte by byte, and the continue skips the flush below, which
            // runs only after a separator. So "a;;b" gives "a" and "b".
            part += cost[i++];
            continue;
        }
        if (!part.empty()) parts.push_back(std::move(part));
        // A moved-from string has an unspecified value, so it is cleared before it collects the
        // next part.
        part.clear();
    }
    // The last part usually has no separator after it and would be lost without this.
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

}  // namespace

// The pointer goes into mountEquipList and is valid only until BuildMountEquipList or ClearMounts
// runs.
MountEquipInfo* MountManager::GetMountEquipInfo(int equipId) {
    for (MountEquipInfo& info : mountEquipList)
        if (info.equipId == equipId) return &info;
    return nullptr;
}

const ConfMountEquipItem* MountManager::GetMountEquipConf(int equipType) {
    const ConfMountConfig* config = get_mountConfig();
    if (!config) return nullptr;
    for (const ConfMountEquipItem& item : config->mount_equip())
        if (item.equip_type() == equipType) return &item;
    return nullptr;
}

const ConfMountEquipLevel* MountManager::GetMountEquipLevelConf(const ConfMountEquipItem* item, int level) {
    if (!item) return nullptr;
    for (const ConfMountEquipLevel& entry : item->mount_equip_level())
        if (entry.equip_level() == level) return &entry;
    return nullptr;
}

// Takes the first match, so the grades must be listed by rising top level. With tops 10 and 20,
// level 10 gives the first grade, 11 the second, and 21 none.
const ConfMountEquipGradeItem* MountManager::GetMountEquipGradeConf(int level) {
    const ConfMountConfig* config = get_mountConfig();
    if (!config) return nullptr;
    for (const ConfMountEquipGradeItem& grade : config->equip_grade())
        if (grade.max_level() >= level) return &grade;
    return nullptr;
}

std::string MountManager::GetMountEquipIcon(const ConfMountEquipGradeItem* gradeItem, int equipType) {
    if (!gradeItem) return {};
    for (const ConfMountEquipShowItem& show : gradeItem->mount_equip())
        if (show.equip_type() == equipType) return show.icon();
    return {};
}

// Formats twice: the slot id and the grade's item class make the text key, such as
// mount_equip_name_2_3, and the grade number then fills the text found under it. A level above
// every grade gives an empty name.
std::string MountManager::GetMountEquipName(int equipId, int level) {
    const ConfMountEquipGradeItem* grade = GetMountEquipGradeConf(level);
    if (!grade) return {};
    const std::string key = FormatConfigText(EquipNameKey, equipId, grade->item_class());
    return FormatConfigText(MountText(key), grade->grade());
}

int MountManager::GetMountEquipRuleID() {
    const ConfMountConfig* config = get_mountConfig();
    return config ? config->mount_equip_ruleid() : 0;
}

// On refusal, reason holds the text to show; it stays empty when there is no slot at all. The top
// level is tested first, so a finished slot never reports a missing role level.
bool MountManager::IsMountEquipCanUpgrade(const MountEquipInfo* info, std::string& reason) {
    reason.clear();
    if (!info) return false;
    if (info->curLevel >= info->maxLevel) {
        reason = MountText(TopLevelKey);
        return false;
    }
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a player or a level row there is no role level to compare, and the slot passes.
    if (!user || !info->levelConf) return true;
    if (user->get_Level() >= info->levelConf->player_lv()) return true;
    reason = FormatConfigText(MountText(RoleLevelKey), info->levelConf->player_lv());
    return false;
}

// Works in two lookups, blessing to rate and rate to grade. Each loop keeps its last match, so
// both tables must be in rising order.
std::string MountManager::GetMountEquipUpgradeRateDesc(int zhufu, const ConfMountEquipLevel* levelConf) {
    if (!levelConf) return {};
    int rate = 0;
    // The comparison is strict: with rows 0 -> 10 and 50 -> 30, a blessing of 50 still gives rate
    // 10, and 51 gives 30. The grade lookup below includes equality, so a grade starting at rate
    // 30 is reached by exactly 30.
    for (const ConfMountEquipRate& entry : levelConf->equip_rate())
        if (entry.rate_exp() < zhufu) rate = entry.rate();
    int grade = 0;
    if (const ConfMountConfig* config = get_mountConfig())
        for (const ConfMountEquipRateGrade& entry : config->equip_rate_grade())
            if (entry.rate() <= rate) grade = entry.grade();
    return MountText(FormatConfigText(RateGradeKey, grade));
}

// Returns 0 both when there is no next level and when that level lacks the property.
int MountManager::GetMountEquipNextProperty(const MountEquipInfo* info, int propertyType) {
    if (!info || !info->nextProperty) return 0;
    for (const ConfEquipBaseProperty& entry : *info->nextProperty)
        if (entry.property_type() == propertyType) return entry.property_value();
    return 0;
}

bool MountManager::HasUnlockMountEquip() const {
    return std::any_of(mountEquipList.begin(), mountEquipList.end(), [](const MountEquipInfo& i) { return i.isUnlock; });
}

// No value means that no slots are known; an empty list means that none of them contributes. The
// sums come from the configured level rows, not from the properties the server sent.
std::optional<std::vector<ConfEquipBaseProperty>> MountManager::GetMountEquipTotalProperty() {
    if (mountEquipList.empty()) return std::nullopt;
    std::vector<ConfEquipBaseProperty> total;
    for (const MountEquipInfo& info : mountEquipList)
        if (info.isUnlock && info.levelConf) RefreshTotalProperty(&total, &info.levelConf->property());
    return total;
}

// The weakest slot decides the tier, locked slots included. Levels 12, 10 and 15 with tiers at 5,
// 10 and 20 give lowest 10 and so tier 10. With no tier reached, level is 0 and the result null.
// The result points into the configuration.
const std::vector<ConfEquipBaseProperty>* MountManager::GetCurResonanceProperty(int& level) {
    level = 0;
    const ConfMountConfig* config = get_mountConfig();
    if (mountEquipList.empty() || !config || config->equip_resonance().empty()) return nullptr;
    int lowest = INT_MAX;
    for (const MountEquipInfo& info : mountEquipList) lowest = std::min(lowest, info.curLevel);
    // One slot still at level 0 is enough to rule out resonance.
    if (lowest <= 0) return nullptr;
    const ConfMountEquipResonance* best = nullptr;
    // Keeps the highest tier reached, whatever the order of the tiers in the configuration.
    for (const ConfMountEquipResonance& tier : config->equip_resonance())
        if (tier.equip_level() <= lowest && (!best || tier.equip_level() > best->equip_level())) best = &tier;
    if (!best) return nullptr;
    level = best->equip_level();
    return &best->property();
}

const std::vector<ConfEquipBaseProperty>* MountManager::GetNextResonanceProperty(int level, bool& isMax,
                                                                                 int& nextLevel, int& count) {
    // The outputs are set before the early return, so missing data reads as null with isMax false,
    // apart from the top tier, which sets isMax.
    isMax = false;
    nextLevel = level;
    count = 0;
    const ConfMountConfig* config = get_mountConfig();
    if (mountEquipList.empty() || !config || config->equip_resonance().empty()) return nullptr;
    const std::vector<ConfEquipBaseProperty>* result = nullptr;
    // Stops at the first tier above level, so unlike the search for the current tier this one
    // needs them in rising order.
    for (const ConfMountEquipResonance& tier : config->equip_resonance())
        if (tier.equip_level() > level) {
            nextLevel = tier.equip_level();
            result = &tier.property();
            break;
        }
    // An unchanged nextLevel means the loop found no higher tier.
    if (nextLevel == level) {
        isMax = true;
        return nullptr;
    }
    // Counts the slots that already meet the next tier: with levels 12, 20 and 25 and a next tier
    // of 20, count is 2.
    for (const MountEquipInfo& info : mountEquipList)
        if (info.curLevel >= nextLevel) ++count;
    return result;
}

std::vector<std::string> MountManager::SelectedCostParts() const {
    if (!curSelMountEquip || !curSelMountEquip->levelConf) return {};
    return SplitCost(curSelMountEquip->levelConf->prop_cost());
}

// Needs a selected slot; both callers check that. The lock is set before sending so that another
// click is refused until the answer, or a refusal through OnUnlockMountEquipTrain, releases it.
void MountManager::SendTrainRequest() {
    isLockBless = true;
    MountMsgHandler::SendMountEquipTrainRequest(static_cast<pb::EMountEquipType>(curSelMountEquip->equipId),
                                                isCostReplace);
}

// The first cost part may be replaced by yuanbao, the second never. A slot without a cost goes
// straight to the request. False can also mean that a payment was started, after which
// OnPayCurrencyDelegate carries on.
bool MountManager::OnClickUpgradeMountEquip(const pb::PBPropsInfo* yuanbaoCost) {
    if (isLockBless || !curSelMountEquip) return false;
    const std::vector<std::string> parts = SelectedCostParts();
    if (!parts.empty()) {
        // With replacement on, a shortage of the first part is not the end, so the item check gets
        // its three flags as false.
        const bool prompt = !isCostReplace;
        if (!ItemUtils::IsConsumeEnough(parts[0], prompt, prompt, prompt)) {
            if (!yuanbaoCost || !isCostReplace) return false;
            CurrencyDataMgr* currency = Singleton<CurrencyDataMgr>::GetInstance();
            if (!currency->IsEnoughCurrencyByPropsInfo(yuanbaoCost, yuanbaoCost->item_num(), true)) {
                // The request is not sent here when the currency is short; it is left to the
                // callback passed along.
                currency->PayCurrency(yuanbaoCost->tpl_id(), yuanbaoCost->item_num(),
                                      ZT_DELEGATE(this, &MountManager::OnPayCurrencyDelegate), true);
                return false;
            }
        }
        if (parts.size() > 1 && !ItemUtils::IsConsumeEnough(parts[1], true, true, true)) return false;
    }
    SendTrainRequest();
    return true;
}

void MountManager::OnPayCurrencyDelegate() {
    // The selection may have gone between the click and this callback, so it is read afresh, and
    // its second cost part is checked again.
    if (!curSelMountEquip) return;
    const std::vector<std::string> parts = SelectedCostParts();
    if (parts.size() > 1 && !ItemUtils::IsConsumeEnough(parts[1], true, true, true)) return;
    SendTrainRequest();
}

// Reads curLevel, maxLevel and equipId, so these must be set first. keepMissingNext decides what
// happens when the next level has no row: a rebuild clears the old properties, a training answer
// keeps them.
void MountManager::RefreshMountEquipGrade(MountEquipInfo& info, const ConfMountEquipItem* conf, bool keepMissingNext) {
    const ConfMountEquipGradeItem* grade = GetMountEquipGradeConf(info.curLevel);
    info.itemClass = grade ? grade->item_class() : 0;
    info.grade = grade ? grade->grade() : 0;
    info.icon = GetMountEquipIcon(grade, info.equipId);
    // A slot without configuration keeps the default maxLevel 0 in a rebuild, so even level 0
    // counts as the top and has no next properties.
    if (info.curLevel >= info.maxLevel) {
        info.nextProperty.reset();
    } else if (const ConfMountEquipLevel* next = GetMountEquipLevelConf(conf, info.curLevel + 1)) {
        info.nextProperty = next->property();
    } else if (!keepMissingNext) {
        info.nextProperty.reset();
    }
}

void MountManager::BuildMountEquipList(const pb::PBMountEquipItemList* equips) {
    // The selection is remembered by id because clearing the list destroys the element it points
    // to; -1 stands for none.
    const int selected = curSelMountEquip ? curSelMountEquip->equipId : -1;
    curSelMountEquip = nullptr;
    mountEquipList.clear();
    if (!equips) return;
    for (const pb::PBMountEquipItem& item : equips->equip_list()) {
        MountEquipInfo& info = mountEquipList.emplace_back();
        info.equipId = item.equip_id();
        info.isUnlock = item.is_unlock();
        info.curLevel = item.cur_level();
        info.curZhufu = item.cur_zhufu();
        if (item.has_equip_pro())
            info.curProperty.assign(item.equip_pro().property_list().begin(), item.equip_pro().property_list().end());
        const ConfMountEquipItem* conf = GetMountEquipConf(info.equipId);
        if (conf) {
            info.unlockLv = conf->unlock_lv();
            info.maxLevel = conf->max_level();
        }
        // A locked slot keeps no level row, grade 0 and no next properties, but still has its
        // unlock level and top level.
        if (!info.isUnlock) continue;
        info.levelConf = GetMountEquipLevelConf(conf, info.curLevel);
        RefreshMountEquipGrade(info, conf, false);
    }
    // The window's selection follows its slot into the new list.
    if (selected >= 0) curSelMountEquip = GetMountEquipInfo(selected);
}

// Updates the slot in place, so the window's selection stays valid, unlike after a full rebuild.
void MountManager::OnMountEquipTrainResponse(const pb::PBMountEquipItem* curEquip, int equipPower) {
    // Released before the early returns, so an answer without a known slot does not leave the
    // button locked.
    isLockBless = false;
    mountEquipTotalPower = equipPower;
    if (!curEquip) return;
    MountEquipInfo* info = GetMountEquipInfo(curEquip->equip_id());
    if (!info) return;
    // Read before it is overwritten, for the gain reported below: 30 to 45 reports 15. When the
    // level changes, the level message goes out instead.
    const int oldZhufu = info->curZhufu;
    info->isUnlock = curEquip->is_unlock();
    info->curZhufu = curEquip->cur_zhufu();
    if (curEquip->has_equip_pro())
        info->curProperty.assign(curEquip->equip_pro().property_list().begin(),
                                 curEquip->equip_pro().property_list().end());
    MsgCodeManager* codes = SingleBase<MsgCodeManager>::GetInstance();
    if (curEquip->cur_level() != info->curLevel) {
        info->curLevel = curEquip->cur_level();
        const ConfMountEquipItem* conf = GetMountEquipConf(info->equipId);
        if (conf) {
            info->unlockLv = conf->unlock_lv();
            info->maxLevel = conf->max_level();
            info->levelConf = GetMountEquipLevelConf(conf, info->curLevel);
        }
        RefreshMountEquipGrade(*info, conf, true);
        codes->ParseMsg(LevelUpCode, GetMountEquipName(info->equipId, info->curLevel), info->curLevel);
    } else if (info->curZhufu > oldZhufu) {
        // Counted wide: the server's blessings may be any ints.
        codes->ParseMsg(BlessGainedCode, std::int64_t{info->curZhufu} - oldZhufu);
    }
    // Listeners receive the pointer to the updated slot, so the event comes after all its fields
    // are set.
    ClientEventManager::GetInstance()->PushEvent(EventMountEquipTrained, true, 0.0f, info);
}

// Ends the wait without changing the slot, so the same training can be requested again.
void MountManager::OnUnlockMountEquipTrain() {
    isLockBless = false;
    Raise(EventMountEquipTrainRefused);
}

void MountManager::OnMountEquipChangeNotice(const pb::PBMountEquipItemList* equips, int equipPower) {
    mountEquipTotalPower = equipPower;
    // The list is replaced before the event goes out, so listeners read the new slots. Pointers to
    // slots taken earlier are no longer valid.
    BuildMountEquipList(equips);
    Raise(EventMountEquipChanged);
}

}  // namespace zt
