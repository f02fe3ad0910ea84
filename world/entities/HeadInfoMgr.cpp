/*
 * Turns fight results into floating text events, supplies head bar settings and closes the boss
 * health panel. A fight result is kept and logged, filtered by who took part, then given a float
 * type whose name is built from a side prefix and a damage style. The text leaves as
 * FloatTextEvent, while GetHeadInfo maps the type to its configured look. Configuration is fetched
 * on demand and kept once found, so lookups also work if OnInit ran too early. The boss part rests
 * on CurBossID, which the three event handlers use to decide when to hide the panel.
 */
#include "world/entities/HeadInfoMgr.h"

#include <charconv>
#include <vector>

#include "config/ConfCharacterSheet.h"
#include "config/ConfClientSetting.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "config/ConfCommonProgress.h"
#include "config/ConfHeadInfoConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/combat.pb.h"
#include "richtext/strings/StyleConfigManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

// Each name is the enumerator's own spelling. Configuration entries and the names built in
// ConvertToFloatType are matched against it, so renaming an enumerator also changes what they must
// contain.
constexpr FloatTypeName FloatTypeNames[] = {
#define ZT_FLOAT_TYPE_NAME(name, value) {EFloatType::name, #name},
    ZT_FLOAT_TYPES(ZT_FLOAT_TYPE_NAME)
#undef ZT_FLOAT_TYPE_NAME
};

// The style part of a battle text's kind, by fight damage type.
constexpr const char* StyleNames[] = {"Damage", "Miss", "Block", "Crit", "Heal", "Immune", "Absorb", "Thorns"};
constexpr const char* DefaultStyleName = "Damage";
// Damage, block and crit numbers; heals.
constexpr const char* NumberFormatA = "{0}";
constexpr const char* NumberFormatB = "+{0}";
// Boss panels stay open across scene changes into this scene type.
constexpr int KeepBossPanelSceneType = 2;

void AppendNumber(std::string& line, std::int32_t value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room. No terminator is written; the append uses the end pointer.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}

// The whole text has to be a number that fits an int, otherwise the result is 0: "12" gives 12,
// while "12px", "+5" and an empty text give 0.
int LenientInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityBase* InView(int entityId) { return Singleton<EntityManager>::GetInstance()->GetEntity(entityId); }

// False when the id is not in view as a character or has no sheet.
bool Broadcasts(int entityId) {
    auto* character = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId);
    const ConfCharacterSheet* sheet = character ? character->get_confCharacterSheet() : nullptr;
    return sheet && sheet->boradcastdamage();
}

}  // namespace

std::span<const FloatTypeName> AllFloatTypes() { return FloatTypeNames; }

// An unlisted type gives an empty view, which GetHeadInfo relies on to match no entry.
std::string_view FloatTypeNameOf(EFloatType type) {
    for (const FloatTypeName& entry : FloatTypeNames)
        if (entry.type == type) return entry.name;
    return {};
}

// Splits the description at each colon into name, sprite, two parameters and two offsets.
// "a:b:1:2:3:x" is accepted with iconOffsetY 0, because the last part is not a number.
void HeadBarInfoData::SetIcon(const std::string& description) {
    std::vector<std::string> parts(1);
    for (char c : description) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    // An empty part still counts, but any total other than six leaves the icon fields as they
    // were. An empty description gives one part and so sets no icon.
    if (parts.size() != 6) return;
    iconName = parts[0];
    iconSprite = parts[1];
    iconParam1 = LenientInt(parts[2]);
    iconParam2 = LenientInt(parts[3]);
    iconOffsetX = LenientInt(parts[4]);
    iconOffsetY = LenientInt(parts[5]);
}

// A ring whose oldest entry sits at first_. With room for three and first_ at 0, the first three
// texts fill slots 0, 1 and 2; the fourth overwrites slot 0 and moves first_ to 1.
void HeadInfoMgr::Kept::push_back(const Shown& text) {
    if (count_ < MaxKept) {
        ring_[(first_ + count_++) % MaxKept] = text;
        return;
    }
    ring_[first_] = text;
    first_ = (first_ + 1) % MaxKept;
}

HeadInfoMgr::HeadInfoMgr() = default;

