/*
 * Fills and places the marker floating above one entity, which is known by id and looked up again
 * through get_entity() whenever it is needed. Init binds the id and runs the first refreshes;
 * events and the periodic relation check run refreshes again later, and these read their state
 * from the entity rather than from the caller. RefreshName sets the texts first and the colours
 * last, by the PVP dungeon rules or the normal ones. relationType links the colouring to
 * LateUpdate: the periodic check stays idle until a colour rule has stored a relation there.
 */
#include "world/hud/UIHeadInfo.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "config/ConfCommonProgress.h"
#include "config/ConfItemBase.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathfUtils.h"
#include "core/TimeManager.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildController.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/WildBossManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

// Each string pairs a prefab field with the member it fills, so the strings must keep matching the
// prefab's names.
ZT_SCRIPT(UIHeadInfo, engine::MonoBehaviour) {
    t.Field("hpBar", &UIHeadInfo::hpBar);
    t.Field("nameLabel", &UIHeadInfo::nameLabel);
    t.Field("campGuildLabel", &UIHeadInfo::campGuildLabel);
    t.Field("qualityMark", &UIHeadInfo::qualityMark);
    t.Field("stateMark", &UIHeadInfo::stateMark);
    t.Field("starSignIcon", &UIHeadInfo::starSignIcon);
    t.Field("campFlag", &UIHeadInfo::campFlag);
    t.Field("titleIcon", &UIHeadInfo::titleIcon);
    t.Field("titleLabel", &UIHeadInfo::titleLabel);
    t.Field("hpTrail", &UIHeadInfo::hpTrail);
    t.Field("hpTrailBack", &UIHeadInfo::hpTrailBack);
}

namespace {

// DroppedItem is compared with the entity type, the next two with the logic type and the last two
// with EntityState.
constexpr int DroppedItem = 8;
constexpr int TeammateLogic = 13;
constexpr int GatherLogic = 30;
constexpr int EntityDeadState = 1;
constexpr int EntityMarkedState = 2;

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
HeadInfoMgr* Heads() { return Singleton<HeadInfoMgr>::GetInstance(); }
ZtSceneManager* Scene() { return Singleton<ZtSceneManager>::GetInstance(); }

std::string Text(int group, const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

// Robots count as players here, so they get the guild line and the player colours too.
bool PlayerLike(const EntityBase& e) { return e.IsPlayer() || e.IsUser() || e.IsRobotPlayer(); }

// Kit anchors do not follow a widget that was hidden or scaled to nothing.
void ReAnchor(UIWidget* widget) {
    widget->ResetAnchors();
    widget->UpdateAnchors();
}

void ShowAnchored(UIWidget* widget) {
    widget->gameObject()->SetActive(true);
    ReAnchor(widget);
}

// Takes null, so callers can pass an unset widget reference straight on.
void Hide(UIWidget* widget) {
    if (widget) widget->gameObject()->SetActive(false);
}

engine::Color ToColor(const engine::Color32& c) { return engine::Color(c); }

// Depth-first search by exact name: a child is tested before its descendants, and its whole
// subtree before the next sibling. The root itself is not tested, and null means no match.
engine::GameObject* FindBelow(engine::Transform* root, const std::string& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* deeper = FindBelow(child, name)) return deeper;
    }
    return nullptr;
}

// The colour a player's own rules give its name: none for a teammate (it
// keeps the normal one), then a red name's, then another camp's than the user's.
std::optional<engine::Color> PlayerRuleColour(const EntityBase& player) {
    if (player.get_EntityLogicType() == TeammateLogic) return std::nullopt;
    if (player.IsRedName()) return Heads()->redNameColor();
    const UserEntity* user = Entities()->get_userEntity();
    // Camp 0 means no camp, and a missing user counts as 0 as well. Own 1 against other 2 gives
    // the other-camp colour, while own 1 against other 0 gives no rule.
    const int own = user ? user->get_CampID() : 0;
    const int other = player.get_CampID();
    if (own != 0 && other != 0 && own != other) return Heads()->difCampPlayerColor();
    return std::nullopt;
}

