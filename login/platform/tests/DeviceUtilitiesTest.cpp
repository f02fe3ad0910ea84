/*
 * Checks the file helpers, the device texts, the stored device identifier and the plugin start-up.
 * The file tests write real files below the fixture's data root and compare what the helpers leave
 * on disk. The device tests set static engine values first and then read them back through
 * DeviceInfo. The last test scripts the native side before anything is initialised, then looks at
 * which receiver was registered.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "login/platform/CrsahManager.h"
#include "login/platform/DeviceInfo.h"
#include "login/platform/PluginTool.h"
#include "login/platform/PluginUtilManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"
#include "platform/ios/Crasheye.h"
#include "testing/LogRecorder.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"

namespace {

namespace fs = std::filesystem;
using zt::PluginTool;

// A file that cannot be opened reads as an empty string, because an iterator on a failed stream
// equals the end iterator. A missing target therefore shows up as a text mismatch.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class DeviceUtilitiesTest : public zt::testing::DataRootTest {};

TEST_F(DeviceUtilitiesTest, CopyFileMakesTheFolderReplacesTheTargetAndReportsFailure) {
    const fs::path source = dataRoot.path() / "a.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // copy reads it.
    std::ofstream(source) << "new";
    const fs::path target = dataRoot.path() / "missing" / "deeper" / "b.txt";
    EXPECT_TRUE(PluginTool::CopyFile(source.string(), target.string()));
    EXPECT_EQ(Read(target), "new");
    // The old text is longer on purpose: writing over it without truncating would leave "new and
    // longer" instead of "new".
    std::ofstream(target) << "old and longer";
    EXPECT_TRUE(PluginTool::CopyAFile(source.string(), target.string()));
    EXPECT_EQ(Read(target), "new");
    zt::testing::LogRecorder log;
    EXPECT_FALSE(PluginTool::CopyFile((dataRoot.path() / "absent").string(), target.string()));
    EXPECT_EQ(log.Warnings("PluginTool: copying"), 1);
    EXPECT_TRUE(PluginTool::AssetFileExist(target.string()));
    // The parent folder exists at this point, so this shows that a folder does not count as a
    // file.
    EXPECT_FALSE(PluginTool::AssetFileExist(target.parent_path().string()));
}

TEST_F(DeviceUtilitiesTest, AssetFileListGrowsWithEachCountFilesBeforeSubFolders) {
    const fs::path folder = fs::path(engine::Application::dataPath()) / "assets";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "deep.txt") << "x";
    std::ofstream(folder / "top.txt") << "x";
    // The link points back at its own ancestor. A walk that followed it would find top.txt again
    // under sub/loop, so the count of 2 below also shows that links are not entered.
    fs::create_directory_symlink(folder, folder / "sub" / "loop");
    PluginTool* tool = PluginTool::instance();
    // The positions checked next are counted from the start of the instance's list, so they need a
    // list that was empty before this call.
    EXPECT_EQ(tool->GetAssetFilesNumber("assets"), 2);
    EXPECT_EQ(tool->GetAssetFileName(0), (folder / "top.txt").string());
    EXPECT_EQ(tool->GetAssetFileName(1), (folder / "sub" / "deep.txt").string());
    EXPECT_EQ(tool->GetAssetFilesNumber("assets"), 4) << "the list is not emptied";
    EXPECT_EQ(tool->GetAssetFileName(-1), "");
    // Two counts of two files fill positions 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(tool->GetAssetFileName(4), "");
}

TEST_F(DeviceUtilitiesTest, DeviceTexts) {
    const std::pair<engine::NetworkReachability, std::string> networks[] = {
        {engine::NetworkReachability::NotReachable, "none"},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "mobile"},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
    };
    // The order of the table matters: the last entry leaves the reachability at wifi, which the
    // combined system text below expects.
    for (const auto& [reachability, text] : networks) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_EQ(zt::DeviceInfo::netWork(), text);
        EXPECT_EQ(zt::DeviceInfo::internetReachability(), static_cast<int>(reachability));
    }
    engine::SystemInfo::deviceModel = "phone9";
    engine::SystemInfo::operatingSystem = "os 3";
    EXPECT_EQ(zt::DeviceInfo::GetSystemInfo(), "phone9|wifi|os 3");
    EXPECT_EQ(zt::DeviceInfo::resolution(), "1334x750");
}

TEST_F(DeviceUtilitiesTest, DeviceIdentifierIsARandomIdKeptInTheDataRoot) {
    const std::string id = zt::DeviceInfo::GetDeviceIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, engine::SystemInfo::deviceUniqueIdentifier);
    EXPECT_EQ(zt::DeviceInfo::GetDeviceIdentifier(), id) << "made once";
    {
        // While this second root exists the identifier is looked up there, where none has been
        // stored yet.
        zt::testing::TempDataRoot other;
        EXPECT_NE(zt::DeviceInfo::GetDeviceIdentifier(), id) << "another installation, another id";
    }
}

TEST_F(DeviceUtilitiesTest, ThePluginReceiverTakesPortraitAnswersAndTheCrashKitStarts) {
    zt::testing::ScriptedNativeFacade native;
    native.On("IsLowDeviceByFlag").Returns(true);
    zt::PluginUtilManager::Init();
    EXPECT_EQ(native.portraitReceiver(), zt::PlatformConstants::PluginReceiver);
    EXPECT_TRUE(zt::PluginUtilManager::IsLowDeviceByFlag("3"));
    // The script answers true for the plain function only; the SDK variant stays false for the
    // same flag.
    EXPECT_FALSE(zt::PluginUtilManager::SDKIsLowDeviceByFlag("3"));
    auto* receiver = engine::GameObject::Find(zt::PlatformConstants::PluginReceiver);
    // Fatal, because the next statement dereferences the receiver.
    ASSERT_NE(receiver, nullptr);
    // Where the answers lead is the portrait tests' concern (features/social).
    receiver->SendMessage("onDeletePhotoFinish", runtime::Box(std::string("fail")));

    zt::SingleBase<zt::CrsahManager>::GetInstance()->Init();
    EXPECT_EQ(zt::Crasheye::starts(), (std::vector<std::string>{zt::CrsahManager::AppKey}));
}

}  // namespace
