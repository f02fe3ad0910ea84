/*
 * Runs the guild boss offer and countdowns, the walk to the invasion target, the liveness figures,
 * the entry to a manor and the configuration getters. A boss status sets the flags; in city or
 * manor it leads at once to a dialog or an enter request, and elsewhere the offer waits for a
 * scene load. An accepted dialog starts a short progress bar, and its callback sends the request.
 * The remaining methods are mostly independent reads of stored messages or lazily found
 * configuration, each with a fallback for missing data.
 */
#include <limits>

#include "config/ConfGuild.h"
#include "config/ConfGuildActivity.h"
#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/team/TeamText.h"
#include "net/NetManager.h"
#include "platform/runtime/Number.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
// The group in which BossText looks up its keys, so a new boss text has to be added to this group
// to be found.
constexpr int BossTextGroup = 18;
constexpr const char* BossAppearTextKey = "GuildBossAppearContent";
constexpr const char* BossAppearTitleKey = "GuildBossAppearTitle";
constexpr const char* BossCalledTextKey = "GuildBossCalledTimes";
// Used when the liveness configuration is missing, so the caller still gets a format with two
// numbered places to fill.
constexpr const char* LivenessDefaultStyle = "{0}/{1}";
constexpr int GotoBossSeconds = 3;

// Asked anew on each call because the scene can change between a boss status and the moment the
// offer is made.
int SceneType() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_type(); }
std::string BossText(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(BossTextGroup, key);
}
using Param = DialogBoxManager::ParamDelegate;
using Progress = CommonDelegate::ParamDelegate;
}  // namespace

// --- boss -------------------------------------------------------------------------------------------

void GuildController::OnBossAppear(int status) {
    // Stored before the scene checks below, so GetBossStatus is current even when the method
    // returns early.
    bossStatus = status;
    bossIsAppear = status == BossAppear;
    // Re-arming has to come before the scene return; otherwise an appearance that ended while the
    // player was elsewhere would leave the next one without a dialog.
    if (status != BossAppear) canShowBossDialog = true;
    const int type = SceneType();
    if (type == SceneBoss) bossIsAppear = false;
    // Outside city and manor nothing is sent or shown, but bossIsAppear stays true. A status 2
    // received in such a scene is therefore offered by OnLoadSceneFinish once another scene has
    // loaded.
    if (type != SceneCity && type != SceneManor) return;
    if (IsCalledBossOfMine) {
        GuildMsgHandler::SendEnterGuildBossRequest();
        IsCalledBossOfMine = false;
        // The request is already on its way, so the offer is withdrawn; left true, the next scene
        // load would ask about the same boss.
        bossIsAppear = false;
    } else {
        // The dialog disarms itself when it shows; a status other than 2 in
        // town must stay armed, or the next appearance would offer nothing.
        OpenBossAppearDialog();
    }
}

// Shows the dialog at most once per appearance. Calling it repeatedly is harmless, because both
// flags are tested first and the showing clears one of them.
void GuildController::OpenBossAppearDialog() {
    if (!bossIsAppear || !canShowBossDialog) return;
    // The first callback belongs to cancel and the second to OK; swapped, a refusal would start
    // the trip.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, BossText(BossAppearTextKey), BossText(BossAppearTitleKey),
        Param([this](const runtime::Box&) { OnNoGotoGuildBoss(); }),
        Param([this](const runtime::Box&) { OnGotoGuildBoss(); }));
    canShowBossDialog = false;
}

void GuildController::OnLoadSceneFinish(const ClientEvent&) {
    // Arriving in the boss scene ends the offer by whatever way the player came. In any other
    // scene a pending offer is shown now, not only in city and manor.
    if (SceneType() == SceneBoss) bossIsAppear = false;
    else if (bossIsAppear) OpenBossAppearDialog();
}

// Starts a progress bar of GotoBossSeconds instead of sending at once. Of the three delegates only
// the middle one is filled, and it sends the request through OnGotoBoss.
void GuildController::OnGotoGuildBoss() {
    Singleton<CommonProgressManager>::GetInstance()->InitProgress(
        1, true, GotoBossSeconds, "", Progress(), Progress([this](const runtime::BoxArray&) { OnGotoBoss(); }),
        Progress());
}

void GuildController::OnGotoBoss() { GuildMsgHandler::SendEnterGuildBossRequest(); }