// Asks the manager that fits the scene type for the entity's side. Scene type 7 goes by guild id
// and takes any entity; 5 and 10 need a role id, so anything but a PlayerEntity gets 0 there.
int BattleSide(const EntityBase& entity) {
    const auto* player = dynamic_cast<const PlayerEntity*>(&entity);
    switch (Scene()->get_scene_type()) {
        case 7: return SingleBase<GuildChallengeManager>::GetInstance()->GetRoleCampByGuildId(entity.get_GuildID());
        case 5:
            return player ? Singleton<BattlefiledManager>::GetInstance()->GetRoleCampByRoleId(player->get_role_id()) : 0;
        case 10:
            return player ? SingleBase<GuildBattleManager>::GetInstance()->GetRoleCampByRoleId(player->get_role_id())
                          : 0;
        default: return 0;
    }
}

}  // namespace

// A separate flag marks the lookup as done, so even a null result is not asked for again.
engine::Transform* UIHeadInfo::get_tran() {
    if (!tranCached) {
        tran = transform();
        tranCached = true;
    }
    return tran;
}

// Resolves the bound id to a living entity, or null. The weak reference is a cache that counts
// only while the entity lives and still carries this id, so a rebind or a destroyed entity leads
// to a fresh lookup. The raw pointer owns nothing; fetch it again rather than storing it.
EntityBase* UIHeadInfo::get_entity() {
    if (const auto cached = entity.lock(); cached && cached->entityId == entityId) return cached.get();
    entity = Entities()->GetEntityRef(entityId);
    return entity.lock().get();
}

// Returns false when the id resolves to no entity, and then no widget has been touched. SetStyle
// belongs before this call, because RefreshName already uses the prefix it stores.
bool UIHeadInfo::Init(int id) {
    entityId = id;
    // A relation left from an earlier entity would otherwise keep the periodic check running for
    // the new one.
    relationType = NotEvaluated;
    EntityBase* e = get_entity();
    if (!e) return false;
    // Must be read before RefreshName, which can already move the icon through RefreshTitlePos;
    // this is the place the icon returns to.
    if (titleIcon) titleIconHomePos = titleIcon->transform()->localPosition();
    RefreshName();
    const int type = e->get_EntityType();
    // Types outside 0 to 9 get no state mark, health bar or title from Init.
    if (type >= 0 && type <= 9) {
        RefreshState();
        if (e->AsCharacter()) {
            RefreshProgressBar();
            ShowTitleInfo();
        }
    }
    const int logic = e->get_EntityLogicType();
    // Both effects are stopped before one is chosen, so at most one plays: logic type 53 takes the
    // second, while 51, 52 and 54 take the first. If the sheet id is no wild boss, both stay
    // stopped.
    if (logic >= 51 && logic <= 54) {
        FindWildBossEffects();
        if (wildBossEffect) wildBossEffect->Stop();
        if (wildBossEffect2) wildBossEffect2->Stop();
        if (SingleBase<WildBossManager>::GetInstance()->IsWildBoss(e->GetSheetId())) {
            if (UIParticleController* effect = logic == 53 ? wildBossEffect2.get() : wildBossEffect.get())
                effect->Play();
        }
    }
    return true;
}

// A controller once found is kept; one that was not found is searched for again at the next call.
void UIHeadInfo::FindWildBossEffects() {
    if (!wildBossEffect)
        if (engine::GameObject* found = FindBelow(get_tran(), WildBossEffectName))
            wildBossEffect = found->GetComponent<UIParticleController>();
    if (!wildBossEffect2)
        if (engine::GameObject* found = FindBelow(get_tran(), WildBossEffect2Name))
            wildBossEffect2 = found->GetComponent<UIParticleController>();
}

