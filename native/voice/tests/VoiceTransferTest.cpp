/*
 * Tests the two directions of voice transfer against a loopback service: uploading a recording as
 * a multipart form, and downloading voices by name. An upload reads the PCM file, encodes it,
 * posts it and gives its answer before the call returns. Downloads run side by side and answer
 * through callbacks on the main queue, which the test must pump. Both are checked for failures as
 * well: an upload then answers the name with 1, and a download passes on the transport error.
 */
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/voice/AmrWav.h"
#include "native/voice/DownLoading.h"
#include "native/voice/UpLoadOperation.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "testing/LoopbackVoiceService.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::LoopbackVoiceService;

class VoiceTransferTest : public testing::DataRootTest {
protected:
    // Writes a recording of the given size and keeps a copy in pcm_, from which a test can work
    // out the expected encoding. The byte pattern repeats after 251 bytes, so it doesn't line up
    // with the 320-byte blocks.
    std::string WritePcm(std::size_t bytes) {
        std::string pcm(bytes, '\0');
        for (std::size_t i = 0; i < bytes; ++i) pcm[i] = static_cast<char>((i * 37) % 251);
        const auto path = (iOS::FileManager::cachesDirectory() / "record.pcm").string();
        std::filesystem::create_directories(iOS::FileManager::cachesDirectory());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed on.
        std::ofstream(path, std::ios::binary) << pcm;
        pcm_ = pcm;
        return path;
    }
    // Runs one upload and returns its answer. The callback writes to a local list, which works
    // because the answer arrives during the call; exactly one is expected.
    std::string Upload(const std::string& url, const std::string& name, const std::string& path) {
        UpLoadOperation upload;
        std::vector<std::string> told;
        upload.upLoadSuccess = [&](const std::string& payload) { told.push_back(payload); };
        upload.UpLoadingT_serverUrl_fileName(path, url, name);
        EXPECT_EQ(told.size(), 1u);
        return told.empty() ? std::string() : told[0];
    }

    LoopbackVoiceService voice;
    std::string pcm_;
};

TEST_F(VoiceTransferTest, PostsTheMultipartFormByteForByteAndTheServiceKeepsTheVoice) {
    // The 100 bytes past the last whole block are dropped by the encoder, which leaves 115 frames.
    const std::string path = WritePcm(115 * 320 + 100);
    EXPECT_EQ(Upload(voice.Url(), "7_1001_1_3", path), "7_1001_1_3:0");

    const std::string amr = AmrWav::EncodePCMToAMR(pcm_);
    ASSERT_EQ(amr.size(), 115u * 32u);
    // The whole body is spelled out, because the line breaks, the order of the fields and the
    // closing delimiter are all part of the format.
    const std::string golden =
        "--AaB03x\r\n"
        "Content-Disposition: form-data; name=\"name\"\r\n\r\n"
        "7_1001_1_3\r\n"
        "--AaB03x\r\n"
        "Content-Disposition: form-data; name=\"file\"; filename=\"7_1001_1_3\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        amr + "\r\n--AaB03x--";
    const auto request = voice.LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, golden);
    EXPECT_EQ(request.Header("Content-Type"), "multipart/form-data; boundary=AaB03x");
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(golden.size()));
    EXPECT_EQ(voice.Voice("7_1001_1_3"), amr);
}

TEST_F(VoiceTransferTest, AMissingRecordingStillPostsAnEmptyVoice) {
    // The answer is still 0: a recording that can't be found is sent as a voice of zero bytes, not
    // reported as a failure.
    EXPECT_EQ(Upload(voice.Url(), "a", (iOS::FileManager::cachesDirectory() / "none.pcm").string()), "a:0");
    EXPECT_EQ(voice.Voice("a"), "");
}

TEST_F(VoiceTransferTest, FailedUploadsAnswerOne) {
    const std::string path = WritePcm(3200);
    iOS::HttpClient::SetTimeoutScale(0.05);  // the 10 s time-out becomes 0.5 s
    for (auto mode : {LoopbackVoiceService::Mode::Fail500, LoopbackVoiceService::Mode::Drop,
                      LoopbackVoiceService::Mode::Hang}) {
        voice.SetMode(mode);
        EXPECT_EQ(Upload(voice.Url(), "n1", path), "n1:1") << static_cast<int>(mode);
    }
    // A name the service refuses (400) is no voice either.
    voice.SetMode(LoopbackVoiceService::Mode::Normal);
    EXPECT_EQ(Upload(voice.Url(), "bad/name", path), "bad/name:1");

    // The server lives only inside the inner block, so afterwards its address has nothing
    // listening on it.
    std::string closed;
    {
        testing::LoopbackHttpServer gone;
        closed = gone.Url(LoopbackVoiceService::kPath);
    }
    EXPECT_EQ(Upload(closed, "n2", path), "n2:1");
    // Covers all the attempts above: none of them may leave a stored voice.
    EXPECT_EQ(voice.VoiceCount(), 0u);
}

TEST_F(VoiceTransferTest, APayloadHoldingTheDelimiterGetsAnotherBoundary) {
    // The visible text is 18 bytes; the length of 19 takes in the literal's closing zero, so a
    // zero byte has to survive the form as well.
    const std::string payload = std::string("ab\r\n--AaB03x--\r\ncd", 19);
    const std::string boundary = UpLoadOperation::BoundaryFor("n", payload);
    EXPECT_NE(boundary, "AaB03x");
    EXPECT_EQ(UpLoadOperation::BoundaryFor("n", "plain"), "AaB03x");
    // Parsing the body back shows that the delimiter inside the payload no longer cuts the field
    // short.
    const auto fields =
        LoopbackVoiceService::ParseMultipart(UpLoadOperation::BuildBody(boundary, "n", payload), boundary);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->at("file"), payload);
    EXPECT_EQ(fields->at("name"), "n");
}

