#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/robot_record.pb.h"

namespace zt {

// One-line texts of the robot records. An account shows its name only.
std::string ToString(const pb::PBRobotAccount& account);
std::string ToString(const pb::PBRobotFactory& factory);
std::string ToString(const pb::PBRobotSendingPacket& packet);
std::string ToString(const pb::PBRobotSendingRecord& record);
std::string list2string(const std::vector<std::string>& items);

// The robot configuration from its XML form (root "PBRobotFactory", one
// element per field, "PBRobotAccount" elements under "account_list").
// Nothing, with the reason logged, when the file is not such a document.
std::optional<pb::PBRobotFactory> ReadRobotFactory(const std::string& path);
// The same from the document's text; `source` names it in the log.
std::optional<pb::PBRobotFactory> ParseRobotFactory(const std::string& text, const std::string& source);
// The same form, for tests and tools that write a configuration; every text
// reads back unchanged.
std::string RobotFactoryXml(const pb::PBRobotFactory& factory);

}  // namespace zt