// Drops the styled prefix along with the entity, so SetStyle has to run again before the next Init
// if a prefix is wanted.
void UIHeadInfo::Clear() {
    entityId = -1;
    relationType = NotEvaluated;
    entity.reset();
    namePrefix.clear();
    reviveTimer_.Cancel();
}

void UIHeadInfo::OnDestroy() { reviveTimer_.Cancel(); }

// Styles the name label from the config row and takes what the row leaves open from the template's
// label. The row's effect counts only when modified_label is set as well; a row that changes just
// the fill still gets the template's effect. The prefix is stored even without a label and shows
// at the next SetName.
void UIHeadInfo::SetStyle(const ConfEntityInfo* conf, const UIHeadInfo* templ) {
    if (!conf || !templ) return;
    namePrefix = conf->str_title();
    UILabel* label = nameLabel.get();
    if (!label) return;
    const UILabel* model = templ->nameLabel.get();
    if (conf->modified_label()) {
        // The kit marks the label changed when the flag flips.
        label->set_applyGradient(conf->gradient());
        label->set_gradientTop(ToColor(conf->top_color()));
        label->set_gradientBottom(ToColor(conf->bottom_color()));
        // With the gradient on, the base colour is white and default_color is not used.
        label->set_color(conf->gradient() ? engine::Color::white() : ToColor(conf->default_color()));
        // A size of 0 or less means the row sets none, so the template's size applies.
        if (conf->font_size() > 0)
            label->set_fontSize(conf->font_size());
        else if (model)
            label->set_fontSize(model->fontSize());
        if (conf->modified_effect()) {
            label->set_effectStyle(conf->effect() != 0 ? UILabel::Shadow : UILabel::None);
            label->set_effectColor(ToColor(conf->effect_color()));
            // Leaves before the template's effect below can overwrite the one just set.
            return;
        }
    } else if (model) {
        label->set_color(model->color());
        label->set_applyGradient(model->applyGradient());
        label->set_gradientTop(model->gradientTop());
        label->set_gradientBottom(model->gradientBottom());
    }
    if (model) {
        label->set_effectStyle(model->effectStyle());
        label->set_effectColor(model->effectColor());
    }
}

// Rebuilds the name, its marks, the camp line and the colours, in that order. An entity without
// its pb record leaves everything as it was.
void UIHeadInfo::RefreshName() {
    EntityBase* e = get_entity();
    if (!nameLabel || !e || !e->get_pbEntity()) return;
    const pb::PBEntity& record = *e->get_pbEntity();
    // A dead wild boss's countdown owns the name line.
    if (const int left = e->get_reviveTime(); left > 0 && e->EntityState == EntityDeadState) {
        SetReviveTime(left);
        // While the countdown runs, the marks, the camp line and the colours keep their earlier
        // state.
        return;
    }
    std::string text = e->entityName;
    const int type = e->get_EntityType();
    // Other types skip the special name forms and the marks and go straight to the plain name.
    if (type == 0 || type == 1 || type == 2 || type == DroppedItem) {
        const int logic = e->get_EntityLogicType();
        // These two logic types wrap the name in a static text. A non-empty show title selects the
        // form with two places, where {0} is the name and {1} the title.
        if (logic == 34 || logic == 35)
            text = e->entityShowTitle.empty()
                       ? runtime::Format(Text(TextGroup, NpcNameKey), e->entityName)
                       : runtime::Format(Text(TextGroup, NpcNameTitleKey), e->entityName, e->entityShowTitle);
        if (qualityMark) {
            // Hidden first, so a mark from an earlier refresh does not stay. It comes back only
            // for a dropped item whose item_class is above 1; class 1 leaves it hidden.
            Hide(qualityMark.get());
            if (type == DroppedItem) {
                const ConfItemBase* item =
                    XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(
                        static_cast<int>(record.template_id()), true);
                if (item && item->item_basiscs() && item->item_basiscs()->item_class() > 1)
                    ShowAnchored(qualityMark.get());
            }
        }
        if (starSignIcon && record.star_sign() > 0) {
            // Players and the user get the plain icon; for others the sign of the conflict value
            // picks the set. With star sign 5, a negative value gives xingzuo_conflict_5, a
            // positive one xingzuo_friend_5 and zero xingzuo_5.
            const char* prefix = StarSignPrefix;
            if (!e->IsPlayer() && !e->IsUser()) {
                const int conflict = XingzuoModel::getConflict(record.star_sign());
                prefix = conflict < 0 ? StarSignConflictPrefix : conflict > 0 ? StarSignFriendPrefix : StarSignPrefix;
            }
            starSignIcon->set_spriteName(prefix + std::to_string(record.star_sign()));
            ShowAnchored(starSignIcon.get());
        }
    }
    SetName(text);
    HandleCampHeadLogic();
    ApplyColours();
}