TEST_F(VoiceTransferTest, TheSecondFormBuilderWritesEachFieldInOrder) {
    // A text field is sent under its own key, while a data field is named "file" and its key
    // becomes the file name.
    const std::string body = UpLoadOperation::generateFormDataFromPostDictionary(
        {{"who", std::string("me")}, {"blob", FormData{"\x01\x02"}}});
    const std::string b = "--------------0x0x0x0x0x0x0x0x";
    EXPECT_EQ(body, b + "\r\nContent-Disposition: form-data; name=\"who\"\r\n\r\nme\r\n" + b +
                        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"blob\"\r\n"
                        "Content-Type: application/octet-stream\r\n\r\n\x01\x02\r\n" + b + "--\r\n");
}

// Collects what the downloads report. The maps keep only the last answer for a name, so `order` is
// what reveals a repeated one.
struct Heard {
    std::map<std::string, std::string> ok;
    std::map<std::string, std::string> failed;
    std::vector<std::string> order;
};

// The callbacks hold a reference to `heard`, so it must stay alive for as long as they can be
// called.
void Listen(DownLoading& down, Heard& heard) {
    down.downLoadingSuccess = [&](const std::string& body, const std::string& name) {
        heard.ok[name] = body;
        heard.order.push_back(name);
    };
    down.downLoadingFail = [&](const std::string& code, const std::string& name) {
        heard.failed[name] = code;
        heard.order.push_back(name);
    };
}

TEST_F(VoiceTransferTest, DownloadsReportTheBodyOrTheTransportErrorUnderTheirName) {
    voice.Put("v1", "AMRDATA");
    voice.AnswerDownload("v2", "errorX");
    voice.AnswerDownload("v3", "");
    // One byte over the limit, so this download has to fail while the others go through.
    voice.Put("big", std::string(DownLoading::kMaxVoiceBytes + 1, 'x'));
    DownLoading down;
    Heard heard;
    Listen(down, heard);
    for (const char* name : {"v1", "v2", "v3", "unknown", "big"}) down.download_voiceid(voice.Url(), name);
    ASSERT_TRUE(iOS::MainQueue::PumpUntil([&] { return heard.order.size() == 5; }));
    EXPECT_EQ(heard.ok["v1"], "AMRDATA");
    EXPECT_EQ(heard.ok["v2"], "errorX");
    EXPECT_EQ(heard.ok["v3"], "");
    // The service's refusal is an ordinary body, so it arrives as a success; telling it from a
    // voice is left to the receiver.
    EXPECT_EQ(heard.ok["unknown"], "error");
    EXPECT_EQ(heard.failed["big"], std::to_string(iOS::NSURLErrorDataLengthExceedsMaximum));

    voice.SetMode(LoopbackVoiceService::Mode::Drop);
    down.download_voiceid(voice.Url(), "v1");
    // Answers add up over the test: five from before and one more.
    ASSERT_TRUE(iOS::MainQueue::PumpUntil([&] { return heard.order.size() == 6; }));
    EXPECT_EQ(heard.failed.count("v1"), 1u);
    EXPECT_NE(heard.failed["v1"], "0");
}

TEST_F(VoiceTransferTest, OverlappingDownloadsKeepTheirOwnBuffersAndNames) {
    voice.Put("slow", "first voice");
    voice.Put("fast", "second voice");
    // Holding the answers back makes sure that both downloads are open at once.
    voice.server().Hold(LoopbackVoiceService::kPath);
    DownLoading down;
    Heard heard;
    Listen(down, heard);
    down.download_voiceid(voice.Url(), "slow");
    down.download_voiceid(voice.Url(), "fast");
    // Both are on the wire before either answers.
    ASSERT_TRUE(iOS::MainQueue::PumpUntil([&] { return voice.server().RequestCount() == 2; }));
    EXPECT_EQ(down.runningCount(), 2u);
    voice.server().Release(LoopbackVoiceService::kPath);
    ASSERT_TRUE(iOS::MainQueue::PumpUntil([&] { return heard.order.size() == 2; }));
    EXPECT_EQ(heard.ok["slow"], "first voice");
    EXPECT_EQ(heard.ok["fast"], "second voice");

    // A newer download of the same name supersedes the older one.
    down.download_voiceid(voice.Url(), "slow");
    down.download_voiceid(voice.Url(), "slow");
    // Two requests may add only one answer to the two from before, because the replaced one stays
    // silent.
    ASSERT_TRUE(iOS::MainQueue::PumpUntil([&] { return heard.order.size() == 3 && down.runningCount() == 0; }));
    iOS::HttpClient::WaitIdle();
    // Runs whatever the finished requests have still queued, so a late second answer would be
    // counted below.
    iOS::MainQueue::RunPending();
    EXPECT_EQ(heard.order.size(), 3u);
}

TEST_F(VoiceTransferTest, TheVoiceNameIsPercentEncodedInTheQuery) {
    // Without the encoding, the "&" and "=" in the name would be read as a further query
    // parameter.
    EXPECT_EQ(DownLoading::DownloadAddress("http://h/acceptVoice/index.php", "a b&c=/"),
              "http://h/acceptVoice/index.php?act=sendVoice&file=a%20b%26c%3D%2F");
}

}  // namespace
}  // namespace zt