HeadInfoMgr::~HeadInfoMgr() {
    // If the event manager is already gone there is nothing to unregister from, and asking for it
    // must not bring it back during shutdown.
    if (!MonoBehaviourSingle<ClientEventManager>::HasInstance()) return;
    ClientEventManager* events = Events();
    events->UnRegisterEvent(EntityManager::EventEntityRemoved, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp));
    events->UnRegisterEvent(BossGoneEvent, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp2));
    events->UnRegisterEvent(EntityMsgHandler::EventSceneChanged, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp3));
}

void HeadInfoMgr::OnInit() {
    headInfoConfig =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHeadInfoConfig>(HeadInfoConfigName, "HeadInfoMgr");
    ClientEventManager* events = Events();
    // Each registration here needs its counterpart in the destructor, or the event manager would
    // keep a delegate to a destroyed object.
    events->RegisterEvent(EntityManager::EventEntityRemoved, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp));
    events->RegisterEvent(BossGoneEvent, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp2));
    events->RegisterEvent(EntityMsgHandler::EventSceneChanged, ZT_DELEGATE(this, &HeadInfoMgr::OnHideBossHp3));
    if (const ConfHeadInfoSetting* setting = services::ClientSettings().get_headInfoSetting())
        defaultHeight = setting->default_height();
}

// Resets the boss panel only; loaded configuration, cached looks, clips and kept texts stay.
void HeadInfoMgr::Clear() { HideBossHp(); }

// A look is built once per type and then served from the cache. The default look is not cached, so
// a type without an entry is searched for again at each call.
const HeadBarInfoData& HeadInfoMgr::GetHeadInfo(EFloatType type) {
    if (const auto cached = headInfoCache.find(type); cached != headInfoCache.end()) return cached->second;
    // Made before the configuration was read, the manager asks again.
    if (!headInfoConfig)
        headInfoConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHeadInfoConfig>(HeadInfoConfigName,
                                                                                                    "HeadInfoMgr");
    if (!headInfoConfig) return defaultHeadInfo;
    const std::string_view name = FloatTypeNameOf(type);
    for (const ConfHeadInfo& entry : headInfoConfig->headinfo()) {
        // The empty check keeps a type without a name from matching a configuration entry whose
        // name is empty too.
        if (name.empty() || entry.name() != name) continue;
        HeadBarInfoData data;
        data.style = entry.style();
        data.followUser = entry.followuser();
        data.anim = entry.anim();
        data.use2DCamera = entry.use2dcamera();
        data.SetIcon(entry.icon());
        // The style is resolved while the entry is being cached, so a later change of styles does
        // not reach looks already built.
        data.styleInfo = StyleConfigManager::GetInstance()->GetStyleInfo(data.style);
        return headInfoCache.emplace(type, std::move(data)).first->second;
    }
    return defaultHeadInfo;
}

const ConfEntityHeadInfoList* HeadInfoMgr::confEntityHeadInfoList() {
    if (!confEntityHeadInfoList_)
        confEntityHeadInfoList_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEntityHeadInfoList>(
            EntityHeadInfoListName, "HeadInfoMgr");
    return confEntityHeadInfoList_;
}

// Null means no list is loaded, the entity is out of view while the list has entries, or the
// default itself is absent; callers have to allow for it.
const ConfEntityInfo* HeadInfoMgr::GetHeadInfo(int entityId) {
    const ConfEntityHeadInfoList* list = confEntityHeadInfoList();
    if (!list) return nullptr;
    // With no entries the answer does not depend on the entity, so the default is returned even
    // for one out of view.
    if (list->entity_info().empty()) return list->default_info();
    const EntityBase* entity = InView(entityId);
    if (!entity) return nullptr;
    const int logicType = entity->get_EntityLogicType();
    const int attackType = entity->get_CreatureAttackType();
    // Boss and elite kinds differ by how they attack; the rest by kind alone.
    const bool byAttack = logicType == 41 || logicType == 52 || logicType == 53 || logicType == 54;
    for (const ConfEntityInfo& entry : list->entity_info())
        if (entry.logic_entity_type() == logicType && (!byAttack || entry.attack_type() == attackType)) return &entry;
    return list->default_info();
}

// -1 stands both for an entity out of view and for a kind without an index.
int HeadInfoMgr::GetHeadInfoIndex(int entityId) const {
    const EntityBase* entity = InView(entityId);
    return entity ? GetHeadInfoIndexByType(entity->get_EntityLogicType()) : -1;
}

