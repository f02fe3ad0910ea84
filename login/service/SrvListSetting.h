#pragma once

#include <string>

#include <pugixml.hpp>

#include "login/service/ServiceConstants.h"

namespace zt {

// The packaged service addresses: where the server list and the update-control document are.
struct SrvListSetting {
    std::string m_SrvListUrl;
    std::string m_UpdateControlUrl;

    bool ReadXml(const pugi::xml_node& node) {
        namespace k = ServiceConstants;
        if (std::string_view(node.name()) != k::SrvListSettingElement) return false;
        m_SrvListUrl = node.child(k::SrvListUrlElement).text().get();
        m_UpdateControlUrl = node.child(k::UpdateControlUrlElement).text().get();
        return true;
    }
};

}  // namespace zt
