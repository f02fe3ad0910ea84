/*
 * Holds the player's soul stars as the server reports them, one slot per star sign, and derives
 * totals, resonance and red points from them. The init notify fills the slots, and the train and
 * upgrade responses change only slots that are already filled. Each of the three copies the
 * server's state first and then recomputes the sums from the slots. The configuration is loaded at
 * its first use, and the slots keep pointers into it. Sums are written to copies of the configured
 * property lists, so the configuration itself stays unchanged.
 */
#include "features/growth/soulstar/SoulStarManager.h"

#include <algorithm>
#include <limits>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/ConstellationMsgHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "net/MsgCodeManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

void Prompt(int code, const runtime::BoxArray& args = {}) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, args); }

void Raise(int id, std::int32_t starSignId) { Events()->PushEvent(id, true, 0.0f, static_cast<int>(starSignId)); }

// Star sign ids count from 1 and the slot index is the id minus 1, so this check has to come
// before the subtraction.
bool InRange(std::int32_t starSignId) { return starSignId >= 1 && starSignId <= SoulStarManager::StarCount; }

// Takes over the changing values only. Sign id, level and the configuration pointers are left to
// the callers, and the property list is replaced, not extended.
void CopyState(SoulStarInfo& info, const pb::PBSoulStar& s) {
    info.curIndex = s.cur_index();
    info.curExp = s.cur_exp();
    info.power = s.power();
    info.properties.assign(s.properties().begin(), s.properties().end());
}

}  // namespace

// Searches by the point's own index, not by its position in the list. The result is null without a
// level row or when no point has the current index, so callers have to check it.
const ConfSoulStarPoint* SoulStarInfo::GetCurStarPointConf() const {
    if (!curLevelConf) return nullptr;
    for (const ConfSoulStarPoint& p : curLevelConf->soul_star_point())
        if (p.index() == curIndex) return &p;
    return nullptr;
}

std::int32_t SoulStarInfo::GetPointCount() const { return curLevelConf ? curLevelConf->count() : 0; }

std::string SoulStarInfo::GetPointActiveEffect() const {
    return curLevelConf ? curLevelConf->active_effect() : std::string();
}

std::int32_t SoulStarInfo::GetCurMaxExp() const {
    const ConfSoulStarPoint* point = GetCurStarPointConf();
    return point ? point->max_exp() : 0;
}

// The event bus may outlive a reset manager, which must not be called then.
SoulStarManager::~SoulStarManager() {
    if (MonoBehaviourSingle<ClientEventManager>::HasInstance())
        Events()->UnRegisterEvent(RedPointEvent, EventDelegate(this, &SoulStarManager::OnRefreshSoulStarRedReminder));
}

// Registers the same delegate that the destructor removes; the two have to stay in step.
void SoulStarManager::OnInit() {
    Events()->RegisterEvent(RedPointEvent, EventDelegate(this, &SoulStarManager::OnRefreshSoulStarRedReminder));
}

// Loads at the first call and tries again at later calls as long as nothing was found. The working
// copies of the property lists are taken right after a successful load.
const ConfSoulStarConfig* SoulStarManager::soulStarConfig() {
    if (!config_) {
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfSoulStarConfig>(ConfigName, "SoulStarManager");
        TakePropertyLists();
    }
    return config_;
}

// Takes copies, because the refresh methods write sums into them. A list already taken is kept, so
// running totals are not overwritten with the configured values.
void SoulStarManager::TakePropertyLists() {
    if (!config_) return;
    if (!baseProperties_ && config_->base_property()) baseProperties_ = config_->base_property()->property();
    if (!resonanceProperties_ && config_->resonance_property())
        resonanceProperties_ = config_->resonance_property()->property();
}

std::vector<ConfEquipBaseProperty>* SoulStarManager::basePropertyList() {
    // Called for its side effect: the list is filled when the configuration loads.
    soulStarConfig();
    return baseProperties_ ? &*baseProperties_ : nullptr;
}

