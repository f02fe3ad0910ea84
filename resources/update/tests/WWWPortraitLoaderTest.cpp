/*
 * Checks how portraits are fetched over HTTP, cached on disk and handed to a callback, using a
 * loopback server and a configuration written for each test. Load starts a request and steps
 * frames until the callback has filled an Answer. The server's request count then tells a download
 * from a cache hit, and the size of the picture tells which image arrived. The remaining checks
 * cover failed answers, addresses that share a cache file, and the hash that names the files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/Application.h"
#include "resources/update/HotfixManager.h"
#include "resources/update/WWWPortraitLoader.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// The pixels do not matter; tests tell pictures apart by their width and height.
std::string Png(int width, int height) {
    engine::Texture2D texture(width, height);
    const auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// The called flag separates a callback that came with no texture, which is how a failure is
// reported, from one that never came.
struct Answer {
    bool called = false;
    engine::Texture2DPtr texture;
    std::string param;
};

class WWWPortraitLoaderTest : public testing::DataRootTest {
protected:
    // The container must be on disk before Init runs. Field 1 is the address template, whose {0}
    // becomes the portrait's id, and field 2 is the cache folder below the data path. The server
    // is a member and so already exists here, which lets the template carry its address.
    void SetUp() override {
        RowMessage basic;
        basic.String(1, server.Url("/portrait/{0}.png")).String(2, "portraits");
        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(PortraitManager::ConfigName, "ConfPortrait", RowMessage().Message(11, basic).bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }

    Answer Load(const std::string& address) {
        Answer answer;
        // The type is spelled out so that the literal below reaches the callback as a std::string.
        WWWPortraitLoader::LoadOnLinePhoto<std::string>(
            address,
            [&answer](const engine::Texture2DPtr& texture, const std::string& param) {
                answer.called = true;
                answer.texture = texture;
                answer.param = param;
            },
            "HeadIcon");
        // Real sockets: frames until the answer, within ten seconds of real time.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer.called && std::chrono::steady_clock::now() < limit) {
            frames.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The ASSERT macros need a function that returns void, so a time-out is recorded here and
        // the caller gets an Answer without a texture.
        EXPECT_TRUE(answer.called) << address;
        return answer;
    }
    // A missing texture gives -1, which no picture has as its width.
    int Width(const std::string& address) {
        Answer answer = Load(address);
        return answer.texture ? answer.texture->width() : -1;
    }

    testing::LoopbackHttpServer server;
    testing::FrameStepper frames;
};

TEST_F(WWWPortraitLoaderTest, DownloadsOnceThenReadsTheCache) {
    const std::string address = WWWPortraitLoader::generateWWWUrl("1001");
    EXPECT_EQ(address, server.Url("/portrait/1001.png"));
    server.Answer("/portrait/1001.png", Png(3, 2));

    Answer first = Load(address);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->width(), 3);
    EXPECT_EQ(first.param, "HeadIcon");
    const std::string file = WWWPortraitLoader::generateLocalPath(address);
    EXPECT_EQ(std::filesystem::path(file).parent_path(),
              std::filesystem::path(engine::Application::persistentDataPath()) / "portraits");
    EXPECT_TRUE(std::filesystem::exists(file));

    Answer second = Load(address);
    ASSERT_TRUE(second.texture);
    // The height of the 3 by 2 picture survives the way through the file, so the cached copy
    // decodes to the same size.
    EXPECT_EQ(second.texture->height(), 2);
    EXPECT_EQ(server.RequestCount(), 1u);  // the cache answered

    // With the file gone the next load has to ask the server again, which raises the count to 2.
    WWWPortraitLoader::DeleteImageFromLocal(address);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Load(address).texture);
    EXPECT_EQ(server.RequestCount(), 2u);
}

// Three ways to fail: a route that reports an error, a body that is not a picture, and an address
// with no route. Any file kept from these could be taken for a cached portrait on the next load.
TEST_F(WWWPortraitLoaderTest, FailuresDeliverNoTextureAndLeaveNoFile) {
    server.Fail("/portrait/bad.png");
    server.Answer("/portrait/text.png", "not a picture");
    const std::string addresses[] = {server.Url("/portrait/bad.png"), server.Url("/portrait/text.png"),
                                     server.Url("/portrait/none.png")};
    for (const auto& address : addresses) {
        Answer answer = Load(address);
        EXPECT_FALSE(answer.texture) << address;
        EXPECT_FALSE(std::filesystem::exists(WWWPortraitLoader::generateLocalPath(address))) << address;
    }

    // Only web addresses are fetched.
    testing::LogRecorder log;
    // The recorder and this count start after the failures above, so they cover only the file
    // address, which must be refused without a request.
    const size_t before = server.RequestCount();
    const std::string local = "file://" + WWWPortraitLoader::generateLocalPath(addresses[0]);
    EXPECT_FALSE(Load(local).texture);
    EXPECT_EQ(log.Errors("not an http or https address"), 1);
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(WWWPortraitLoaderTest, AddressesSharingAHashDoNotShareAnImage) {
    // "Aa" and "BB" have one hash, so these two addresses name one cache file.
    const std::string a = server.Url("/p/Aa.png");
    const std::string b = server.Url("/p/BB.png");
    // "Aa" gives 65 * 31 + 97 and "BB" gives 66 * 31 + 66, both 2112. The rest of the two
    // addresses is equal, so the whole hashes agree too.
    ASSERT_EQ(WWWPortraitLoader::AddressHash(a), WWWPortraitLoader::AddressHash(b));
    server.Answer("/p/Aa.png", Png(1, 1));
    server.Answer("/p/BB.png", Png(4, 4));

    EXPECT_EQ(Width(a), 1);
    // The file saved for the first address exists under this very name, so the cache must also
    // check which address it belongs to before using it.
    EXPECT_EQ(Width(b), 4);  // not the image saved for a
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(Width(b), 4);  // now b's own cache
    EXPECT_EQ(server.RequestCount(), 2u);
}

// The hash starts at 0 and takes each unit as hash * 31 + unit, over UTF-16 units and not over the
// bytes of the UTF-8 text. The two bytes of the accented letter count as the single unit 0xE9, and
// a character beyond 16 bits counts as two.
TEST_F(WWWPortraitLoaderTest, HashAndSaveResults) {
    EXPECT_EQ(WWWPortraitLoader::AddressHash(""), 0);
    EXPECT_EQ(WWWPortraitLoader::AddressHash("Aa"), 2112);
    EXPECT_EQ(WWWPortraitLoader::AddressHash("\xC3\xA9"), 0xE9);           // one UTF-16 unit
    EXPECT_EQ(WWWPortraitLoader::AddressHash("\xF0\x9F\x98\x80"), 0xD83D * 31 + 0xDE00);  // a surrogate pair
    const std::string negative = "http://example.invalid/portrait";
    // Longer addresses overflow 32 bits and can turn negative. The sign stays in the file name, so
    // such a name starts with a minus.
    ASSERT_LT(WWWPortraitLoader::AddressHash(negative), 0);
    EXPECT_EQ(std::filesystem::path(WWWPortraitLoader::generateLocalPath(negative)).filename().string().front(), '-');

    engine::Texture2D texture(2, 2);
    EXPECT_FALSE(WWWPortraitLoader::SaveImageToLocal("", &texture));
    EXPECT_FALSE(WWWPortraitLoader::SaveImageToLocal(negative, nullptr));
    // A folder where the image should go: the write fails and says so.
    std::filesystem::create_directories(WWWPortraitLoader::generateLocalPath(negative));
    testing::LogRecorder log;
    EXPECT_FALSE(WWWPortraitLoader::SaveImageToLocal(negative, &texture));
    // The folder occupies the path of the cache file, so mere existence of that path must not
    // count as a cached image.
    EXPECT_FALSE(WWWPortraitLoader::IsCached(negative));
}

}  // namespace
}  // namespace zt
