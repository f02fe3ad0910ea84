// The guild challenge and guild battle league messages the client
// receives: (id, record, callback), included like the main table.
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_LIST_RESPONSE, PBMsgS2CGuildChallengeListResponse, OnGuildChallengeListResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_COMPETITION_RESPONSE, PBMsgS2CGuildChallengeCompetitionResponse,
             OnGuildChallengeCompetitionResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_DATE_RESPONSE, PBMsgS2CGuildChallengeDateResponse, OnGuildChallengeDateResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_DATE_ANSWER_RESPONSE, PBMsgS2CGuildChallengeDateAnswerResponse,
             OnGuildChallengeDateAnswerResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_DATE_LETTER_RESPONSE, PBMsgS2CGuildChallengeDateLetterResponse,
             OnGuildChallengeDateLetterResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_COMPETITION_TIME_RESPONSE, PBMsgS2CGuildChallengeCompetitionTimeResponse,
             OnGuildChallengeCompetitionTimeResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_FIGHT_DATA_NOTIFY, PBMsgS2CGuildChallengeFightDataNotify,
             OnGuildChallengeFightDataNotify)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_CLEAR_BONUS, PBMsgS2CGuildChallengeClearBonusNotify, OnGuildChallengeClearBonusNotify)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_ENTER_RESPONSE, PBMsgS2CGuildChallengeEnterResponse, OnGuildChallengeEnterResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_COMPETITION_START_NOTIFY, PBMsgS2CGuildChallengeCompetitionStartNotify,
             OnGuildChallengeCompetitionStartNotify)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_RECEIVE_LETTER_NOTIFY, PBMsgS2CGuildChallengeReceiveLetterNotify,
             OnGuildChallengeReceiveLetterNotify)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_STRUGGLE_RESPONSE, PBMsgS2CGuildChallengeStruggleResponse,
             OnGuildChallengeStruggleResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_CHALLENGE_DATA_NOTIFY, PBMsgS2CGuildChallengeDataNotify, OnGuildChallengeDataNotify)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_SIGNUP_RESPONSE, PBMsgS2CGuildBattleSignupResponse, OnGuildBattleSignupResponse)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_ENTER_RESPONSE, PBMsgS2CGuildBattleEnterResponse, OnGuildBattleEnterResponse)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_INFO_RESPONSE, PBMsgS2CGuildBattleInfoResponse, OnGuildBattleInfoResponse)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_CLEARBONUS_NOTICE, PBMsgS2CGuildBattleClearBonusNotice, OnGuildBattleFinalNotify)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_BATTLEINFO_NOTICE, PBMsgS2CGuildBattleBattleInfoNotice, OnGuildBattleDataNotify)
ZT_GUILD_MSG(ID_S2C_GUILDBATTLE_FIGHTER_NOTICE, PBMsgS2CGuildBattleFighterNotice, OnGuildBattlePlayerNotify)
ZT_GUILD_MSG(ID_G2C_GUILDBATTLE_CANENTER_NOTICE, PBMsgGuildBattleCanEnterNotice, OnGuildBattleStartNotify)