std::string GuildController::GetGuildBossCalledMsg() {
    if (!guildBossData) return {};
    const ConfGuild* config = get_confGuild();
    // Without the configuration the free count is shown as 0 and the message is still built. With
    // 2 calls made and 3 free, the text is filled with "2" and "3" in that order.
    const int freeTimes = config && config->guild_boss() ? config->guild_boss()->open_free_times() : 0;
    return TeamTextFormat(BossText(BossCalledTextKey),
                          {std::to_string(guildBossData->called_times()), std::to_string(freeTimes)});
}

void GuildController::OnShowGuildBossEscapeTime(int milliseconds) {
    // Integer division drops the rest: 59999 ms gives 59 seconds, and 999 ms gives 0.
    GuildBossTime = milliseconds / 1000;
    // Set before the event is pushed, so a listener that runs during the push reads the kind that
    // belongs to this time.
    DescribeType = 0;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventBossEscapeTime, true, 0.0f, GuildBossTime);
}

void GuildController::OnShowGuildBossAllotTime(int milliseconds) {
    DescribeType = 1;
    GuildBossTime = milliseconds / 1000;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventBossAllotTime, true, 0.0f, GuildBossTime);
}

// --- invasion ---------------------------------------------------------------------------------------

engine::Vector3 GuildController::get_ruqinTarget() {
    const ConfGuild* config = get_confGuild();
    // Without an invasion record a default-constructed vector is returned, so the caller cannot
    // tell a missing target from a real one at that position.
    return config && config->guild_ruqin() ? config->guild_ruqin()->target() : engine::Vector3{};
}

// Walks the player to the invasion target. The event brings a list of text pieces, of which only
// the first is read, as the map id; the position comes from the configuration.
void GuildController::OnGuildRuqinTrack(const ClientEvent& event) {
    const auto pieces = event.GetParameter<std::vector<std::string>>(0);
    if (pieces.empty()) return;
    std::int32_t mapId = 0;
    // Fixes the id at 0 when the piece is not a number, so "12x" gives 0 whatever TryParse left in
    // mapId.
    if (!runtime::Int32::TryParse(pieces[0], mapId)) mapId = 0;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    if (const auto& ai = user->get_AIController()) ai->DoMove(mapId, 0, 1, get_ruqinTarget());
}

// --- liveness ---------------------------------------------------------------------------------------

const ConfLiveness* GuildController::get_livenessConfig() {
    const ConfGuild* config = get_confGuild();
    return config && config->guild_liveness() ? config->guild_liveness()->add_liveness() : nullptr;
}

std::string GuildController::GetLivenessStyle(bool finished) {
    const ConfLiveness* config = get_livenessConfig();
    if (!config) return LivenessDefaultStyle;
    return finished ? config->finished_style() : config->unfinished_style();
}

// Returns 0 before any record has arrived and for an unknown kind, so 0 alone does not mean that
// nothing was done.
int GuildController::GetCurrentLivenessByType(int kind) const {
    if (!livenessInfo) return 0;
    const pb::PBGuildLivenessInfo& info = *livenessInfo;
    switch (kind) {
        case 1: return info.chairman_online();
        case 2: return info.member_online();
        case 3: return info.donate();
        case 4: return info.dotask();
        case 5: return info.open_hot_pot();
        case 6: return info.eat_hot_pot();
        case 7: return info.open_boss();
        case 8: return info.kill_boss();
        case 9: return info.enter_guild_battle();
        default: return 0;
    }
}

// The case numbers have to stay equal to those in GetCurrentLivenessByType, or a count would be
// shown against another kind's limit.
int GuildController::GetTotalLivenessByType(int kind) {
    const ConfLiveness* config = get_livenessConfig();
    if (!config) return 0;
    const ConfLivenessInfo* record = nullptr;
    switch (kind) {
        case 1: record = config->chairman_online(); break;
        case 2: record = config->member_online(); break;
        case 3: record = config->donate(); break;
        case 4: record = config->dotask(); break;
        case 5: record = config->open_hot_pot(); break;
        case 6: record = config->eat_hot_pot(); break;
        case 7: record = config->open_boss(); break;
        case 8: record = config->kill_boss(); break;
        case 9: record = config->enter_guild_battle(); break;
        default: break;
    }
    // One test covers both an unknown kind and a kind the configuration leaves out; either way the
    // limit is 0, so check it before dividing by it.
    return record ? record->total_limit() : 0;
}

