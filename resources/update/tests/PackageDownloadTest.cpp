#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/update/FileToCRC32.h"
#include "resources/update/tests/UpdateFixture.h"

namespace zt::testing {
namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

constexpr size_t Chunk = engine::HttpResponse::MaxReadBytes;

// Ten chunks of a package; each seed makes another package of that length.
std::string Package(char seed, size_t chunks = 10) {
    std::string bytes;
    for (size_t i = 0; i < chunks * Chunk; ++i) bytes += static_cast<char>(seed + i % 23);
    return bytes;
}

std::string RangeFrom(size_t chunks) { return "bytes=" + std::to_string(chunks * Chunk) + "-"; }

// N of the request's "bytes=N-"; 0 without one (or with one that names no number).
size_t RangeStart(const Request& request) {
    const std::string range = request.Header("Range");
    size_t from = 0;
    if (range.starts_with("bytes=")) std::from_chars(range.data() + 6, range.data() + range.size(), from);
    return from;
}

std::string ContentRange(size_t from, const std::string& bytes) {
    return "bytes " + std::to_string(from) + "-" + std::to_string(bytes.size() - 1) + "/" + std::to_string(bytes.size());
}

// A server that ignores If-Range: every "bytes=N-" is answered 206 with the
// rest of `bytes` (416 at or past the end), carrying `validators`.
LoopbackHttpServer::Handler IgnoringIfRange(std::string bytes, std::vector<std::pair<std::string, std::string>> validators) {
    return [bytes, validators](const Request& request) {
        const size_t from = RangeStart(request);
        Reply reply;
        reply.headers = validators;
        if (from >= bytes.size()) {
            reply.status = 416;
            reply.contentRange = "bytes */" + std::to_string(bytes.size());
        } else {
            reply.status = 206;
            reply.body = bytes.substr(from);
            reply.contentRange = ContentRange(from, bytes);
        }
        return reply;
    };
}

// A raw answer's body in chunks of 64 KiB, with the last (empty) chunk unless cut.
std::string Chunked(const std::string& body, bool cut = false) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += Chunk) {
        const std::string piece = body.substr(at, Chunk);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return cut ? out : out + "0\r\n\r\n";
}

Reply Raw(std::string bytes) {
    Reply reply;
    reply.raw = std::move(bytes);
    return reply;
}

class PackageDownloadTest : public UpdateFixture {
protected:
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const auto& request : server.Requests()) ranges.push_back(request.Header("Range"));
        return ranges;
    }
    // The package on disk is `package`, byte for byte, installed with its checksum and size.
    void ExpectInstalled(const std::string& package) const {
        EXPECT_FALSE(DialogShown()) << DialogText();
        EXPECT_TRUE(engine::Application::quitRequested());
        const std::string onDisk = LocalFileAt(PackagePath());
        EXPECT_EQ(onDisk.size(), package.size());
        EXPECT_TRUE(onDisk == package) << "the package on disk is not the site's";
        EXPECT_EQ(StoredPosition(), 0);
        EXPECT_EQ(UpdateAppController::get_apk_size(), static_cast<int>(package.size()));
        EXPECT_EQ(UpdateAppController::get_apk_crc(), std::to_string(FileToCRC32::Compute(package.data(), package.size())));
    }
    // The dialog, and nothing stored as an installed package.
    void ExpectNothingInstalled() const {
        EXPECT_TRUE(DialogShown());
        EXPECT_FALSE(engine::Application::quitRequested());
        EXPECT_EQ(UpdateAppController::get_apk_size(), 0);
        EXPECT_EQ(UpdateAppController::get_apk_crc(), "");
    }
};

// The site's file replaced by another package of the same length between
// two launches: with a part on disk, and with the whole old file.
struct ReplacedCase {
    const char* name;
    size_t storedChunks;
    // A server that ignores If-Range and names the new file by this header.
    const char* ignoringWith = nullptr;
    std::vector<std::string> ranges;
};