// Kept apart from the texts so that UpdateRelationType can recolour without rebuilding the name.
void UIHeadInfo::ApplyColours() {
    if (Scene()->IsPVPDungeon())
        HandleBattleHeadLogic();
    else
        HandleNormallHeadLogic();
}

// Puts the styled prefix in front of the name: prefix "A" and name "B" show "AB". With
// showDebugName on, a bracket follows, so a non-character with id 12 shows "AB[12]".
void UIHeadInfo::SetName(const std::string& name) {
    if (!nameLabel) return;
    std::string shown = namePrefix.empty() ? name : runtime::Format(PrefixFormat, namePrefix, name);
    EntityBase* e = get_entity();
    if (Entities()->showDebugName && e) {
        // An NPC's bracket holds entity id, speed, sheet id and level; another character's holds
        // only id and speed.
        if (CharacterEntity* character = e->AsCharacter()) {
            const float speed = character->get_MoveAbility()->MovingSpeed();
            shown = e->IsNpc() ? runtime::Format(DebugNpcFormat, shown, e->entityId, speed, e->GetSheetId(),
                                                 character->get_Attributes()->get_level())
                               : runtime::Format(DebugCharacterFormat, shown, e->entityId, speed);
        } else {
            shown = runtime::Format(DebugEntityFormat, shown, e->entityId);
        }
    }
    nameLabel->set_text(std::move(shown));
}

// Gives the entity's bare name, without prefix or debug bracket, and not the label's text. Empty
// when the entity is gone.
std::string UIHeadInfo::GetName() {
    EntityBase* e = get_entity();
    return e ? e->entityName : std::string();
}

// Entities that are not player-like, and players with a guild id of 0 or less, show the camp
// alone, or an empty line when the camp has no name. Guild members go through a guild form even if
// their camp name is empty.
void UIHeadInfo::HandleCampHeadLogic() {
    EntityBase* e = get_entity();
    if (!campGuildLabel || !e) return;
    const std::string camp = CampMgr::GetCampNameByID(e->get_CampID());
    std::string text;
    if (!PlayerLike(*e)) {
        if (!camp.empty()) text = runtime::Format(Text(TextGroup, CampKey), camp);
    } else if (e->get_GuildID() <= 0) {
        if (!camp.empty()) text = runtime::Format(Text(TextGroup, PlayerCampKey), camp);
    } else {
        // A personal nickname wins over the name of the guild title. If both are empty, the form
        // without a nickname is used.
        std::string nick = e->get_GuildNickName();
        if (nick.empty()) nick = Singleton<GuildController>::GetInstance()->GetGuildTitleNameByType(e->get_GuildTitle());
        text = nick.empty() ? runtime::Format(Text(TextGroup, GuildKey), camp, e->get_GuildName())
                            : runtime::Format(Text(TextGroup, GuildNickKey), camp, e->get_GuildName(), nick);
    }
    campGuildLabel->set_text(std::move(text));
    // The title icon's place depends on whether this line is empty, so it is set again once the
    // text is known.
    if (PlayerLike(*e)) RefreshTitlePos();
}

