#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "login/ServiceManager.h"
#include "platform/engine/Application.h"
#include "testing/FrameStepper.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDataRoot.h"
#include "testing/LoopbackWait.h"

namespace {

using zt::ServiceManager;

class ServiceManagerTest : public zt::testing::DataRootTest {
protected:
    // Frames that pass no game time until the download answers, bounded in real time.
    bool PumpUntilDone() {
        auto until = std::chrono::steady_clock::now() + zt::testing::LoopbackWait;
        while (code < 0 && std::chrono::steady_clock::now() < until) {
            frames.Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return code >= 0;
    }
    void Load(const std::string& address) {
        ServiceManager::SetServiceConfAddress(address);
        code = -1;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([this](int result) { code = result; }));
    }
    int code = -1;
    zt::testing::FrameStepper frames;
};

// `levels` arrays inside the top-level object, as the value of "deep".
std::string Nested(size_t levels) {
    return R"({"deep": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

TEST_F(ServiceManagerTest, FileAddressesLoadAtOnce) {
    auto path = dataRoot.path() / "conf.json";
    const std::pair<std::string, int> cases[] = {
        {R"({"game_id": 42, "channel": ["first", "second"]})", 0},
        {"[1, 2]", ServiceManager::Malformed},
        {"{ broken", ServiceManager::Malformed},
        // Deep nesting once overflowed the stack when the values were turned into texts.
        {Nested(ServiceManager::MaxDepth - 1), 0},
        {Nested(ServiceManager::MaxDepth), ServiceManager::Malformed},
        {Nested(200000), ServiceManager::Malformed},
        // A game id that does not fit is not cut down to one that does.
        {R"({"game_id": 4294968297})", ServiceManager::Malformed},
        {R"({"game_id": -2147483649})", ServiceManager::Malformed},
        {R"({"game_id": 18446744073709551615})", ServiceManager::Malformed},
    };
    for (const auto& [text, expected] : cases) {
        std::ofstream(path, std::ios::trunc) << text;
        Load(path.string());
        EXPECT_EQ(code, expected) << text;
    }
    EXPECT_EQ(ServiceManager::TrueGameId(), 42);
    EXPECT_EQ(ServiceManager::PackADIDConfg().second, "second");
    Load((dataRoot.path() / "missing.json").string());
    EXPECT_EQ(code, ServiceManager::ReadFailed);
}

TEST_F(ServiceManagerTest, HttpAddressesAnswerOnALaterFrame) {
    zt::testing::LoopbackHttpServer server;
    server.Answer("/conf", R"({"game_id": 9})");
    server.Fail("/broken");
    Load(server.Url("/conf"));
    EXPECT_EQ(code, -1) << "a download completes on a later frame";
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ServiceManager::TrueGameId(), 9);

    Load(server.Url("/broken"));
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(code, ServiceManager::DownloadFailed);
}

}  // namespace
