#pragma once

#include <string>

#include <pugixml.hpp>

#include "login/service/ServiceConstants.h"

namespace zt {

// The package identity: channel, platform code, game id, the platform SDK's
// start text and whether sign-in uses the game's own accounts.
struct ADIDConfg {
    std::string m_AdId;
    std::string m_PlatformCode;
    std::string m_GameId;
    std::string m_SdkInitParam;
    bool m_AccountLogin = true;

    bool ReadXml(const pugi::xml_node& node) {
        namespace k = ServiceConstants;
        if (std::string_view(node.name()) != k::ADIDConfgElement) return false;
        m_AdId = node.child(k::AdIdElement).text().get();
        m_PlatformCode = node.child(k::PlatformCodeElement).text().get();
        m_GameId = node.child(k::GameIdElement).text().get();
        m_SdkInitParam = node.child(k::SdkInitParamElement).text().get();
        if (pugi::xml_node flag = node.child(k::AccountLoginElement)) m_AccountLogin = flag.text().as_bool(true);
        return true;
    }
};

}  // namespace zt
