/*
 * Converts the robot configuration between XML and PBRobotFactory, and renders the robot records
 * as short texts. Reading from a file and reading from a string differ only in how the element
 * tree is obtained; both hand it to RobotFactoryFrom, which either returns a complete
 * configuration or logs one reason and returns nothing. RobotFactoryXml writes the element names
 * that RobotFactoryFrom looks for, so a field added to one has to be added to the other. The
 * functions share no state and can be called in any order.
 */
#include "testing/robot/RobotRecords.h"

#include <charconv>

#include "config/XMLParser.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace {

// Succeeds only when the number uses up the whole text: "12" and "-3" pass, while "12a", " 12",
// "+12", an empty text and a value too large for int fail. After "12a" out already holds 12, so it
// counts only when the result is true.
bool ReadInt(const std::string& text, int& out) {
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && at == text.data() + text.size();
}

// Same whole-text rule as ReadInt, independent of the locale: "0.5" and "1e-1" pass, "0,5" stops
// at the comma and fails.
bool ReadFloat(const std::string& text, float& out) {
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && at == text.data() + text.size();
}

// A reader turns a raw carriage return into a line feed, and in an attribute
// value also a tab or line feed into a space; as character references they
// read back as written, in element text and attribute values alike.
std::string Escaped(const std::string& text) {
    std::string out;
    // Each input character is looked at once, so the ampersand of a reference just written is not
    // escaped again. Bytes of multi-byte UTF-8 characters match no case and pass through
    // unchanged.
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

// Two items a and b give "[a, b]", and an empty list gives "[]". The items are joined as they are,
// without quoting.
std::string list2string(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + "]";
}

std::string ToString(const pb::PBRobotAccount& account) { return "PBRobotAccount{account=" + account.account() + "}"; }

std::string ToString(const pb::PBRobotFactory& factory) {
    std::vector<std::string> accounts;
    // Goes through the account's own ToString, which keeps the passwords out of the factory's text
    // too.
    for (const auto& account : factory.account_list()) accounts.push_back(ToString(account));
    // Doubled braces stand for literal ones, and the numbers are positions in the argument list
    // below, so a new field must be added at the matching place in both.
    return runtime::Format(
        "PBRobotFactory{{login_ip={0}, login_port={1}, gender={2}, occupation={3}, face_id={4}, head_id={5}, "
        "body_id={6}, star_sign={7}, login_interval={8}, login_count={9}, login_from={10}, account_list={11}}}",
        factory.login_ip(), factory.login_port(), factory.gender(), factory.occupation(), factory.face_id(),
        factory.head_id(), factory.body_id(), factory.star_sign(), factory.login_interval(), factory.login_count(),
        factory.login_from(), list2string(accounts));
}

// The payload is binary, so only its size is shown.
std::string ToString(const pb::PBRobotSendingPacket& packet) {
    return runtime::Format("PBRobotSendingPacket{{sending_time={0}, sending_data={1} bytes}}", packet.sending_time(),
                           static_cast<int>(packet.sending_data().size()));
}

std::string ToString(const pb::PBRobotSendingRecord& record) {
    std::vector<std::string> packets;
    for (const auto& packet : record.packet()) packets.push_back(ToString(packet));
    return "PBRobotSendingRecord{packet=" + list2string(packets) + "}";
}

namespace {

std::optional<pb::PBRobotFactory> RobotFactoryFrom(const std::optional<DevXmlElement>& root, const std::string& path) {
    // An absent root and a root of another name are reported alike; root is tested first because
    // it may be empty.
    if (!root || root->name != "PBRobotFactory") {
        engine::Debug::LogError("RobotClient: " + path + " is not a PBRobotFactory document");
        return std::nullopt;
    }
    pb::PBRobotFactory factory;
    // Elements may come in any order. A missing one leaves its field unset, a repeated single
    // value overwrites the earlier one, and a repeated account_list adds to the accounts.
    for (const auto& field : root->children) {
        const std::string& name = field.name;
        // Stays true for the elements taken as text, so only a failed number reaches the error
        // below.
        bool ok = true;
        int number = 0;
        if (name == "login_ip") factory.set_login_ip(field.text);
        else if (name == "login_interval") {
            float seconds = 0;
            ok = ReadFloat(field.text, seconds);
            factory.set_login_interval(seconds);
        } else if (name == "account_list") {
            for (const auto& entry : field.children) {
                if (entry.name != "PBRobotAccount") continue;
                // Added before its parts are read, so an entry without a name or password still
                // becomes an account, with that field unset.
                auto* account = factory.add_account_list();
                for (const auto& part : entry.children) {
                    if (part.name == "account") account->set_account(part.text);
                    else if (part.name == "password") account->set_password(part.text);
                }
            }
        } else if ((ok = ReadInt(field.text, number))) {
            if (name == "login_port") factory.set_login_port(number);
            else if (name == "gender") factory.set_gender(number);
            else if (name == "occupation") factory.set_occupation(number);
            else if (name == "face_id") factory.set_face_id(number);
            else if (name == "head_id") factory.set_head_id(number);
            else if (name == "body_id") factory.set_body_id(number);
            else if (name == "star_sign") factory.set_star_sign(number);
            else if (name == "login_count") factory.set_login_count(number);
            else if (name == "login_from") factory.set_login_from(number);
        }
        if (!ok) {
            // The quoted text is cut to 32 bytes to keep the log line short; an empty text is fine
            // for substr at position 0.
            engine::Debug::LogError("RobotClient: " + path + ": " + name + " is not a number: \"" +
                                    field.text.substr(0, 32) + "\"");
            return std::nullopt;
        }
    }
    return factory;
}

}  // namespace

std::optional<pb::PBRobotFactory> ReadRobotFactory(const std::string& path) {
    return RobotFactoryFrom(XMLParser::Load(path), path);
}

std::optional<pb::PBRobotFactory> ParseRobotFactory(const std::string& text, const std::string& source) {
    return RobotFactoryFrom(XMLParser::LoadXML(text), source);
}

std::string RobotFactoryXml(const pb::PBRobotFactory& factory) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PBRobotFactory>\n";
    // Only the value is escaped; the names are literals passed below and need none.
    auto field = [&](const char* name, const std::string& value) {
        xml += std::string("  <") + name + ">" + Escaped(value) + "</" + name + ">\n";
    };
    field("login_ip", factory.login_ip());
    field("login_port", std::to_string(factory.login_port()));
    field("gender", std::to_string(factory.gender()));
    field("occupation", std::to_string(factory.occupation()));
    field("face_id", std::to_string(factory.face_id()));
    field("head_id", std::to_string(factory.head_id()));
    field("body_id", std::to_string(factory.body_id()));
    field("star_sign", std::to_string(factory.star_sign()));
    // The round-trip format keeps enough digits for ReadFloat to get the same float back;
    // std::to_string would stop at six decimals.
    field("login_interval", runtime::Format("{0:R}", factory.login_interval()));
    field("login_count", std::to_string(factory.login_count()));
    field("login_from", std::to_string(factory.login_from()));
    xml += "  <account_list>\n";
    // The password is written out here, unlike in ToString, because the reader has to restore it.
    // Accounts keep their order, and an empty list leaves an empty element that reads back as no
    // accounts.
    for (const auto& account : factory.account_list())
        xml += "    <PBRobotAccount><account>" + Escaped(account.account()) + "</account><password>" +
               Escaped(account.password()) + "</password></PBRobotAccount>\n";
    xml += "  </account_list>\n</PBRobotFactory>\n";
    return xml;
}

}  // namespace zt
