/*
 * Turns a record of server ids into JSON text and back. ToJson writes an object holding one array
 * of small objects, and FromJson accepts that shape, answering null when the text is not a JSON
 * object.
 */
#include "login/service/CharSrvs.h"

#include <nlohmann/json.hpp>

#include "login/service/ServiceConstants.h"

namespace zt {

namespace k = ServiceConstants;

std::string CharSrvs::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto& items = json[k::CharSrvsListMember] = nlohmann::ordered_json::array();
    if (list)
        for (const MyServerInfo& info : *list) items.push_back({{k::MyServerIdMember, info.srv_id}});
    return json.dump();
}

std::unique_ptr<CharSrvs> CharSrvs::FromJson(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto record = std::make_unique<CharSrvs>();
    auto it = json.find(k::CharSrvsListMember);
    if (it == json.end() || !it->is_array()) return record;
    for (const auto& item : *it) {
        if (!item.is_object()) continue;
        MyServerInfo info;
        // An entry whose id is missing, not an integer or too big, such as 4294967296, is still
        // added, with srv_id 0.
        if (auto id = item.find(k::MyServerIdMember); id != item.end() && id->is_number_integer() &&
                                                       std::in_range<int>(id->get<int64_t>()))
            info.srv_id = id->get<int>();
        record->list->push_back(info);
    }
    return record;
}

}  // namespace zt
