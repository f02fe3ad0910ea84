// The guild messages whose receive operations are class operations (no
// handler instance): (id, record, callback), included like the main table.
ZT_GUILD_MSG(ID_S2C_GUILD_BOSS_CALL_RESPONSE, PBMsgS2CGuildBossCallResponse, SendCallGuildBossResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_BOSS_ENTER_RESPONSE, PBMsgS2CGuildBossEnterResponse, SendEnterGuildBossResponse)
ZT_GUILD_MSG(ID_S2C_GUILD_BOSS_STATUS_NOTIFY, PBMsgS2CGuildBossStatusNotify, OnGuildBossAppearNotify)