void PrintTo(const ReplacedCase& c, std::ostream* out) { *out << c.name; }

class ReplacedPackageTest : public PackageDownloadTest, public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(ReplacedPackageTest, InstallsTheNewFile) {
    const ReplacedCase& c = GetParam();
    const std::string oldPackage = Package('a');
    const std::string newPackage = Package('A');
    const std::string oldValidator = c.ignoringWith && std::string(c.ignoringWith) == "Last-Modified"
                                         ? "Fri, 01 Jan 2027 10:00:00 GMT"
                                         : LoopbackHttpServer::ETagOf(oldPackage);
    if (c.ignoringWith == nullptr) {
        WriteBytes(siteRoot() / "app.pkg", newPackage);
    } else if (std::string(c.ignoringWith) == "Last-Modified") {
        // Only a weak ETag beside it: the date is the validator.
        server.Handle("/app.pkg", IgnoringIfRange(newPackage, {{"ETag", "W/\"same\""},
                                                               {"Last-Modified", "Sat, 02 Jan 2027 10:00:00 GMT"}}));
    } else {
        server.Handle("/app.pkg", IgnoringIfRange(newPackage, {{"ETag", LoopbackHttpServer::ETagOf(newPackage)}}));
    }
    StorePart(oldPackage.substr(0, c.storedChunks * Chunk), oldValidator);