// Colours outside PVP dungeons. Players go by their own rules and a pet by its owner's, while a
// boss goes by its relation to the user; the boss branch is the one here that stores relationType.
void UIHeadInfo::HandleNormallHeadLogic() {
    EntityBase* e = get_entity();
    if (!e) return;
    HeadInfoMgr* heads = Heads();
    if (PlayerLike(*e)) {
        const std::optional<engine::Color> rule = PlayerRuleColour(*e);
        if (nameLabel) nameLabel->set_color(rule.value_or(heads->playerNomalColor()));
        if (campGuildLabel) campGuildLabel->set_color(rule.value_or(heads->playerNomalCampColor()));
        // HandleBattleHeadLogic may have left a flag showing, and it has no place under the normal
        // rules.
        Hide(campFlag.get());
    } else if (e->IsUserPet()) {
        // The user's own pet is tested before pets in general, so its owner's name rules do not
        // reach it.
        if (nameLabel) nameLabel->set_color(heads->petNomalColor());
    } else if (auto* pet = e->IsPet() ? dynamic_cast<PetEntity*>(e) : nullptr) {
        const CharacterEntity* owner = pet->get_PetOwner();
        // A pet with no owner to ask gets no rule and so the normal pet colour, like one whose
        // owner has no special colour.
        const std::optional<engine::Color> rule = owner ? PlayerRuleColour(*owner) : std::nullopt;
        if (nameLabel) nameLabel->set_color(rule.value_or(heads->petNomalColor()));
    } else if (e->IsBoss()) {
        relationType = static_cast<int>(Entities()->GetRelationType(e));
        if (nameLabel)
            nameLabel->set_color(relationType == Hostile ? heads->enemyPlayerColor() : heads->playerNomalColor());
    }
}

void UIHeadInfo::HandleBattleHeadLogic() {
    EntityBase* e = get_entity();
    if (!e) return;
    HeadInfoMgr* heads = Heads();
    // Stores the relation as well as choosing the colour, which lets UpdateRelationType notice a
    // later change. Any relation but Hostile gets the normal player colour, for pets and bosses
    // too.
    auto colourOf = [&](int relation) {
        relationType = relation;
        return relation == Hostile ? heads->enemyPlayerColor() : heads->playerNomalColor();
    };
    if (e->IsPet() && dynamic_cast<PetEntity*>(e)) {
        const engine::Color colour = colourOf(static_cast<int>(Entities()->GetRelationType(e->get_ownerID())));
        if (nameLabel) nameLabel->set_color(colour);
    } else if (e->IsBoss()) {
        const engine::Color colour = colourOf(static_cast<int>(Entities()->GetRelationType(e)));
        if (nameLabel) nameLabel->set_color(colour);
    } else if (PlayerLike(*e) && dynamic_cast<PlayerEntity*>(e)) {
        const engine::Color colour = colourOf(static_cast<int>(Entities()->GetRelationType(e)));
        if (nameLabel) nameLabel->set_color(colour);
        if (campGuildLabel) campGuildLabel->set_color(colour);
        if (campFlag) {
            const int side = BattleSide(*e);
            // The side is used as an index: 1 gives camp_flag_red and 2 camp_flag_blue. Another
            // value, such as the 0 BattleSide returns for other scene types, hides the flag.
            if (side == 1 || side == 2) {
                campFlag->set_spriteName(SideFlagSprites[side]);
                ShowAnchored(campFlag.get());
            } else {
                Hide(campFlag.get());
            }
        }
    }
}

