#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleManager.h"
#include "protocol/messages/guild_challenge.pb.h"

namespace zt {

// The client's state of the inter-guild challenge, filled from the
// challenge messages: the guilds to challenge, the guild's competitions and
// war books, the chosen target and its taken times, the running fight and
// the challenge red point. Inside the challenge dungeon it asks to pick up
// the enemy guild's baby when the player stands close to it.
class GuildChallengeManager : public SingleBase<GuildChallengeManager> {
public:
    template <class T>
    using List = std::shared_ptr<const google::protobuf::RepeatedPtrField<T>>;

    static constexpr const char* MainPanelName = "UIkickguild_main_panel";
    static constexpr const char* WarBookPanelName = "UIkickguild_warbook_panel";
    static constexpr const char* FinalPanelName = "UIkickguild_final_panel";
    static constexpr int EventRedPoint = 54;
    static constexpr int EventReadyTime = 6930;
    static constexpr int EventFightData = 6931;
    static constexpr int EventGuildList = 8400;
    static constexpr int EventChallengeData = 8401;
    static constexpr int EventLetterAnswers = 8402;
    static constexpr int EventSelectTab = 8404;
    static constexpr int ChallengeSceneType = 7;
    static constexpr int MaxTakenTimes = 5;
    static constexpr int CodeTooManyTakenTimes = -50820;
    // The main panel's tab of received war books.
    static constexpr int ReceivedLettersTab = 2;
    // One pick-up request per baby within this many seconds of game time.
    static constexpr double HoldRequestInterval = 0.5;
    // Fight texts.
    static constexpr int TextType = 14;
    static constexpr const char* StartKey = "kickguild_start";
    static constexpr const char* LetterReceivedKey = "kickguild_letter_received";
    static constexpr const char* StateBusyKey = "kickguild_state_busy";
    static constexpr const char* StateReceivedKey = "kickguild_state_received";
    static constexpr const char* StateIdleKey = "kickguild_state_idle";

    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override;
    void Clear() override;
    void ClearMatachData();

    // --- queries ---
    bool CanChallengeTime(std::int32_t time) const;
    // 1 attacker, 2 defender, 0 without a started competition.
    std::int32_t GetRoleCampByGuildId(std::int32_t guildId) const;
    bool isAttacker() const;
    static bool IsAttacker(std::int32_t guildId);
    std::int32_t canJoinTimes() const;
    std::int32_t maxJoinTimes() const;
    std::int32_t curPlayerNum() const;
    std::int32_t maxPlayerNum() const;
    std::string babyName() const;
    std::vector<pb::PBGuildChallengeRoleData> roleData() const;
    std::int32_t challengeState() const;
    std::string challengeStateDesc() const;

    // --- operations ---
    void SetChallengePushState(bool value);
    void SelectInviteGuild(const std::shared_ptr<const pb::PBGuildBrief>& guild);
    void JoinGuildChallenge();
    void GotoLetterInfo();

    // --- message updates ---
    void OnGuildChallengeList(const List<pb::PBGuildBrief>& list);
    void OnGuildChallengeData(const std::shared_ptr<const pb::PBGuildChallengeData>& data);
    void OnGuildChallengeLetterList(const List<pb::PBGuildChallengeDateLetter>& list);
    void OnGuildCompetitionTimes(const std::shared_ptr<const pb::PBMsgS2CGuildChallengeCompetitionTimeResponse>& response);
    void OnGuildChallengeStartNotigy(const std::shared_ptr<const pb::PBGuildChallengeCompetition>& competition);
    void OnGuildChallengeReceiveLetterNotify(const std::shared_ptr<const pb::PBGuildChallengeLetter>& letter);
    void OnGuildChallengeFightDataNotify(const std::shared_ptr<const pb::PBMsgS2CGuildChallengeFightDataNotify>& notice);
    void OnGuildChallengeClearBonusNotify(const std::shared_ptr<const pb::PBMsgS2CGuildChallengeClearBonusNotify>& notice);
    void OnShowKickGuildReadyTime(std::int32_t milliseconds);

    std::int32_t leafTime = 0;
    std::shared_ptr<const pb::PBMsgS2CGuildChallengeCompetitionTimeResponse> competitionTimeData;
    List<pb::PBGuildBrief> guildList;
    std::int32_t letterNum = 0;
    std::shared_ptr<const pb::PBGuildChallengeData> challengeData;
    std::int32_t curCompetitionTime = 0;
    std::shared_ptr<const pb::PBGuildChallengeCompetition> curCompetition;
    // The challenge red point; SetChallengePushState raises the refresh.
    bool hasNewChallenge = false;
    List<pb::PBGuildChallengeCompetition> competitionLists;
    List<pb::PBGuildChallengeLetter> sendLetter;
    List<pb::PBGuildChallengeLetter> receiveLetter;
    List<pb::PBGuildChallengeDateLetter> letterList;
    std::shared_ptr<const pb::PBGuildBaobeiData> holder;
    std::shared_ptr<const pb::PBGuildBaobeiData> guildBaby;
    List<pb::PBGuildChallengeRoleData> roleDataList;
    std::shared_ptr<const pb::PBMsgS2CGuildChallengeClearBonusNotify> clearBonusData;
    std::shared_ptr<const pb::PBGuildBrief> selectedGuild;

private:
    // Game time of the last pick-up request, by baby entity.
    std::unordered_map<std::int32_t, double> holdRequestTimes;
};

}  // namespace zt