std::vector<ConfEquipBaseProperty>* SoulStarManager::resonancePropertyList() {
    soulStarConfig();
    return resonanceProperties_ ? &*resonanceProperties_ : nullptr;
}

// Sign id and level must be set before this call. A level without a successor row counts as the
// highest: with rows up to 10, a star at level 10 finds no row 11, so isMaxLevel becomes true and
// the upgrade cost is empty.
void SoulStarManager::ReadLevelConf(SoulStarInfo& info) {
    info.curLevelConf = GetSoulStarLevelInfo(info.starSignId, info.level);
    // The server's level may be the largest int, which has no next.
    const ConfSoulStarLevel* next = info.level < std::numeric_limits<std::int32_t>::max()
                                        ? GetSoulStarLevelInfo(info.starSignId, info.level + 1)
                                        : nullptr;
    info.isMaxLevel = next == nullptr;
    info.upgradeConsume = next ? next->upgrade_consume() : std::string();
    // Points at the first property of the next level inside the configuration, so it is not owned
    // here.
    info.nextLevelProperty = next && !next->property().empty() ? &next->property().front() : nullptr;
}

// Empty slots are skipped and do not pull the result down to 0: stars at levels 5, 3 and 4 give 3.
// Without a filled slot the result is 0.
std::int32_t SoulStarManager::LowestLevel() const {
    std::optional<std::int32_t> lowest;
    for (const auto& slot : soulStarInfos)
        if (slot) lowest = lowest ? std::min(*lowest, slot->level) : slot->level;
    return lowest.value_or(0);
}

// Replaces the whole state: a star sign absent from the list ends up with an empty slot. The infos
// are destroyed and made again, so a pointer obtained from GetSoulStarInfo earlier is no longer
// valid afterwards.
void SoulStarManager::OnSoulStarInitNotify(const google::protobuf::RepeatedPtrField<pb::PBSoulStar>& list,
                                           std::int32_t power) {
    totalPower = power;
    resonanceLevel = 0;
    nextResonanceConf = nullptr;
    for (auto& slot : soulStarInfos) slot.reset();
    for (const pb::PBSoulStar& s : list) {
        // Checked before the index is made: the server's id may be any int.
        if (!InRange(s.star_sign_id())) continue;
        auto& slot = soulStarInfos[static_cast<std::size_t>(s.star_sign_id() - 1)];
        if (!slot) slot = std::make_unique<SoulStarInfo>();
        SoulStarInfo& info = *slot;
        info.starSignId = s.star_sign_id();
        info.level = s.level();
        CopyState(info, s);
        // Comes after sign id and level are stored, since the rows are looked up by both.
        ReadLevelConf(info);
        info.mapConf = GetSoulStarMapInfo(info.starSignId);
    }
    // Totals and the lowest level over the slots, so a repeated star sign
    // counts once, with its last entry.
    resonanceLevel = LowestLevel();
    RefreshTotalBaseProperty();
    RefreshResonanceInfo();
    CheckSoulStarTabIndicator();
    Singleton<ConstellationManager>::GetInstance()->RefreshConstellationRedReminder(SoulStarTabPosition);
}

