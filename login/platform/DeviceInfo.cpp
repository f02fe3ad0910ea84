/*
 * Answers questions about the device: model, system, network, screen size and a persistent
 * identifier. Most answers are read from the engine on each call. The identifier is random,
 * created on first use and kept in a file under the persistent data path.
 */
#include "login/platform/DeviceInfo.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "login/platform/PlatformConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RenderSettings.h"
#include "platform/runtime/StringFormat.h"

namespace zt {

namespace c = PlatformConstants;

namespace {

// The cast to unsigned char is needed because isxdigit is undefined for negative char values.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char ch : text)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

}  // namespace

std::string DeviceInfo::GetSystemInfo() {
    return runtime::Format(c::SystemInfoFormat, deviceModel(), netWork(), operatingSystem());
}

std::string DeviceInfo::GetDeviceIdentifier() {
    const auto path = std::filesystem::path(engine::Application::persistentDataPath()) / c::DeviceIdFile;
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    // A missing, empty or damaged file fails this check and leads to a new id.
    if (IsDeviceId(id)) return id;
    std::random_device source;
    static constexpr char hex[] = "0123456789abcdef";
    id.clear();
    // The mask keeps four bits, an index from 0 to 15, so 32 digits carry 128 bits.
    for (int i = 0; i < 32; ++i) id += hex[source() & 15u];
    std::error_code error;
    // With the error code this does not throw; a missing directory shows up in the stream check
    // below, and the id is still returned.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::trunc);
    out << id << "\n";
    if (!out) engine::Debug::LogWarning("DeviceInfo: the device id cannot be kept in " + path.string());
    return id;
}

std::string DeviceInfo::deviceModel() { return engine::SystemInfo::deviceModel; }

std::string DeviceInfo::operatingSystem() { return engine::SystemInfo::operatingSystem; }

std::string DeviceInfo::netWork() {
    switch (engine::Application::internetReachability()) {
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return c::NetworkMobile;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return c::NetworkWifi;
        default: return c::NetworkNone;
    }
}

int DeviceInfo::internetReachability() { return static_cast<int>(engine::Application::internetReachability()); }

std::string DeviceInfo::resolution() {
    return runtime::Format(c::ResolutionFormat, engine::Screen::width(), engine::Screen::height());
}

}  // namespace zt