// Looks for a changed relation about once per RelationCheckSeconds instead of each frame. On a new
// marker the timer is 0, so the first check comes at once.
void UIHeadInfo::UpdateRelationType() {
    if (relationType == NotEvaluated) return;
    EntityBase* e = get_entity();
    if (!e) return;
    relationTimer -= engine::Time::deltaTime();
    // From 1.0 and with frames of 0.25 seconds, the timer reaches 0 and the check runs on the
    // fourth frame.
    if (relationTimer > 0) return;
    relationTimer = RelationCheckSeconds;
    // A pet is judged through its owner, as in HandleBattleHeadLogic. Asking about the pet itself
    // could give another value than the stored one and cause a recolouring at each check.
    const bool pet = dynamic_cast<PetEntity*>(e) != nullptr;
    const int now = static_cast<int>(pet ? Entities()->GetRelationType(e->get_ownerID()) : Entities()->GetRelationType(e));
    // The new value is not stored here; the colour rule that uses the relation does that.
    if (now != relationType) ApplyColours();
}

// Gather entities show the mark whatever their state and never reach the countdown. Others show it
// only in EntityMarkedState.
void UIHeadInfo::RefreshState() {
    EntityBase* e = get_entity();
    if (!e) return;
    if (e->get_EntityLogicType() == GatherLogic) {
        if (stateMark) ShowAnchored(stateMark.get());
        return;
    }
    if (stateMark) {
        if (e->EntityState == EntityMarkedState)
            ShowAnchored(stateMark.get());
        else
            Hide(stateMark.get());
    }
    // Within Init, RefreshName may have started the countdown already; sharing one handle makes
    // this start replace that one.
    if (const int left = e->get_reviveTime(); e->EntityState == EntityDeadState && left > 0) SetReviveTime(left);
}

// The seconds only set how long the timer runs. The time shown is read from the entity at each
// tick, so it follows the entity and not this argument.
void UIHeadInfo::SetReviveTime(int seconds) {
    // Ticks at once, then every second for the time given; the final call
    // ends the timer (the kit keeps a timer without one running).
    vp_Timer::In(0.0f, vp_Timer::TickCallback([this](float) { UpdateReviveTime(); }), 1.0f,
                 static_cast<float>(seconds), vp_Timer::Callback([this] { UpdateReviveTime(); }), &reviveTimer_);
}

// Writes to the label directly and not through SetName, so the countdown carries no prefix or
// debug bracket.
void UIHeadInfo::UpdateReviveTime() {
    EntityBase* e = get_entity();
    if (!nameLabel || !e) return;
    nameLabel->set_text(
        runtime::Format(Text(CountDownGroup, CountDownKey), TimeManager::GetCountDownStr(e->get_reviveTime())));
}

// The bar takes the new health at once, while the strip tweens to the same share over
// TrailSeconds. A marker without both strip widgets stops after the bar, and OnTWFinish is then
// not set up.
void UIHeadInfo::RefreshProgressBar() {
    EntityBase* e = get_entity();
    CharacterEntity* character = e ? e->AsCharacter() : nullptr;
    if (!character || !hpBar) return;
    hpBar->set_value(character->get_Attributes()->get_hpPercent());
    if (!hpTrail || !hpTrailBack) return;
    // A back width of 200 and a bar value of 0.25 give a target of 50; fractions are cut off.
    const int width = static_cast<int>(static_cast<float>(hpTrailBack->width()) * hpBar->value());
    // A tween that already carries a callback gets no second one, so repeated health changes do
    // not pile up calls to OnTWFinish.
    if (TweenWidth* tween = TweenWidth::Begin(hpTrail->gameObject(), TrailSeconds, width); tween && tween->onFinished.empty())
        tween->AddOnFinished(ZT_DELEGATE(this, &UIHeadInfo::OnTWFinish));
}

// Removal of a dead character's marker waits for the strip, so the last loss of health is still
// seen. Health is read again here, so a character back above 0 by then keeps its marker.
void UIHeadInfo::OnTWFinish() {
    EntityBase* e = get_entity();
    if (!e) return;
    // A dead wild boss keeps its bar for the countdown.
    if (e->get_pbEntity() && e->get_pbEntity()->wild_boss_revive_time() > 0) return;
    if (CharacterEntity* character = e->AsCharacter(); character && character->get_Attributes()->get_currentHp() <= 0)
        character->RemoveHeadInfo();
}