// The power is taken over even when the star is absent or its slot is empty. The message to show
// is chosen by comparing the new state with the old one, so the old index and exp must survive
// until CopyState.
void SoulStarManager::OnSoulStarTrainResponse(std::int32_t starSignId, const pb::PBSoulStar* s, std::int32_t power) {
    totalPower = power;
    SoulStarInfo* info = s ? GetSoulStarInfo(starSignId) : nullptr;
    if (!info) return;
    info->starSignId = starSignId;
    info->level = s->level();
    const ConfSoulStarPoint* point = info->GetCurStarPointConf();
    // Computed in 64 bits, because the difference of two 32-bit values may not fit in 32 bits.
    const std::int64_t gain = static_cast<std::int64_t>(s->cur_exp()) - info->curExp;
    const ConfSoulStarConfig* conf = soulStarConfig();
    // The order of the tests decides the message. A move to a later point, or a full last point,
    // is reported before any gain. After that, with 40 exp before and 55 now, the gain of 15 is a
    // lucky one if the configured limit is 10 and an ordinary one if it is 20. A limit of 0 turns
    // the lucky message off.
    if (s->cur_index() > info->curIndex) {
        Prompt(PointFullCode);
    } else if (info->curIndex == info->GetPointCount() - 1 && point && s->cur_exp() >= point->max_exp()) {
        Prompt(PointFullCode);
    } else if (conf && conf->train_lucky_exp() > 0 && gain >= conf->train_lucky_exp()) {
        Prompt(LuckyTrainCode, runtime::MakeBoxArray(static_cast<int>(gain)));
    } else if (gain > 0) {
        Prompt(TrainGainCode, runtime::MakeBoxArray(static_cast<int>(gain)));
    }
    // Only now may the old index and exp be overwritten, as the comparisons above are done.
    CopyState(*info, *s);
    RefreshTotalBaseProperty();
    Raise(ChangedEvent, starSignId);
    Raise(RedPointEvent, starSignId);
}

// A new level changes the configuration rows and may change the lowest level, so both are read
// again before the totals. Raising one of three stars at level 3 to 4 leaves the resonance level
// at 3 and lifts the progress towards the next one from 0 to 1.
void SoulStarManager::OnSoulStarUpgradeResponse(std::int32_t starSignId, const pb::PBSoulStar* s,
                                                std::int32_t power) {
    totalPower = power;
    SoulStarInfo* info = s ? GetSoulStarInfo(starSignId) : nullptr;
    if (!info) return;
    info->starSignId = starSignId;
    info->level = s->level();
    CopyState(*info, *s);
    ReadLevelConf(*info);
    Prompt(UpgradeCode, runtime::MakeBoxArray(static_cast<int>(info->level)));
    resonanceLevel = LowestLevel();
    RefreshTotalBaseProperty();
    RefreshResonanceInfo();
    Raise(ChangedEvent, starSignId);
    Raise(RedPointEvent, starSignId);
}

// Training costs what the current point asks, an upgrade what the level asks. Only a request is
// sent here; the slot stays as it is until the response arrives. Training without a configured
// point does nothing.
void SoulStarManager::OnClickSoulStarUp(std::int32_t starSignId, bool train) {
    SoulStarInfo* info = GetInstance()->GetSoulStarInfo(starSignId);
    if (!info) return;
    if (train) {
        const ConfSoulStarPoint* point = info->GetCurStarPointConf();
        if (point && ItemUtils::IsConsumeEnough(point->train_consume(), true, true, true))
            ConstellationMsgHandler::SendSoulStarTrainRequest(starSignId);
    } else if (ItemUtils::IsConsumeEnough(info->upgradeConsume, true, true, true)) {
        ConstellationMsgHandler::SendSoulStarUpgradeRequest(starSignId);
    }
}

// Null for an id out of range and for an empty slot. The slot keeps ownership, so the pointer must
// not be held across an init notify.
SoulStarInfo* SoulStarManager::GetSoulStarInfo(std::int32_t starSignId) {
    return InRange(starSignId) ? soulStarInfos[static_cast<std::size_t>(starSignId - 1)].get() : nullptr;
}

// Null means no configuration, no such star sign or no such level; ReadLevelConf relies on the
// last case to recognise the highest level.
const ConfSoulStarLevel* SoulStarManager::GetSoulStarLevelInfo(std::int32_t starSignId, std::int32_t level) {
    const ConfSoulStarConfig* conf = soulStarConfig();
    if (!conf) return nullptr;
    const auto item = std::find_if(conf->soul_star().begin(), conf->soul_star().end(),
                                   [&](const ConfSoulStarItem& i) { return i.id() == starSignId; });
    if (item == conf->soul_star().end()) return nullptr;
    for (const ConfSoulStarLevel& l : item->soul_star_level())
        if (l.level() == level) return &l;
    return nullptr;
}

