#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/messages/chat.pb.h"

// The private chat history kept on the device, encoded as a record.
namespace zt {

// Nested row (element of field broad_casts of ConfChatPrivateInfo): the messages of one conversation.
class ConfChatPrivateBroadCasts : public ConfRecord {
    ZT_CONF_RECORD(ConfChatPrivateBroadCasts, ConfRecord)
public:
    const std::vector<pb::PBMsgChatBroadcast>& broad_cast() const { return broadCast_; }
    std::vector<pb::PBMsgChatBroadcast>* mutable_broad_cast() { return &broadCast_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<pb::PBMsgChatBroadcast> broadCast_;
};

// Local record (base PBEntityXml, tag 1 name in the base; the name stays unset).
// role_id and broad_casts are parallel lists.
class ConfChatPrivateInfo : public PBEntityXml {
    ZT_CONF_RECORD(ConfChatPrivateInfo, PBEntityXml)
public:
    const std::vector<std::int32_t>& role_id() const { return roleId_; }
    std::vector<std::int32_t>* mutable_role_id() { return &roleId_; }
    const std::vector<ConfChatPrivateBroadCasts>& broad_casts() const { return broadCasts_; }
    std::vector<ConfChatPrivateBroadCasts>* mutable_broad_casts() { return &broadCasts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> roleId_;
    std::vector<ConfChatPrivateBroadCasts> broadCasts_;
};

}  // namespace zt