void UIHeadInfo::ShowTitleInfo() { RefreshTitle(); }

void UIHeadInfo::RefreshTitle() {
    EntityBase* e = get_entity();
    if (!e || !e->AsCharacter()) return;
    RefreshTitle(e->get_TitleId(), e->get_TitleChildId());
}

// An unknown title id blanks the title instead of leaving the earlier one on show.
void UIHeadInfo::RefreshTitle(int titleId, int childId) {
    TitleInfo* info = Singleton<TitleManager>::GetInstance()->GetFstTitleInfoById(titleId);
    if (!info) {
        HideTitle();
        return;
    }
    RefreshTitleIconTxt(info, childId);
}

// Shows the title in the form given by name_type: 0 is text alone, 1 an icon alone and 2 text over
// an icon stretched to fit. A child id below 1, a missing config or another name_type blanks it.
void UIHeadInfo::RefreshTitleIconTxt(TitleInfo* info, int childId) {
    const ConfTitle* conf = info ? info->get_TitleConf() : nullptr;
    if (childId < 1 || !conf) {
        HideTitle();
        return;
    }
    const CharacterEntity* owner = get_entity() ? get_entity()->AsCharacter() : nullptr;
    switch (conf->name_type()) {
        case 0:
            if (titleLabel) titleLabel->set_text(info->ColoredTitleName(owner));
            // Each form blanks the part it does not use, or the previous title's icon or text
            // would remain beside the new one.
            if (titleIcon) titleIcon->set_spriteName(BlankTitleSprite);
            break;
        case 1:
            if (titleLabel) titleLabel->set_text("");
            if (titleIcon) {
                titleIcon->set_type(UIBasicSprite::Simple);
                titleIcon->set_spriteName(conf->icon());
                titleIcon->MakePixelPerfect();
            }
            break;
        case 2: {
            // The icon's width is taken from the label, so this form cannot work with only one of
            // them.
            if (!titleLabel || !titleIcon) {
                HideTitle();
                return;
            }
            // Set before the width is computed, because the label's width depends on its text.
            titleLabel->set_text(info->ColoredTitleName(owner));
            titleIcon->set_type(UIBasicSprite::Sliced);
            titleIcon->set_spriteName(conf->icon());
            titleIcon->MakePixelPerfect();
            const UISpriteData* sprite = titleIcon->GetAtlasSprite();
            const int border = sprite ? sprite->borderLeft + sprite->borderRight : 0;
            // The label's width times its scale, plus both side borders: 100 at scale 0.5 with
            // borders of 8 and 8 gives 66. This follows MakePixelPerfect, which may change the
            // size itself.
            titleIcon->set_width(static_cast<int>(static_cast<float>(titleLabel->width()) *
                                                      titleLabel->transform()->localScale().x +
                                                  static_cast<float>(border)));
            break;
        }
        default: HideTitle(); return;
    }
    RefreshTitlePos();
}

// Blanks the contents but leaves the objects active, so RefreshTitlePos can still move the icon.
void UIHeadInfo::HideTitle() {
    if (titleIcon) titleIcon->set_spriteName(BlankTitleSprite);
    if (titleLabel) titleLabel->set_text("");
}

// With an empty camp line the icon takes that line's place; otherwise it goes back to the position
// saved in Init.
void UIHeadInfo::RefreshTitlePos() {
    if (!nameLabel || !campGuildLabel || !titleIcon || !titleIcon->gameObject()->activeSelf()) return;
    titleIcon->transform()->SetLocalPosition(campGuildLabel->text().empty() ? campGuildLabel->transform()->localPosition()
                                                                            : titleIconHomePos);
}

// Runs after the frame's Update calls, so movement made there is already included.
void UIHeadInfo::LateUpdate() {
    UpdatePosition();
    UpdateRelationType();
}