// --- manor ------------------------------------------------------------------------------------------

void GuildController::SendEnterGuildManorRequest(int guildId) {
    // The player's controller is told of the scene change before the request leaves. Without a
    // player entity or controller this step is skipped and the request is still sent.
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity())
        if (const auto& ai = user->get_AIController()) ai->OnStartSceneChange();
    GuildMsgHandler::SendEnterGuildManorRequest(guildId);
}

void GuildController::OnEnterGuildManorResponse(const std::shared_ptr<pb::PBMsgS2CEnterGuildManorResponse>& response) {
    // A missing answer or a refused entry leaves the panels open, so the player stays on the
    // screen the request came from.
    if (!response || !CheckRetCode(response->retcode())) return;
    for (const char* panel : {WorldMapPanelName, GuildPanelName, ApplyPanelName, ManorClosesPanelName})
        ShowPanel(panel, false);
}

// --- configuration values ---------------------------------------------------------------------------

const ConfGuildActivity* GuildController::get_confGuildActivity() {
    // Looked up on first use and then kept. A lookup that returns null is not remembered as
    // failed, so the next call asks again.
    if (!confGuildActivity)
        confGuildActivity = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuildActivity>(
            ActivityConfigName, "GuildController");
    return confGuildActivity;
}

const ConfItemGroup* GuildController::get_confItemGroup() {
    if (!confItemGroup)
        confItemGroup =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfItemGroup>(ItemGroupConfigName, "GuildController");
    return confItemGroup;
}

// The first entry with a matching type wins, so the order of the configured list decides when two
// groups share an item type.
int GuildController::GetItemGroupIDByType(int itemType) {
    if (const ConfItemGroup* groups = get_confItemGroup())
        for (const ConfItemGroupInfo& info : groups->item_group_list())
            if (info.item_type() == itemType) return info.id();
    return 0;
}

const ConfGuildChallenge* GuildController::Challenge() {
    const ConfGuild* config = get_confGuild();
    return config ? config->guild_challenge() : nullptr;
}

std::string GuildController::get_challengeCost() {
    const ConfGuildChallenge* c = Challenge();
    return c ? c->date_consume() : std::string();
}
// This and the other integer getters below answer 0 when the challenge configuration is missing,
// which a caller cannot tell from a configured 0.
int GuildController::get_redGuardId() { const ConfGuildChallenge* c = Challenge(); return c ? c->red_guard_id() : 0; }
int GuildController::get_blueGuardId() { const ConfGuildChallenge* c = Challenge(); return c ? c->blue_guard_id() : 0; }
int GuildController::get_finalTime() { const ConfGuildChallenge* c = Challenge(); return c ? c->final_show_time() : 0; }
int GuildController::get_babyShowTime() { const ConfGuildChallenge* c = Challenge(); return c ? c->baby_show_time() : 0; }
int GuildController::get_maxAttackerCount() {
    const ConfGuildChallenge* c = Challenge();
    return c ? c->max_attacker_count() : 0;
}
int GuildController::get_maxDefenderCount() {
    const ConfGuildChallenge* c = Challenge();
    return c ? c->max_defender_count() : 0;
}
int GuildController::get_charmItemId() { const ConfGuildChallenge* c = Challenge(); return c ? c->charm_item_id() : 0; }
int GuildController::get_bookItemId() { const ConfGuildChallenge* c = Challenge(); return c ? c->book_item_id() : 0; }
int GuildController::get_assetItemId() { const ConfGuildChallenge* c = Challenge(); return c ? c->asset_item_id() : 0; }
int GuildController::get_challengeActivityId() {
    const ConfGuildChallenge* c = Challenge();
    return c ? c->activity_id() : 0;
}
const std::vector<ConfChallengeTime>* GuildController::get_challengeTime() {
    const ConfGuildChallenge* c = Challenge();
    // Takes the address of the list inside the record, so nothing is copied; this relies on the
    // accessor returning a reference.
    return c ? &c->challenge_time() : nullptr;
}
float GuildController::get_hugDistance() {
    const ConfGuildChallenge* c = Challenge();
    // Without configuration the distance is the largest float, so a test for being within it
    // passes at any ordinary distance, where a fallback of 0 would refuse nearly all.
    return c ? c->hold_distance() : std::numeric_limits<float>::max();
}

}  // namespace zt