// Several kinds share an index: 12, 23 and 41 all give 2. A new kind gives -1 until it is added
// here.
int HeadInfoMgr::GetHeadInfoIndexByType(int logicType) {
    switch (logicType) {
        case 51: return 0;
        case 52: return 1;
        case 12: case 23: case 41: return 2;
        case 1: case 11: case 21: case 22: case 34: return 3;
        case 13: case 24: return 4;
        case 14: case 25: return 5;
        case 30: case 31: case 32: case 33: case 36: case 37: return 6;
        default: return -1;
    }
}

void HeadInfoMgr::ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                               std::int32_t hpAfter) {
    // Keeping and logging come before the visibility check, so fights that show no text on screen
    // are recorded as well.
    shown.push_back({attackerId, targetId, kind, value, hpAfter});
    // The line is built in a member string so that its buffer can be reused from one hit to the
    // next. 120 on target 7 from attacker 3 ends in "120 on 7 from 3, hp after 80"; a kind the
    // enum does not know is written as its number.
    line_.assign("head info: ");
    if (pb::EFightDamageType_IsValid(kind))
        line_.append(pb::EFightDamageType_Name(static_cast<pb::EFightDamageType>(kind)));
    else
        AppendNumber(line_, kind);
    line_.append(" ");
    AppendNumber(line_, value);
    line_.append(" on ");
    AppendNumber(line_, targetId);
    line_.append(" from ");
    AppendNumber(line_, attackerId);
    line_.append(", hp after ");
    AppendNumber(line_, hpAfter);
    engine::Debug::Log(line_);

    if (!IsCanShowHeadInfo(attackerId, targetId)) return;
    const EFloatType type = ConvertToFloatType(GetHeadStr(attackerId, targetId), GetStyleName(kind));
    // The text is empty for kinds such as a miss, and the event is still sent; the type alone then
    // tells what happened. The overload taking a text drops empty ones instead.
    ShowBattleTextInfo(targetId, type, GetNum(kind, value), 0.0f);
}

void HeadInfoMgr::ShowHeadInfo(int entityId, EFloatType type, const std::string& text) {
    if (text.empty()) return;
    ShowBattleTextInfo(entityId, type, text, 0.0f);
}

void HeadInfoMgr::ShowBattleTextInfo(int entityId, EFloatType type, const std::string& text, float delay) {
    // Listeners read the parameters by position: entity id, float type, text.
    Events()->PushEvent(FloatTextEvent, false, delay, entityId, type, text);
}

bool HeadInfoMgr::IsCanShowHeadInfo(int attackerId, int targetId) {
    // A sheet that broadcasts damage on either side shows the text to everyone; otherwise one side
    // must be the player's own.
    if (Broadcasts(attackerId) || Broadcasts(targetId)) return true;
    const EntityBase* attacker = InView(attackerId);
    const EntityBase* target = InView(targetId);
    return (attacker && attacker->IsMyEntity()) || (target && target->IsMyEntity());
}

// The first match decides, and the user goes before the pet: a user healing itself gets the
// attacker prefix, and a pet hitting the user gets the target prefix. A fight with neither of
// them, shown because it is broadcast, has an empty prefix.
std::string HeadInfoMgr::GetHeadStr(int attackerId, int targetId) {
    const EntityBase* attacker = InView(attackerId);
    const EntityBase* target = InView(targetId);
    if (attacker && attacker->IsUser()) return AttackerPrefix;
    if (target && target->IsUser()) return TargetPrefix;
    if (attacker && attacker->IsUserPet()) return PetAttackerPrefix;
    if (target && target->IsUserPet()) return PetTargetPrefix;
    return {};
}

std::string HeadInfoMgr::GetStyleName(int kind) {
    // The table is indexed by the damage kind, so its order must follow the enum: 3 gives "Crit",
    // while -1 and 8 are out of range and give "Damage".
    return kind >= 0 && kind < static_cast<int>(std::size(StyleNames)) ? StyleNames[kind] : DefaultStyleName;
}