// Hiding is done by a scale of zero and not by deactivating, so LateUpdate keeps running and can
// show the marker again. isShown remembers which of the two states was set last.
void UIHeadInfo::UpdatePosition() {
    engine::Transform* own = get_tran();
    EntityBase* e = get_entity();
    if (!own || !e) return;
    const int type = e->get_EntityType();
    if (Entities()->disableHeadInfo && (type == 0 || type == 1 || type == 3)) {
        own->SetLocalScale(engine::Vector3::zero());
        // Placed afresh once enabled again, even if nothing moved meanwhile.
        isShown = false;
        // No real head position equals this one, so the unchanged test further down cannot return
        // early.
        lastHeadPos = engine::Vector3(std::numeric_limits<float>::infinity(), 0, 0);
        return;
    }
    HeadInfoMgr* heads = Heads();
    const engine::Vector3 head = e->get_Display()->GetBonePosition(HeadBone, heads->DefaultHeight(type));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 cameraPos = camera->transform()->position();
    // Both must be unchanged to skip the work, since a standing entity still needs a new scale
    // when the camera moves.
    if (MathfUtils::IsEqualEx(cameraPos, lastCameraPos) && MathfUtils::IsEqualEx(head, lastHeadPos)) return;
    lastCameraPos = cameraPos;
    lastHeadPos = head;
    const float distance = engine::Vector3::Distance(cameraPos, head);
    // The limit itself counts as hidden: with a hide distance of 30, a head at 29.9 shows and one
    // at 30 does not.
    if (heads->hideDistance() > distance) {
        own->SetPosition(head);
        // With a factor of 0.1, a head 10 units away gets scale 1 and one 20 units away scale 2,
        // which offsets the perspective.
        const float scale = distance * heads->headIconFactor();
        own->SetLocalScale(engine::Vector3(scale, scale, scale));
        own->SetLocalEulerAngles(engine::Vector3::zero());
        // Comes after the scale is set, because re-anchoring has to happen at a scale above zero.
        if (!isShown) {
            Hide2Show();
            isShown = true;
        }
    } else if (isShown) {
        own->SetLocalScale(engine::Vector3::zero());
        isShown = false;
    }
}

// Renews the anchors after a time at scale zero. Inactive widgets are passed over, as ShowAnchored
// anchors them when they are switched on.
void UIHeadInfo::Hide2Show() {
    for (UIWidget* widget : {static_cast<UIWidget*>(campFlag.get()), static_cast<UIWidget*>(starSignIcon.get()),
                             qualityMark.get()})
        if (widget && widget->gameObject()->activeSelf()) ReAnchor(widget);
}

// Switches the whole object, unlike the hiding by distance. LateUpdate stops while it is inactive,
// so the marker cannot bring itself back and needs another call from outside.
void UIHeadInfo::ChangeShowState() {
    EntityBase* e = get_entity();
    if (!e) return;
    gameObject()->SetActive(e->ShowState == 2 || e->ShowState == 3);
}

// Dropped items get no health bar. A missing entity does not keep the bar from being enabled.
void UIHeadInfo::ShowHpBar() {
    EntityBase* e = get_entity();
    if (!hpBar || (e && e->get_EntityType() == DroppedItem)) return;
    hpBar->SetEnabled(true);
}

// Parameter 0 is an entity id; events about other entities are ignored.
void UIHeadInfo::OnTitleCallBack(const ClientEvent& ev) {
    EntityBase* e = get_entity();
    if (e && ev.GetParameter<int>(0) == e->entityId) RefreshTitle();
}

// Filters by the same id parameter. The new health is read from the entity, not from the event.
void UIHeadInfo::UpdateProgressBar(const ClientEvent& ev) {
    EntityBase* e = get_entity();
    if (e && ev.GetParameter<int>(0) == e->entityId) RefreshProgressBar();
}

}  // namespace zt