// Needs an exact level, not the last one reached, so a gap in the configured levels gives null.
const ConfSoulStarResonance* SoulStarManager::GetSoulStarResonanceInfo(std::int32_t level) {
    const ConfSoulStarConfig* conf = soulStarConfig();
    if (!conf) return nullptr;
    for (const ConfSoulStarResonance& r : conf->soul_star_resonance())
        if (r.level() == level) return &r;
    return nullptr;
}

const ConfSoulStarMap* SoulStarManager::GetSoulStarMapInfo(std::int32_t starSignId) {
    const ConfSoulStarConfig* conf = soulStarConfig();
    if (!conf) return nullptr;
    for (const ConfSoulStarMap& m : conf->soul_star_map())
        if (m.id() == starSignId) return &m;
    return nullptr;
}

// Accepts a null map, so the result of the look-up by star sign can be passed on unchecked.
const ConfSoulStarMapPoint* SoulStarManager::GetSoulStarMapInfo(const ConfSoulStarMap* map, std::int32_t index) {
    if (!map) return nullptr;
    for (const ConfSoulStarMapPoint& p : map->soul_star_point())
        if (p.index() == index) return &p;
    return nullptr;
}

std::string SoulStarManager::GetConsumeLabelText(const ConsumeInfo* entry) {
    return ConsumeManager::GetCurrencyDataString(entry);
}

// Resets the values but keeps the entries, since their types decide which properties are summed.
void SoulStarManager::ClearBaseProperty() {
    if (auto* list = basePropertyList())
        for (ConfEquipBaseProperty& e : *list) e.set_property_value(0);
}

// Adds to what the totals already hold, so a full recount has to clear them first. A property type
// that the configured list lacks is left out.
void SoulStarManager::RefreshBaseProperty(const std::vector<pb::PBBasicProperty>& list) {
    std::vector<ConfEquipBaseProperty>* totals = basePropertyList();
    if (!totals) return;
    for (const pb::PBBasicProperty& p : list) {
        const auto e = std::find_if(totals->begin(), totals->end(), [&](const ConfEquipBaseProperty& t) {
            return t.property_type() == static_cast<std::int32_t>(p.property_type());
        });
        // Summed as the original's wrapping int.
        if (e != totals->end())
            e->set_property_value(static_cast<std::int32_t>(static_cast<std::uint32_t>(e->property_value()) +
                                                            static_cast<std::uint32_t>(p.property_value())));
    }
}

// Recounts from all filled slots instead of adding differences: two stars with 10 and 15 of the
// same property give 25, however often this runs.
void SoulStarManager::RefreshTotalBaseProperty() {
    ClearBaseProperty();
    for (const auto& slot : soulStarInfos)
        if (slot) RefreshBaseProperty(slot->properties);
}

// Adds to each target entry the first source entry of the same type; types found only in the
// source are ignored. It serves the stored totals as well as the preview copies.
void SoulStarManager::RefreshResonancePropertyValue(std::vector<ConfEquipBaseProperty>* target,
                                                    const std::vector<ConfEquipBaseProperty>* source) {
    if (!target || !source) return;
    for (ConfEquipBaseProperty& t : *target) {
        const auto s = std::find_if(source->begin(), source->end(), [&](const ConfEquipBaseProperty& e) {
            return e.property_type() == t.property_type();
        });
        // The addition runs on unsigned values, because overflow of a signed int is undefined in
        // C++.
        if (s != source->end())
            t.set_property_value(static_cast<std::int32_t>(static_cast<std::uint32_t>(t.property_value()) +
                                                           static_cast<std::uint32_t>(s->property_value())));
    }
}

// The bonuses of all levels reached add up: at resonance level 2 the rows for 1 and 2 both count,
// the row for 3 does not.
void SoulStarManager::RefreshResonanceProperty() {
    const ConfSoulStarConfig* conf = soulStarConfig();
    std::vector<ConfEquipBaseProperty>* totals = resonancePropertyList();
    if (!conf || !totals) return;
    for (ConfEquipBaseProperty& e : *totals) e.set_property_value(0);
    for (const ConfSoulStarResonance& r : conf->soul_star_resonance())
        if (r.level() <= resonanceLevel) RefreshResonancePropertyValue(totals, &r.property());
}