    ASSERT_TRUE(DownloadPackage());
    ExpectInstalled(newPackage);
    EXPECT_EQ(Ranges(), c.ranges);
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests()[0].Header("If-Range"), oldValidator);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ReplacedPackageTest,
    ::testing::Values(
        // If-Range does not match: the site answers 200 with the whole new file.
        ReplacedCase{"PartStored", 3, nullptr, {RangeFrom(3)}},
        ReplacedCase{"WholeFileStored", 10, nullptr, {RangeFrom(10)}},
        // Its 206 names another file: the part goes and the download starts again.
        ReplacedCase{"IfRangeIgnored", 3, "ETag", {RangeFrom(3), RangeFrom(0)}},
        ReplacedCase{"IfRangeIgnoredByDate", 3, "Last-Modified", {RangeFrom(3), RangeFrom(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageDownloadTest, APartThatCannotNameItsFileOrIsOfAnotherUpgradeStartsFromZero) {
    const std::string package = Package('a');
    WriteBytes(siteRoot() / "app.pkg", package);
    struct Case {
        const char* what;
        std::string validator;
        int upgradeVersion;
    };
    const int current = services::ServiceConf().AppUpgradeVersion();
    for (const Case& c : {Case{"no validator", "", current},
                          Case{"another upgrade", LoopbackHttpServer::ETagOf(package), current + 1}}) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        const size_t before = server.RequestCount();
        // The start of another file: resumed, it would make a mix.
        StorePart(Package('A').substr(0, 3 * Chunk), c.validator, c.upgradeVersion);

        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        ASSERT_EQ(server.RequestCount(), before + 1);
        EXPECT_EQ(server.Requests().back().Header("Range"), RangeFrom(0));
        EXPECT_EQ(server.Requests().back().Header("If-Range"), "");
        engine::Application::ResetForTest();
    }
}

TEST_F(PackageDownloadTest, AWeakETagIsNoValidator) {
    const std::string package = Package('a');
    // A site that names its file only weakly and answers every range whole.
    server.Handle("/app.pkg", [package](const Request&) {
        Reply reply{200, package};
        reply.headers = {{"ETag", "W/\"weak\""}};
        return reply;
    });
    server.CutShort("/app.pkg", 3 * Chunk);
    ASSERT_TRUE(DownloadPackage());
    ASSERT_TRUE(DialogShown());
    ASSERT_EQ(StoredPosition(), static_cast<int>(3 * Chunk));

    // The next launch.
    ui->updateDialog->gameObject()->SetActive(false);
    server.CutShort("/app.pkg", package.size());
    ASSERT_TRUE(DownloadPackage());
    ExpectInstalled(package);
    EXPECT_EQ(Ranges(), (std::vector<std::string>{RangeFrom(0), RangeFrom(0)}));
    EXPECT_EQ(server.Requests()[1].Header("If-Range"), "");
}

TEST_F(PackageDownloadTest, A206FromAnotherStartIsDownloadedAgainFromZero) {
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    // Whatever range is asked, the whole file as a 206.
    server.Handle("/app.pkg", [package, etag](const Request&) {
        Reply reply{206, package};
        reply.contentRange = ContentRange(0, package);
        reply.headers = {{"ETag", etag}};
        return reply;
    });
    StorePart(package.substr(0, 3 * Chunk), etag);

    ASSERT_TRUE(DownloadPackage());
    ExpectInstalled(package);
    EXPECT_EQ(Ranges(), (std::vector<std::string>{RangeFrom(3), RangeFrom(0)}));
}

// Answers that start the download again, one after the other: the second
// fresh start of a launch shows the dialog. A third request is answered 500,
// which ends a client that would go on asking.
TEST_F(PackageDownloadTest, NoAnswerStartsTheDownloadAgainTwiceInALaunch) {
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    using Script = std::function<Reply(int call)>;
    auto fromElsewhere = [package, etag](int) {
        Reply reply{206, package.substr(5)};
        reply.contentRange = ContentRange(5, package);
        reply.headers = {{"ETag", etag}};
        return reply;
    };
    struct Case {
        const char* what;
        Script first;
    };
    const Case cases[] = {
        {"206 from elsewhere, twice", fromElsewhere},
        {"416 of another length, then a 206 from elsewhere", [](int) {
             Reply reply{416, {}};
             reply.contentRange = "bytes */1";
             return reply;
         }},
        {"206 of a changed file, then a 206 from elsewhere", [package](int) {
             Reply reply{206, package.substr(3 * Chunk)};
             reply.contentRange = ContentRange(3 * Chunk, package);
             reply.headers = {{"ETag", "\"changed\""}};
             return reply;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        server.Handle("/app.pkg", [c, fromElsewhere, calls = std::make_shared<std::atomic<int>>(0)](const Request&) {
            const int call = ++*calls;
            return call == 1 ? c.first(call) : call == 2 ? fromElsewhere(call) : Reply{500, {}};
        });
        StorePart(package.substr(0, 3 * Chunk), etag);

        ASSERT_TRUE(DownloadPackage());
        ExpectNothingInstalled();
        EXPECT_EQ(server.RequestCount(), before + 2);
        EXPECT_EQ(server.Requests().back().Header("Range"), RangeFrom(0));
        EXPECT_FALSE(std::filesystem::exists(PackagePath()));
    }
}

// Bodies without Content-Length: in chunks, or ended by the close.
struct UnsizedCase {
    const char* name;
    size_t storedChunks;  // a part of the package, with its ETag
    // The answer to the request from `from` bytes.
    std::function<Reply(const std::string& package, const std::string& etag, size_t from)> answer;
    bool installs;
    std::vector<std::string> ranges;
    size_t positionAfter = 0;  // in bytes, when nothing installs
};

void PrintTo(const UnsizedCase& c, std::ostream* out) { *out << c.name; }

class UnsizedBodyTest : public PackageDownloadTest, public ::testing::WithParamInterface<UnsizedCase> {};

TEST_P(UnsizedBodyTest, InstallsOnlyABodyKnownWhole) {
    const UnsizedCase& c = GetParam();
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    server.Handle("/app.pkg", [answer = c.answer, package, etag](const Request& request) {
        return answer(package, etag, RangeStart(request));
    });
    if (c.storedChunks > 0) StorePart(package.substr(0, c.storedChunks * Chunk), etag);

    ASSERT_TRUE(DownloadPackage());
    if (c.installs) {
        ExpectInstalled(package);
    } else {
        ExpectNothingInstalled();
        EXPECT_EQ(StoredPosition(), static_cast<int>(c.positionAfter));
    }
    EXPECT_EQ(Ranges(), c.ranges);
    for (size_t i = 0; i < server.Requests().size(); ++i)
        if (server.Requests()[i].Header("Range") != RangeFrom(0)) {
            EXPECT_EQ(server.Requests()[i].Header("If-Range"), etag) << "request " << i;
        }
}

// The body ended by the close: the first `bytes` of the package.
Reply CloseEnded(const std::string& package, const std::string& validators, size_t bytes) {
    return Raw("HTTP/1.1 200 OK\r\n" + validators + "Connection: close\r\n\r\n" + package.substr(0, bytes));
}

// How the loopback site refuses a range at or past the package's end.
Reply RefusedFrom(const std::string& package) {
    Reply reply{416, {}};
    reply.contentRange = "bytes */" + std::to_string(package.size());
    return reply;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnsizedBodyTest,
    ::testing::Values(
        UnsizedCase{"Chunked", 0,
                    [](const std::string& package, const std::string& etag, size_t) {
                        return Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nETag: " + etag + "\r\n\r\n" +
                                   Chunked(package));
                    },
                    true, {RangeFrom(0)}},
        // Header names as HTTP/2 servers and some proxies send them.
        UnsizedCase{"ChunkedResume", 3,
                    [](const std::string& package, const std::string& etag, size_t from) {
                        return Raw("HTTP/1.1 206 Partial Content\r\ntransfer-encoding: chunked\r\netag: " + etag +
                                   "\r\ncontent-range: " + ContentRange(from, package) + "\r\n\r\n" +
                                   Chunked(package.substr(from)));
                    },
                    true, {RangeFrom(3)}},
        UnsizedCase{"ChunkedCutEarly", 0,
                    [](const std::string& package, const std::string& etag, size_t) {
                        return Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nETag: " + etag + "\r\n\r\n" +
                                   Chunked(package.substr(0, 4 * Chunk), true));
                    },
                    false, {RangeFrom(0)}, 4 * Chunk},
        // Confirmed by the site's refusal from the part's end.
        UnsizedCase{"EndedByTheClose", 0,
                    [](const std::string& package, const std::string& etag, size_t from) {
                        return from == 0 ? CloseEnded(package, "ETag: " + etag + "\r\n", package.size())
                                         : RefusedFrom(package);
                    },
                    true, {RangeFrom(0), RangeFrom(10)}},
        // The confirmation goes on with the rest.
        UnsizedCase{"EndedByTheCloseThenResumed", 0,
                    [](const std::string& package, const std::string& etag, size_t from) {
                        if (from == 0) return CloseEnded(package, "ETag: " + etag + "\r\n", 6 * Chunk);
                        Reply reply{206, package.substr(from)};
                        reply.contentRange = ContentRange(from, package);
                        reply.headers = {{"ETag", etag}};
                        return reply;
                    },
                    true, {RangeFrom(0), RangeFrom(6)}},
        UnsizedCase{"EndedByTheCloseCut", 0,
                    [](const std::string& package, const std::string& etag, size_t from) {
                        return from == 0 ? CloseEnded(package, "ETag: " + etag + "\r\n", 6 * Chunk)
                                         : RefusedFrom(package);
                    },
                    false, {RangeFrom(0), RangeFrom(6)}, 6 * Chunk},
        // Nothing can tell its end from a cut.
        UnsizedCase{"EndedByTheCloseWithoutValidator", 0,
                    [](const std::string& package, const std::string&, size_t) {
                        return CloseEnded(package, "", package.size());
                    },
                    false, {RangeFrom(0)}, 10 * Chunk}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zt::testing