EFloatType HeadInfoMgr::ConvertToFloatType(const std::string& prefix, const std::string& styleName) {
    const std::string name = runtime::Format(FloatTypeFormat, prefix, styleName);
    for (const FloatTypeName& entry : FloatTypeNames)
        if (entry.name == name) return entry.type;
    // A prefix and style that together name no listed type end up as Miss, so a new style needs an
    // enumerator for each prefix it is used with.
    return EFloatType::Miss;
}

// A hit of 120 gives "120" and a heal of 35 gives "+35". An absorb of 0 gives no text, as do the
// kinds that carry no number.
std::string HeadInfoMgr::GetNum(int kind, int value) {
    switch (kind) {
        case pb::DAMAGE_NORAML:
        case pb::DAMAGE_BLOCK:
        case pb::DAMAGE_CRIT: return runtime::Format(NumberFormatA, value);
        case pb::DAMAGE_HEAL: return runtime::Format(NumberFormatB, value);
        case pb::DAMAGE_ABSORB: return value >= 1 ? std::to_string(value) : std::string();
        default: return {};
    }
}

engine::AnimationClipPtr HeadInfoMgr::GetFloatTextAnimClip(const std::string& name) {
    if (const auto cached = animClipCache.find(name); cached != animClipCache.end()) return cached->second;
    engine::AnimationClipPtr clip = engine::Resources::Load<engine::AnimationClip>(FloatTextAnimFolder + name);
    // Only a clip that loaded is kept; a missing one is looked for again at the next request.
    if (clip) animClipCache.emplace(name, clip);
    return clip;
}

float HeadInfoMgr::DefaultHeight(int entityType) const { return entityType == DropEntityType ? 0.5f : defaultHeight; }

// Generates one getter per colour. The configuration is read at each call, and the fallback
// applies only while the list or its common section is missing.
#define ZT_HEAD_INFO_COLOR(property, field, fallback)                                   \
    engine::Color HeadInfoMgr::property() {                                             \
        const ConfEntityHeadInfoList* list = confEntityHeadInfoList();                  \
        return list && list->common_info() ? engine::Color(list->common_info()->field()) \
                                           : engine::Color(fallback);                   \
    }
ZT_HEAD_INFO_COLOR(playerNomalColor, normal_color, engine::Color::white())
ZT_HEAD_INFO_COLOR(enemyPlayerColor, enemy_color, engine::Color::red())
ZT_HEAD_INFO_COLOR(difCampPlayerColor, dif_camp_color, engine::Color::yellow())
ZT_HEAD_INFO_COLOR(redNameColor, red_name_color, engine::Color::red())
ZT_HEAD_INFO_COLOR(playerNomalCampColor, normal_camp_color, engine::Color::white())
ZT_HEAD_INFO_COLOR(petNomalColor, pet_normal_color, engine::Color::white())
#undef ZT_HEAD_INFO_COLOR

float HeadInfoMgr::hideDistance() {
    const ConfEntityHeadInfoList* list = confEntityHeadInfoList();
    // 30 is used until the list and its common section can be read.
    return list && list->common_info() ? list->common_info()->hide_distance() : 30.0f;
}

float HeadInfoMgr::headIconFactor() {
    const ConfEntityHeadInfoList* list = confEntityHeadInfoList();
    return list && list->common_info() ? list->common_info()->head_icon_factor() : 30.0f;
}

// Only a panel asked for is hidden: one never opened is not made for that.
void HeadInfoMgr::HideBossHp() {
    // Cleared even when no panel is open, so that a late event about the former boss no longer
    // matches.
    CurBossID = 0;
    ZtUIManager* panels = SingleBase<ZtUIManager>::GetInstance();
    if (panels->IsPanelShown(BossHpPanelName)) panels->ShowPanel(BossHpPanelName, false);
}

void HeadInfoMgr::OnHideBossHp(const ClientEvent& ev) {
    if (ev.GetParameter<int>(0) == CurBossID) HideBossHp();
}

void HeadInfoMgr::OnHideBossHp2(const ClientEvent& ev) {
    // The second parameter being true keeps the panel open although the id matches.
    if (ev.GetParameter<int>(0) == CurBossID && !ev.GetParameter<bool>(1)) HideBossHp();
}

void HeadInfoMgr::OnHideBossHp3(const ClientEvent&) {
    // The boss id is not compared here: any scene change closes the panel unless the scene manager
    // reports the kept type at that moment.
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() != KeepBossPanelSceneType) HideBossHp();
}

}  // namespace zt