// Requires an up-to-date resonanceLevel. The progress counts the stars already above it: levels 3,
// 4 and 5 give resonance level 3 and a progress of 2. Without a row for the next level the
// progress stays 0.
void SoulStarManager::RefreshResonanceInfo() {
    RefreshResonanceProperty();
    nextResonanceProgress = 0;
    nextResonanceConf = resonanceLevel < std::numeric_limits<std::int32_t>::max()
                            ? GetSoulStarResonanceInfo(resonanceLevel + 1)
                            : nullptr;
    if (!nextResonanceConf) return;
    for (const auto& slot : soulStarInfos)
        if (slot && slot->level > resonanceLevel) ++nextResonanceProgress;
}

// Previews the totals at the next resonance level: a current 30 and a further 10 in the next row
// give 40. It works on copies, so the stored totals keep their values, and it returns nothing when
// there is no next row or no property list.
std::optional<std::vector<ConfEquipBaseProperty>> SoulStarManager::GetNextResonanceProperty() const {
    if (!resonanceProperties_ || !nextResonanceConf) return std::nullopt;
    std::vector<ConfEquipBaseProperty> copies;
    for (const ConfEquipBaseProperty& e : *resonanceProperties_) {
        ConfEquipBaseProperty copy;
        copy.set_property_type(e.property_type());
        copy.set_property_value(e.property_value());
        copies.push_back(std::move(copy));
    }
    RefreshResonancePropertyValue(&copies, &nextResonanceConf->property());
    return copies;
}

// Decides which cost applies and whether the player can pay it. With 10 points, a star at index 9
// with full exp looks at the upgrade cost, while one at index 8 looks at the cost of training its
// point. A star that is full at its highest level never shows the mark.
bool SoulStarManager::CheckSoulStarIndicator(SoulStarInfo* info) {
    if (!info) return false;
    // Indexes count from 0, so the last is the count minus 1. Without a level row this is -1 and
    // the exp limit is 0, which sends a star at index 0 with 0 exp to the upgrade cost.
    const std::int32_t lastIndex = info->curLevelConf ? info->curLevelConf->count() - 1 : -1;
    const ConfSoulStarPoint* point = info->GetCurStarPointConf();
    const std::int32_t maxExp = point ? point->max_exp() : 0;
    // Cleared before the early returns, so a star that leaves through one of them does not keep an
    // old mark.
    info->showRedPoint = false;
    const std::string* cost = nullptr;
    if (info->curExp >= maxExp && info->curIndex >= lastIndex) {
        if (info->isMaxLevel) return false;
        cost = &info->upgradeConsume;
    } else {
        if (!point) return false;
        cost = &point->train_consume();
    }
    info->showRedPoint = ConsumeManager::IsConsumeItemFull(*cost, false, false);
    return info->showRedPoint;
}

// Stops at the first star with a mark, which is enough for the tab. The stars after it are not
// checked and keep their previous marks; CheckAllSoulStarIndicator brings all of them up to date.
bool SoulStarManager::CheckSoulStarTabIndicator() {
    showSoulStaTabRedReminder = false;
    for (const auto& slot : soulStarInfos) {
        showSoulStaTabRedReminder = CheckSoulStarIndicator(slot.get());
        if (showSoulStaTabRedReminder) return true;
    }
    return false;
}

void SoulStarManager::CheckAllSoulStarIndicator() {
    for (const auto& slot : soulStarInfos) CheckSoulStarIndicator(slot.get());
}

// Runs on each red point event, including those raised by the train and upgrade responses. While
// the overview or the detail panel is visible it changes nothing.
void SoulStarManager::OnRefreshSoulStarRedReminder(const ClientEvent&) {
    const ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelVisible(OverviewPanelName) || ui->IsPanelVisible(DetailPanelName)) return;
    CheckSoulStarTabIndicator();
    Singleton<ConstellationManager>::GetInstance()->RefreshConstellationRedReminder(SoulStarTabPosition);
}

}  // namespace zt
