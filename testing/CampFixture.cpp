/*
 * Writes the camp configuration by field number into an item fixture, and scripts the camp answers
 * of the fake game server. The builder collects its parts in memory, and nothing reaches the
 * fixture until AddTo encodes them. The server script holds the values for the next answers under
 * a lock that its setters and its request handlers share.
 */
#include "testing/CampFixture.h"

#include "protocol/ids/fight_growth.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

CampConfigBuilder& CampConfigBuilder::ChangeRules(CampChangeSpec rules) {
    // The flag, not the content, decides whether the rules are written, so rules of all zeros
    // still count as given. A second call replaces the first.
    hasRules_ = true;
    rules_ = std::move(rules);
    return *this;
}

CampConfigBuilder& CampConfigBuilder::Camp(CampSpec camp) {
    // Camps and ranks are appended and written in call order, without sorting or a check for
    // repeated ids.
    camps_.push_back(std::move(camp));
    return *this;
}

CampConfigBuilder& CampConfigBuilder::Rank(MilitaryRankSpec rank) {
    ranks_.push_back(std::move(rank));
    return *this;
}

CampConfigBuilder& CampConfigBuilder::Stronghold(StrongholdSpec settings) {
    hasStronghold_ = true;
    stronghold_ = std::move(settings);
    return *this;
}

// Encodes the collected parts by number: 11 for the rules, 12 for the camps, 13 for the ranks and
// 14 for the stronghold. These numbers must match the layout of PBCampConfig. The builder is not
// changed, so it can be added to several fixtures.
void CampConfigBuilder::AddTo(ItemFixtureBuilder& items) const {
    RowMessage conf;
    conf.String(1, "CampConfig");
    if (hasRules_)
        conf.Message(11, RowMessage().Int32(1, rules_.levelLimit).Int32(2, rules_.cooldown).String(3, rules_.consume));
    // Without camps the list message itself is left out, which a reader can tell apart from an
    // empty list.
    if (!camps_.empty()) {
        RowMessage list;
        for (const CampSpec& c : camps_)
            list.Message(1, RowMessage().Int32(1, c.id).String(2, c.name).String(3, c.icon).String(4, c.texture).String(5, c.headIcon));
        conf.Message(12, list);
    }
    if (!ranks_.empty()) {
        RowMessage table;
        for (const MilitaryRankSpec& r : ranks_)
            table.Message(1, RowMessage().Int32(1, r.level).Int32(2, r.num).String(3, r.camp1Title).String(4, r.camp2Title));
        conf.Message(13, table);
    }
    if (hasStronghold_) {
        RowMessage client;
        client.Int32(1, stronghold_.inGuildCode).Int32(2, stronghold_.noGuildCode);
        // Every time tip becomes its own small message under field 3, so tips of 60 and 30 seconds
        // give two entries in that order.
        for (std::int32_t second : stronghold_.timeTips) client.Message(3, RowMessage().Int32(1, second));
        client.Int32(4, stronghold_.ruleId)
            .Float(5, stronghold_.assistsShowInterval)
            .Float(6, stronghold_.assistsShowTime)
            .Int32(7, stronghold_.exitSceneId);
        conf.Message(14, client);
    }
    items.Object("CampConfig", "ConfRuntime.PBCampConfig", conf.bytes());
}

CampConfigBuilder CampConfigBuilder::Demo() {
    // Stronghold is not called here, so the demo object has no field 14 unless the caller adds the
    // settings.
    CampConfigBuilder conf;
    conf.ChangeRules({.levelLimit = 40, .cooldown = 86400, .consume = "2001,50"})
        .Camp({.id = 1, .name = "Dawn", .icon = "camp_icon_1", .texture = "camp_tex_1", .headIcon = "camp_head_1"})
        .Camp({.id = 2, .name = "Dusk", .icon = "camp_icon_2", .texture = "camp_tex_2", .headIcon = "camp_head_2"})
        .Rank({.level = 1, .num = 0, .camp1Title = "Dawn Recruit", .camp2Title = "Dusk Recruit"})
        .Rank({.level = 2, .num = 100, .camp1Title = "Dawn Guard", .camp2Title = "Dusk Guard"})
        .Rank({.level = 3, .num = 300, .camp1Title = "Dawn Captain", .camp2Title = "Dusk Captain"});
    return conf;
}

void CampServerScript::SetInfo(pb::PBMsgS2CCampInfoResponse answer) {
    std::lock_guard guard(lock_);
    info_ = std::move(answer);
}

void CampServerScript::SetJoinCode(std::int32_t code) {
    std::lock_guard guard(lock_);
    joinCode_ = code;
}

void CampServerScript::SetChange(std::int32_t code, std::int32_t cooldown) {
    // Code and cooldown change under one lock, so a request cannot be answered with the new code
    // and the old cooldown.
    std::lock_guard guard(lock_);
    changeCode_ = code;
    changeCd_ = cooldown;
}

// The handlers capture this script and must not outlive it. They read the stored values when a
// request arrives, so the setters also work after Install.
void CampServerScript::Install(FakeGameServer& server) {
    using Out = std::vector<FakeGameServer::OutFrame>;
    server.AnswerRequest(pb::ID_C2S_CAMP_JOIN_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        pb::PBMsgS2CCampJoinResponse answer;
        answer.set_ret_code(joinCode_);
        return Out{{pb::ID_S2C_CAMP_JOIN_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_CAMP_CHANGE_REQUEST, [this](const auto& r) {
        pb::PBMsgC2SCampChangeRequest request;
        request.ParseFromString(r.body);
        std::lock_guard guard(lock_);
        pb::PBMsgS2CCampChangeResponse answer;
        answer.set_ret_code(changeCode_);
        // Only a success carries the camp and the cooldown: after SetChange(5, 3600) the answer
        // holds just code 5, after SetChange(0, 3600) it also holds the requested camp and 3600.
        if (changeCode_ == 0) {
            answer.set_camp_id(request.camp_id());
            answer.set_change_cd(changeCd_);
        }
        return Out{{pb::ID_S2C_CAMP_CHANGE_RESPONSE, answer.SerializeAsString()}};
    });
    server.AnswerRequest(pb::ID_C2S_CAMP_INFO_REQUEST, [this](const auto&) {
        std::lock_guard guard(lock_);
        // Until SetInfo is called this is a default message, whose serialized body is empty.
        return Out{{pb::ID_S2C_CAMP_INFO_RESPONSE, info_.SerializeAsString()}};
    });
}

}  // namespace zt::testing
