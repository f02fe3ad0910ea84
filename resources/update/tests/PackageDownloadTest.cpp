#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <charconv>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "resources/update/FileToCRC32.h"
#include "resources/update/tests/UpdateFixture.h"
#include "testing/LoopbackWait.h"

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
    // What is on disk when a write failed: the stored position counts only
    // whole writes, so it is never past the file's end, and the part is the
    // package's start.
    static void ExpectPartOnDisk(const std::string& package, int position) {
        const std::string onDisk = LocalFileAt(PackagePath());
        const size_t length = onDisk == "<missing>" ? 0 : onDisk.size();
        EXPECT_LE(static_cast<size_t>(position), length);
        EXPECT_TRUE(package.compare(0, static_cast<size_t>(position), onDisk, 0, static_cast<size_t>(position)) == 0)
            << "the stored part is not the package's start";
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
                                                               {"Last-Modified", "Sat, 02 Jan 2027 10:00:00 GMT"},
                                                               {"Date", "Sat, 02 Jan 2027 10:05:00 GMT"}}));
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

// A scripted site, its answers in order, and how the download ends.
struct SiteCase {
    const char* name;
    size_t storedChunks;  // a part of the package, with its ETag
    // The site's answer to its `call`-th request (from 1).
    std::function<Reply(const std::string& package, const std::string& etag, const Request&, int call)> answer;
    bool installs;
    std::vector<size_t> rangeStarts;  // in chunks, as the client asks
    size_t positionAfter = 0;         // in bytes, when nothing installs
    // The size text at the end; unchecked when empty.
    std::string sizeText = {};
    // Bytes per step of rangeStarts.
    size_t rangeUnit = Chunk;
    // Each answer's body is held after this many bytes (with a read time-out
    // of 2 s); npos: sent whole.
    size_t stallAfter = std::string::npos;
};

void PrintTo(const SiteCase& c, std::ostream* out) { *out << c.name; }

class ScriptedSiteTest : public PackageDownloadTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(ScriptedSiteTest, EndsWithTheSitesPackageOrTheDialog) {
    const SiteCase& c = GetParam();
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    server.Handle("/app.pkg", [c, package, etag, calls = std::make_shared<std::atomic<int>>(0)](const Request& request) {
        return c.answer(package, etag, request, ++*calls);
    });
    if (c.storedChunks > 0) StorePart(package.substr(0, c.storedChunks * Chunk), etag);
    if (c.stallAfter != std::string::npos) {
        engine::HttpRequest::readTimeout = 2.0;
        server.StallAfter("/app.pkg", c.stallAfter);
    }

    ASSERT_TRUE(DownloadPackage());
    if (c.installs) {
        ExpectInstalled(package);
    } else {
        ExpectNothingInstalled();
        EXPECT_EQ(StoredPosition(), static_cast<int>(c.positionAfter));
    }
    if (!c.sizeText.empty()) {
        EXPECT_EQ(loading->viceLabel->text(), c.sizeText);
    }
    std::vector<std::string> expected;
    for (size_t start : c.rangeStarts) expected.push_back("bytes=" + std::to_string(start * c.rangeUnit) + "-");
    EXPECT_EQ(Ranges(), expected);
    for (size_t i = 0; i < server.Requests().size(); ++i) {
        if (server.Requests()[i].Header("Range") != RangeFrom(0)) {
            EXPECT_EQ(server.Requests()[i].Header("If-Range"), etag) << "request " << i;
        }
    }
}

// The body ended by the close: the first `bytes` of the package.
Reply CloseEnded(const std::string& package, const std::string& validators, size_t bytes,
                 const std::string& statusLine = "HTTP/1.1 200 OK") {
    return Raw(statusLine + "\r\n" + validators + "Connection: close\r\n\r\n" + package.substr(0, bytes));
}

// How the loopback site refuses a range at or past the package's end.
Reply RefusedFrom(const std::string& package) {
    Reply reply{416, {}};
    reply.contentRange = "bytes */" + std::to_string(package.size());
    return reply;
}

// A site whose first answer, under `statusLine` and with the ETag, the close
// ends after `bytes` of the package; a range from there gets the rest, or
// 416 from the end.
decltype(SiteCase::answer) ClosedAfter(std::string statusLine, size_t bytes) {
    return [statusLine, bytes](const std::string& package, const std::string& etag, const Request& request, int) {
        const size_t from = RangeStart(request);
        if (from == 0) return CloseEnded(package, "ETag: " + etag + "\r\n", bytes, statusLine);
        if (from >= package.size()) return RefusedFrom(package);
        Reply reply{206, package.substr(from)};
        reply.contentRange = ContentRange(from, package);
        reply.headers = {{"ETag", etag}};
        return reply;
    };
}

// Bodies without Content-Length: in chunks, or ended by the close.
INSTANTIATE_TEST_SUITE_P(
    Unsized, ScriptedSiteTest,
    ::testing::Values(
        SiteCase{"Chunked", 0,
                 [](const std::string& package, const std::string& etag, const Request&, int) {
                     return Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nETag: " + etag + "\r\n\r\n" +
                                Chunked(package));
                 },
                 // No length known before the end: the bytes alone.
                 true, {0}, 0, "640.00KB"},
        // Header names as HTTP/2 servers and some proxies send them.
        SiteCase{"ChunkedResume", 3,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     const size_t from = RangeStart(request);
                     return Raw("HTTP/1.1 206 Partial Content\r\ntransfer-encoding: chunked\r\netag: " + etag +
                                "\r\ncontent-range: " + ContentRange(from, package) + "\r\n\r\n" +
                                Chunked(package.substr(from)));
                 },
                 true, {3}, 0, "640.00KB/640.00KB"},
        SiteCase{"ChunkedCutEarly", 0,
                 [](const std::string& package, const std::string& etag, const Request&, int) {
                     return Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nETag: " + etag + "\r\n\r\n" +
                                Chunked(package.substr(0, 4 * Chunk), true));
                 },
                 false, {0}, 4 * Chunk},
        // Confirmed by the site's refusal from the part's end.
        SiteCase{"EndedByTheClose", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     const size_t from = RangeStart(request);
                     return from == 0 ? CloseEnded(package, "ETag: " + etag + "\r\n", package.size())
                                      : RefusedFrom(package);
                 },
                 true, {0, 10}},
        // The confirmation goes on with the rest.
        SiteCase{"EndedByTheCloseThenResumed", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     const size_t from = RangeStart(request);
                     if (from == 0) return CloseEnded(package, "ETag: " + etag + "\r\n", 6 * Chunk);
                     Reply reply{206, package.substr(from)};
                     reply.contentRange = ContentRange(from, package);
                     reply.headers = {{"ETag", etag}};
                     return reply;
                 },
                 true, {0, 6}},
        SiteCase{"EndedByTheCloseCut", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     const size_t from = RangeStart(request);
                     return from == 0 ? CloseEnded(package, "ETag: " + etag + "\r\n", 6 * Chunk)
                                      : RefusedFrom(package);
                 },
                 false, {0, 6}, 6 * Chunk},
        // Nothing can tell its end from a cut.
        SiteCase{"EndedByTheCloseWithoutValidator", 0,
                 [](const std::string& package, const std::string&, const Request&, int) {
                     return CloseEnded(package, "", package.size());
                 },
                 false, {0}, 10 * Chunk},
        // A status line's label frames no body: on this link, a body
        // without a length is ended by the close, and confirmed as one.
        SiteCase{"AnHttp2LabelEndedByTheClose", 0, ClosedAfter("HTTP/2 200", 10 * Chunk), true, {0, 10}},
        SiteCase{"AnHttp2LabelCutByTheClose", 0, ClosedAfter("HTTP/2 200", 50000), true, {0, 50000}, 0, {}, 1},
        SiteCase{"AnHttp10AnswerCutByTheClose", 0, ClosedAfter("HTTP/1.0 200 OK", 50000), true, {0, 50000}, 0, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A limit on the size of any file the process writes, with its signal
// ignored, so a write past it fails (EFBIG) as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { Lift(); }
    void Lift() {
        if (lifted_) return;
        lifted_ = true;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
    bool lifted_ = false;
};

TEST_F(PackageDownloadTest, AWriteThatFailsCountsNothingAndTheNextLaunchInstallsTheSitesBytes) {
    const std::string package = Package('a');
    WriteBytes(siteRoot() / "app.pkg", package);
    struct Case {
        const char* what;
        // Makes the writes fail; returns what makes them succeed again.
        std::function<std::function<void()>()> block;
    };
    const Case cases[] = {
        {"a full file system (a file-size limit)",
         [] {
             auto limit = std::make_shared<FileSizeLimit>(3 * Chunk + 1000);
             return [limit] { limit->Lift(); };
         }},
        {"a device that is full",
         [] {
             std::filesystem::create_symlink("/dev/full", PackagePath());
             return [] { std::filesystem::remove(PackagePath()); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        std::function<void()> unblock = c.block();
        ASSERT_TRUE(DownloadPackage());
        const int position = StoredPosition();
        unblock();
        ExpectNothingInstalled();
        ExpectPartOnDisk(package, position);
        EXPECT_TRUE(log.Count(engine::LogType::Warning, "UpdateAppController: writing the package at") > 0);

        // The next launch, on a disk that takes the writes.
        ui->updateDialog->gameObject()->SetActive(false);
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        EXPECT_GE(server.RequestCount(), before + 2);
        engine::Application::ResetForTest();
        std::filesystem::remove(PackagePath());
    }
}

// Answers that carry no package: nothing is installed, nor its facts stored.
TEST_F(PackageDownloadTest, AnswersThatAreNoPackageInstallNothing) {
    const std::string package = Package('a');
    struct Case {
        const char* what;
        std::function<void(LoopbackHttpServer&)> site;
        bool partStored;
    };
    const Case cases[] = {
        {"an empty file", [](LoopbackHttpServer&) {}, false},
        // The part's If-Range does not match: the empty file comes whole.
        {"an empty file in place of the part's", [](LoopbackHttpServer&) {}, true},
        {"a 203 carrying the whole package",
         [package](LoopbackHttpServer& site) {
             site.Handle("/app.pkg", [package](const Request&) { return Reply{203, package}; });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        ui->updateDialog->gameObject()->SetActive(false);
        server.Remove("/app.pkg");
        WriteBytes(siteRoot() / "app.pkg", "");
        c.site(server);
        if (c.partStored) StorePart(package.substr(0, 3 * Chunk), LoopbackHttpServer::ETagOf(package));

        ASSERT_TRUE(DownloadPackage());
        ExpectNothingInstalled();
        EXPECT_EQ(DialogText(), "text22 " + server.Url("/app.pkg"));
        EXPECT_FALSE(std::filesystem::exists(PackagePath()));
    }
}

// A site that answers each range with at most `cap` bytes, as servers and
// CDNs that bound an answer's size do; If-Range of another file gets the
// whole file. `total` is what its Content-Range says of the whole length.
LoopbackHttpServer::Handler Capped(std::string bytes, std::string etag, size_t cap, std::string total) {
    return [bytes, etag, cap, total](const Request& request) {
        const size_t from = RangeStart(request);
        const std::string ifRange = request.Header("If-Range");
        Reply reply;
        if (!etag.empty()) reply.headers = {{"ETag", etag}};
        if (!ifRange.empty() && ifRange != etag) {
            reply.body = bytes;
            return reply;
        }
        if (from >= bytes.size()) {
            reply.status = 416;
            reply.contentRange = "bytes */" + std::to_string(bytes.size());
            return reply;
        }
        const size_t last = std::min(from + cap, bytes.size()) - 1;
        reply.status = 206;
        reply.body = bytes.substr(from, last - from + 1);
        reply.contentRange = "bytes " + std::to_string(from) + "-" + std::to_string(last) + "/" + total;
        return reply;
    };
}

Reply Whole(const std::string& package, const std::string& etag) {
    Reply reply{200, package};
    reply.headers = {{"ETag", etag}};
    return reply;
}

INSTANTIATE_TEST_SUITE_P(
    Capped, ScriptedSiteTest,
    ::testing::Values(
        SiteCase{"TwoChunksAnAnswer", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                 },
                 true, {0, 2, 4, 6, 8}},
        SiteCase{"TwoChunksAnAnswerFromAPart", 3,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                 },
                 true, {3, 5, 7, 9}},
        // The whole length left open: complete when a range from the end is refused with it.
        SiteCase{"LengthLeftOpen", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     return Capped(package, etag, 4 * Chunk, "*")(request);
                 },
                 true, {0, 4, 8, 10}},
        // The length given once and left open after.
        SiteCase{"LengthThenLeftOpen", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int call) {
                     return Capped(package, etag, 2 * Chunk, call == 1 ? std::to_string(package.size()) : "*")(request);
                 },
                 true, {0, 2, 4, 6, 8}},
        // What comes past the range's end is not the package's.
        SiteCase{"BodyRunsPastItsRange", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     Reply reply = Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                     if (reply.status == 206) reply.body += std::string(Chunk, '#');
                     return reply;
                 },
                 true, {0, 2, 4, 6, 8}},
        // A range that ends inside a read, and a link held after a little
        // past it: nothing past the end is written, nor waited for.
        SiteCase{"BodyRunsPastAnUnevenRangeAndIsHeld", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     Reply reply = Capped(package, etag, 2 * Chunk + 1000, std::to_string(package.size()))(request);
                     if (reply.status == 206) reply.body += std::string(Chunk, '#');
                     return reply;
                 },
                 true, {0, 1, 2, 3, 4}, 0, {}, 2 * Chunk + 1000, 2 * Chunk + 1500},
        // Another length half-way is another file: the download starts again.
        SiteCase{"AnotherLengthOnTheWay", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int call) {
                     if (call == 2) return Capped(package, etag, 2 * Chunk, std::to_string(package.size() + 1))(request);
                     if (call == 3) return Whole(package, etag);
                     return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                 },
                 true, {0, 2, 0}},
        // A 200 on the way is a whole-file start.
        SiteCase{"WholeFileOnTheWay", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int call) {
                     if (call == 2) return Whole(package, etag);
                     return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                 },
                 true, {0, 2}},
        // The range it promises never comes: the part is kept for the next launch.
        SiteCase{"AnAnswerThatDoesNotMoveOn", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int call) {
                     if (call == 1) return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
                     return Raw("HTTP/1.1 206 Partial Content\r\nTransfer-Encoding: chunked\r\nETag: " + etag +
                                "\r\nContent-Range: bytes " + std::to_string(2 * Chunk) + "-" +
                                std::to_string(4 * Chunk - 1) + "/" + std::to_string(package.size()) +
                                "\r\n\r\n" + Chunked(""));
                 },
                 false, {0, 2}, 2 * Chunk},
        // No If-Range can be sent for the rest.
        SiteCase{"WithoutAValidator", 0,
                 [](const std::string& package, const std::string&, const Request& request, int) {
                     return Capped(package, "", 2 * Chunk, std::to_string(package.size()))(request);
                 },
                 false, {0}, 2 * Chunk},
        SiteCase{"ContentLengthPast2GiB", 0,
                 [](const std::string& package, const std::string& etag, const Request&, int) {
                     return Raw("HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\nETag: " + etag + "\r\n\r\n" +
                                package);
                 },
                 false, {0}, 0},
        SiteCase{"LargerThan2GiB", 0,
                 [](const std::string& package, const std::string& etag, const Request& request, int) {
                     return Capped(package, etag, 2 * Chunk, "2147483648")(request);
                 },
                 false, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageDownloadTest, ABodyThatGoesSilentEndsTheReadAndResumesAtTheNextLaunch) {
    engine::HttpRequest::readTimeout = 1.0;
    const std::string package = Package('a');
    WriteBytes(siteRoot() / "app.pkg", package);
    server.StallAfter("/app.pkg", 5 * Chunk);
    ASSERT_TRUE(DownloadPackage());
    ExpectNothingInstalled();
    // Five chunks, unless a busy machine held the server longer than the time-out.
    const int position = StoredPosition();
    EXPECT_LE(position, static_cast<int>(5 * Chunk));
    EXPECT_EQ(LocalFileAt(PackagePath()), package.substr(0, static_cast<size_t>(position)));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no byte of the body came within 1 s"), 1);

    ui->updateDialog->gameObject()->SetActive(false);
    server.StallAfter("/app.pkg", std::string::npos);
    ASSERT_TRUE(DownloadPackage());
    ExpectInstalled(package);
    EXPECT_EQ(Ranges(), (std::vector<std::string>{RangeFrom(0), "bytes=" + std::to_string(position) + "-"}));
    EXPECT_EQ(server.Requests()[1].Header("If-Range"), LoopbackHttpServer::ETagOf(package));
}

// The site holds the link after three chunks: what came is on disk, stored
// and shown while the body has not ended, and a launch stopped then keeps it.
TEST_F(PackageDownloadTest, WhatArrivesIsStoredAndShownBeforeTheBodyEnds) {
    const std::string package = Package('a');
    WriteBytes(siteRoot() / "app.pkg", package);
    server.StallAfter("/app.pkg", 3 * Chunk);
    UpdateAppController* app = UpdateAppController::get_instance();
    app->StartCoroutine(app->HttpDownLoad(server.Url("/app.pkg")));
    ASSERT_TRUE(PumpUntil([&] { return StoredPosition() == static_cast<int>(3 * Chunk) || DialogShown(); }));
    EXPECT_FALSE(DialogShown()) << DialogText();
    EXPECT_EQ(LocalFileAt(PackagePath()), package.substr(0, 3 * Chunk));
    EXPECT_FLOAT_EQ(loading->progressBar->value(), 0.3f);
    EXPECT_EQ(loading->viceLabel->text(), "192.00KB/640.00KB");

    // The player closes the game: the transfer ends with the coroutine.
    app->StopAllCoroutines();
    ASSERT_TRUE(WaitFor([&] { return server.StallsLeftByClient() == 1; }));

    server.StallAfter("/app.pkg", std::string::npos);
    ASSERT_TRUE(DownloadPackage());
    ExpectInstalled(package);
    EXPECT_EQ(Ranges(), (std::vector<std::string>{RangeFrom(0), RangeFrom(3)}));
}

TEST_F(PackageDownloadTest, ARedirectLoopShowsTheDialog) {
    server.Handle("/app.pkg", [](const Request&) {
        // The server closes after each answer, and says so.
        return Raw("HTTP/1.1 302 Found\r\nLocation: /app.pkg\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    });
    ASSERT_TRUE(DownloadPackage());
    ExpectNothingInstalled();
    EXPECT_EQ(server.RequestCount(), 1u + static_cast<size_t>(engine::HttpRequest::MaxRedirects));
    // Ended by the redirect limit, not by a link that failed on the way.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "UpdateAppController: the download failed"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "redirects"), 1);
}

// What a part's next launch sends as If-Range. A weak ETag names no file. A
// Last-Modified names it, and a strong ETag keeps naming it, only when the
// answer's Date is at least a minute later: within its second, another file
// can carry the same date, and an ETag made of it.
TEST_F(PackageDownloadTest, OnlyAStrongValidatorIsSentAtTheNextLaunch) {
    const std::string package = Package('a');
    const std::string modified = "Sat, 02 Jan 2027 10:00:00 GMT";
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        Headers headers;  // of every answer
        std::string validator;
    };
    const Case cases[] = {
        {"a weak ETag", {{"ETag", "W/\"weak\""}}, ""},
        {"a Date 30 s later", {{"Last-Modified", modified}, {"Date", "Sat, 02 Jan 2027 10:00:30 GMT"}}, ""},
        {"no Date", {{"Last-Modified", modified}}, ""},
        {"a Date two minutes later", {{"Last-Modified", modified}, {"Date", "Sat, 02 Jan 2027 10:02:00 GMT"}}, modified},
        {"a Date a minute later", {{"Last-Modified", modified}, {"Date", "Sat, 02 Jan 2027 10:01:00 GMT"}}, modified},
        // A strong ETag is kept unless the dates say the file is as new as its answer.
        {"a strong ETag with no dates", {{"ETag", "\"strong\""}}, "\"strong\""},
        {"a strong ETag and a Last-Modified with no Date", {{"ETag", "\"strong\""}, {"Last-Modified", modified}},
         "\"strong\""},
        {"a strong ETag on a file a minute older than its answer",
         {{"ETag", "\"strong\""}, {"Last-Modified", modified}, {"Date", "Sat, 02 Jan 2027 10:01:00 GMT"}},
         "\"strong\""},
        {"a strong ETag on a file 59 s older than its answer",
         {{"ETag", "\"strong\""}, {"Last-Modified", modified}, {"Date", "Sat, 02 Jan 2027 10:00:59 GMT"}}, ""},
        {"a strong ETag beside a Date that is no date",
         {{"ETag", "\"strong\""}, {"Last-Modified", modified}, {"Date", "soon"}}, "\"strong\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        // Every range whole, but for the rest of the file its validator names.
        server.Handle("/app.pkg", [package, c](const Request& request) {
            Reply reply{200, package};
            const size_t from = RangeStart(request);
            if (from > 0 && !c.validator.empty() && request.Header("If-Range") == c.validator) {
                reply.status = 206;
                reply.body = package.substr(from);
                reply.contentRange = ContentRange(from, package);
            }
            reply.headers = c.headers;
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
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back().Header("If-Range"), c.validator);
        EXPECT_EQ(requests.back().Header("Range"), c.validator.empty() ? RangeFrom(0) : RangeFrom(3));
        engine::Application::ResetForTest();
    }
}


// An answer whose Content-Encoding names a coding (a precompressed copy, a
// server that compresses unasked) carries no package bytes: nothing of it is
// written, and a part stored before it stays as it was, on the first, the
// going-on and the resuming ask alike. The plain file is then installed.
TEST_F(PackageDownloadTest, AnAnswerInAContentCodingIsNoPackageAndLeavesThePartAsItWas) {
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    // The site's answer with a Content-Encoding line of each of `codings`
    // (after the lines `before`): the rest from the range asked (or from `from`), or the whole file.
    auto coded = [package, etag](std::vector<std::string> codings, std::optional<size_t> from = std::nullopt,
                                 bool whole = false, std::vector<std::pair<std::string, std::string>> before = {},
                                 std::string name = "Content-Encoding") {
        return [=](const Request& request) {
            const size_t start = from.value_or(RangeStart(request));
            Reply reply{200, package};
            if (!whole && start > 0) {
                reply.status = 206;
                reply.body = package.substr(start);
                reply.contentRange = ContentRange(start, package);
            }
            reply.headers = {{"ETag", etag}};
            reply.headers.insert(reply.headers.end(), before.begin(), before.end());
            for (const std::string& coding : codings) reply.headers.emplace_back(name, coding);
            return reply;
        };
    };
    // Enough lines that a coding after them is past the client's cap.
    std::vector<std::pair<std::string, std::string>> filler;
    for (int i = 0; i < 256; ++i) filler.emplace_back("X-Filler-" + std::to_string(i), std::to_string(i));
    // And past it, more names than the client remembers of dropped lines.
    auto pastNames = filler;
    for (int i = 0; i < 33; ++i) pastNames.emplace_back("X-Past-" + std::to_string(i), "1");
    struct Case {
        const char* what;
        size_t storedChunks;
        LoopbackHttpServer::Handler site;
        size_t partAfter;  // in chunks: the part left on disk
    };
    const Case cases[] = {
        {"a 200 in gzip", 0, coded({"gzip"}), 0},
        {"a 206 from the part in GZIP", 3, coded({"GZIP"}), 3},
        {"a 200 in gzip in place of the part", 3, coded({"gzip"}, std::nullopt, true), 3},
        // Taken plain, it would start the download again from 0.
        {"a 206 from another start in gzip", 3, coded({"gzip"}, size_t{5}), 3},
        {"a list that ends in br", 0, coded({"identity, br"}), 0},
        // An empty element is no coding and ends nothing.
        {"a list that starts empty", 0, coded({", gzip"}), 0},
        {"a list with an empty element", 3, coded({"identity,,gzip"}), 3},
        {"an empty element, then br", 0, coded({",br"}), 0},
        // Several lines are one list, and a folded line goes on with the one before.
        {"identity, then gzip on a second line", 3, coded({"identity", "gzip"}), 3},
        {"an empty line, then gzip on a second", 0, coded({"", "gzip"}), 0},
        {"identity folded onto gzip", 3, coded({"identity\r\n gzip"}), 3},
        {"a coding past the cap of header lines", 3, coded({"gzip"}, std::nullopt, false, filler), 3},
        {"a coding past the cap, named in lower case", 3,
         coded({"gzip"}, std::nullopt, false, filler, "content-encoding"), 3},
        {"a coding past the cap after 33 other names past it", 0, coded({"gzip"}, std::nullopt, false, pastNames), 0},
        {"the rest after a capped answer, in deflate", 0,
         [coded, package, etag, calls = std::make_shared<std::atomic<int>>(0)](const Request& request) {
             if (++*calls == 1) return Capped(package, etag, 2 * Chunk, std::to_string(package.size()))(request);
             return coded({"deflate"})(request);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(PackagePath());
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        server.Handle("/app.pkg", c.site);
        if (c.storedChunks > 0) StorePart(package.substr(0, c.storedChunks * Chunk), etag);

        ASSERT_TRUE(DownloadPackage());
        ExpectNothingInstalled();
        EXPECT_EQ(log.Count(engine::LogType::Warning, "content coding"), 1);
        EXPECT_EQ(LocalFileAt(PackagePath()), c.partAfter > 0 ? package.substr(0, c.partAfter * Chunk) : "<missing>");
        EXPECT_EQ(StoredPosition(), static_cast<int>(c.partAfter * Chunk));
        if (c.partAfter > 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetString(UpdateAppController::get_strValidatorName()), etag);
        }

        // The next launch, answered plain: from the part, to the site's package.
        ui->updateDialog->gameObject()->SetActive(false);
        server.Remove("/app.pkg");
        WriteBytes(siteRoot() / "app.pkg", package);
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        const auto requests = server.Requests();
        ASSERT_GT(requests.size(), before + 1);
        EXPECT_EQ(requests.back().Header("Range"), RangeFrom(c.partAfter));
        for (size_t i = before; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].Header("Accept-Encoding"), "identity") << "request " << i;
        }
        engine::Application::ResetForTest();
        log.lines.clear();
    }
}

// A coding the answer names as identity is none, on one line or on several.
TEST_F(PackageDownloadTest, AnAnswerNamedIdentityIsThePackage) {
    const std::string package = Package('a');
    for (const std::vector<std::string>& codings : {std::vector<std::string>{" Identity "}, {"identity", "", "IDENTITY"}}) {
        SCOPED_TRACE(codings.size());
        server.Handle("/app.pkg", [package, codings](const Request&) {
            Reply reply{200, package};
            reply.headers = {{"ETag", LoopbackHttpServer::ETagOf(package)}};
            for (const std::string& coding : codings) reply.headers.emplace_back("Content-Encoding", coding);
            return reply;
        });
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(PackagePath());
        engine::Application::ResetForTest();
    }
}

// Answers whose lines could frame the body otherwise than libcurl read it,
// or that say a field of one value twice over, are never taken for the
// package: the launch shows the dialog with the part as it was, or starts
// again from 0 and installs the site's bytes. After the dialog, the next
// launch, answered plain, installs them from where the part can go on.
TEST_F(PackageDownloadTest, AnAnswerReadTwoWaysIsNeverThePackage) {
    const std::string package = Package('a');
    const std::string etag = LoopbackHttpServer::ETagOf(package);
    const std::string length = std::to_string(package.size());
    constexpr size_t part = 3 * Chunk;
    const std::string dated = "Sat, 02 Jan 2027 10:00:00 GMT";
    std::vector<std::pair<std::string, std::string>> filler;
    for (int i = 0; i < 256; ++i) filler.emplace_back("X-Filler-" + std::to_string(i), std::to_string(i));
    auto with = [](std::vector<std::pair<std::string, std::string>> lines,
                   const std::vector<std::pair<std::string, std::string>>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // The raw answer: a status, lines, and the body.
    auto raw = [](const std::string& status, const std::string& lines, const std::string& body) {
        return Raw("HTTP/1.1 " + status + "\r\n" + lines + "Connection: close\r\n\r\n" + body);
    };
    auto whole = [package, etag] { return Whole(package, etag); };
    // The rest from `from`, with these lines in place of the server's Content-Range.
    auto rest = [package](size_t from, std::vector<std::pair<std::string, std::string>> lines) {
        Reply reply{206, package.substr(from)};
        reply.headers = std::move(lines);
        return reply;
    };
    // Of the whole package, cut after the part: a part begun with these lines.
    auto cut = [package, length, raw](const std::string& lines) {
        return raw("200 OK", "Content-Length: " + length + "\r\n" + lines, package.substr(0, part));
    };
    auto linesOf = [](const std::vector<std::pair<std::string, std::string>>& lines) {
        std::string text;
        for (const auto& [name, value] : lines) text += name + ": " + value + "\r\n";
        return text;
    };
    const std::string etagLine = "ETag: " + etag + "\r\n";
    const std::string lengthLine = "Content-Length: " + length + "\r\n";
    // The package's sound answer, as raw bytes to put after others.
    const std::string sound = raw("200 OK", etagLine + lengthLine, package).raw;
    const std::string oddLine = "\rX-Odd: y\r\n";
    // Larger than what the engine request holds before its transfer waits.
    const std::string large(300000, '#');
    const std::string largeLength = "Content-Length: " + std::to_string(large.size()) + "\r\n";
    // A redirect back to the package as real servers send one: the link kept
    // open and a body in chunks with `trailers`, which libcurl reads before
    // it follows.
    auto keptOpen = [](const std::string& trailers) {
        return Raw("HTTP/1.1 302 Found\r\nLocation: /app.pkg\r\nTransfer-Encoding: chunked\r\n\r\n" +
                   Chunked("<a href=\"/app.pkg\">moved</a>", true) + "0\r\n" + trailers + "\r\n");
    };
    // What the dialog follows: the engine request's refusal, or the status read.
    const char* refused = "the download failed: the server's answer cannot be read as it was sent: ";
    // A guard only: a row that waits for an answer ends in 5 s with another
    // failure than its own, which the row's check reports.
    engine::HttpRequest::headerTimeout = 5.0;
    struct Case {
        const char* what;
        size_t storedChunks;
        // The site's answer to the launch's `call`-th ask (from 1), from `from`;
        // it holds what it needs, as the server keeps it past the loop.
        std::function<Reply(size_t from, int call)> site;
        std::vector<size_t> ranges;  // in chunks, as the launch asks
        bool installs;
        size_t positionAfter = 0;  // in bytes, after the dialog
        size_t nextFrom = 0;       // in chunks, the next launch's first ask
        // When set, the one warning the dialog follows contains it.
        const char* failure = nullptr;
    };
    const Case cases[] = {
        {"a 200 with Transfer-Encoding folded onto chunked", 0,
         [=](size_t, int) { return raw("200 OK", etagLine + "Transfer-Encoding:\r\n chunked\r\n", Chunked(package)); },
         {0}, false},
        {"a resume answered with Transfer-Encoding folded onto chunked", 3,
         [=](size_t from, int) {
             return raw("206 Partial Content",
                        etagLine + "Content-Range: " + ContentRange(from, package) + "\r\nTransfer-Encoding:\r\n chunked\r\n",
                        Chunked(package.substr(from)));
         },
         {3}, false, part, 3},
        {"a Content-Length, then another", 0,
         [=](size_t, int) { return raw("200 OK", etagLine + "Content-Length: " + length + "\r\nContent-Length: 1000\r\n", package); },
         {0}, false},
        {"a Content-Length folded onto its last digits", 0,
         [=](size_t, int) {
             return raw("200 OK", etagLine + "Content-Length: " + length.substr(0, 3) + "\r\n " + length.substr(3) + "\r\n",
                        package);
         },
         {0}, false},
        {"white space before the colon of Content-Encoding, on a body in gzip", 0,
         [=](size_t, int) {
             Reply reply = whole();
             reply.headers.emplace_back("Content-Encoding ", "gzip");
             return reply;
         },
         {0}, false},
        {"white space before the colon of Content-Range, on a resume", 3,
         [=](size_t from, int) { return rest(from, {{"ETag", etag}, {"Content-Range ", ContentRange(from, package)}}); },
         {3}, false, part, 3},
        {"white space before the colon of ETag", 0,
         [=](size_t, int) { return raw("200 OK", "ETag : " + etag + "\r\nContent-Length: " + length + "\r\n", package); },
         {0}, false},
        // As a server sends it with a Content-Range of its own added: twice
        // over, from 0 too, it never fits.
        {"a 206 from 0 with a Content-Range before its own", 0,
         [=](size_t, int) {
             return raw("206 Partial Content",
                        etagLine + "Content-Range: bytes 0-9/10\r\nContent-Range: " + ContentRange(0, package) +
                            "\r\nContent-Length: " + length + "\r\n",
                        package);
         },
         {0, 0}, false},
        {"a resume answered with the asked Content-Range, then the whole file's", 3,
         [=](size_t from, int) {
             return from == 0 ? whole()
                              : rest(from, {{"ETag", etag},
                                            {"Content-Range", ContentRange(from, package)},
                                            {"Content-Range", ContentRange(0, package)}});
         },
         {3, 0}, true},
        {"a resume refused with the part's length, then the file's", 3,
         [=](size_t from, int) {
             if (from == 0) return whole();
             Reply reply{416, {}};
             reply.headers = {{"Content-Range", "bytes */" + std::to_string(part)}, {"Content-Range", "bytes */" + length}};
             return reply;
         },
         {3, 0}, true},
        {"a resume whose ETag lines disagree", 3,
         [=](size_t from, int) {
             return from == 0 ? whole()
                              : rest(from, {{"ETag", etag}, {"ETag", "\"other\""}, {"Content-Range", ContentRange(from, package)}});
         },
         {3, 0}, true},
        {"a resume whose Content-Range comes past the cap of header lines", 3,
         [=](size_t from, int) {
             return from == 0 ? whole() : rest(from, with(with({{"ETag", etag}}, filler), {{"Content-Range", ContentRange(from, package)}}));
         },
         {3, 0}, true},
        // A part begun so keeps no validator: the next launch starts from 0.
        {"a part begun by an answer whose ETag lines disagree", 0,
         [=](size_t, int) { return cut(etagLine + "ETag: \"other\"\r\n"); }, {0}, false, part, 0},
        {"a part begun by an answer whose Date lines disagree", 0,
         [=](size_t, int) { return cut(etagLine + "Date: " + dated + "\r\nDate: Sat, 02 Jan 2027 10:00:01 GMT\r\n"); },
         {0}, false, part, 0},
        {"a part begun by an answer whose Last-Modified comes past the cap", 0,
         [=](size_t, int) { return cut(etagLine + linesOf(filler) + "Last-Modified: Sat, 02 Jan 2027 09:00:00 GMT\r\n"); },
         {0}, false, part, 0},
        // Read as sent.
        {"a part begun by an answer with its ETag twice", 0, [=](size_t, int) { return cut(etagLine + etagLine); }, {0},
         false, part, 3},
        {"a part begun by an answer with its Date in two forms", 0,
         [=](size_t, int) {
             return cut(etagLine + "Last-Modified: Sat, 02 Jan 2027 09:00:00 GMT\r\nDate: " + dated +
                        "\r\nDate: Saturday, 02-Jan-27 10:00:00 GMT\r\n");
         },
         {0}, false, part, 3},
        // No line of a redirect counts toward the final answer's cap, nor
        // leaves a name of the final answer unknown: a few names past the
        // cap, and more than are remembered.
        {"a redirect with a coding past the cap, then the package", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             return raw("302 Found",
                        "Location: /app.pkg\r\nContent-Length: 0\r\n" + linesOf(filler) + "Content-Encoding: gzip\r\n",
                        "");
         },
         {0, 0}, true},
        {"a redirect with many names past the cap, then the package", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             std::vector<std::pair<std::string, std::string>> past = filler;
             for (int i = 0; i < 40; ++i) past.emplace_back("X-Past-" + std::to_string(i), "1");
             past.emplace_back("Content-Encoding", "gzip");
             return raw("302 Found", "Location: /app.pkg\r\nContent-Length: 0\r\n" + linesOf(past), "");
         },
         {0, 0}, true},
        // libcurl ends a block at any line that begins with CR, and takes
        // what follows for the body.
        {"a line that begins with CR, then more lines", 0,
         [=](size_t, int) { return raw("200 OK", etagLine + lengthLine + oddLine + "X-After: 1\r\n", package); }, {0},
         false, 0, 0, refused},
        {"two lengths, then a line of CR CR LF", 0,
         [=](size_t, int) {
             return raw("200 OK", etagLine + "Content-Length: 1000\r\n" + lengthLine + "\r\r\n", package);
         },
         {0}, false, 0, 0, refused},
        {"a resume with a line that begins with CR", 3,
         [=](size_t from, int) {
             if (from == 0) return whole();
             return raw("206 Partial Content",
                        etagLine + "Content-Range: " + ContentRange(from, package) + "\r\nContent-Length: " +
                            std::to_string(package.size() - from) + "\r\n" + oddLine + "X-After: 1\r\n",
                        package.substr(from));
         },
         {3}, false, part, 3, refused},
        {"a followed 302, then a line that begins with CR", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             return raw("302 Found", "Location: /app.pkg\r\n" + oddLine + "Content-Length: 0\r\n", "");
         },
         {0}, false, 0, 0, refused},
        // libcurl takes a 101 nobody asked for as the answer, and a
        // lower-case status line as a 200.
        {"a 101 nobody asked for, then the package", 0,
         [=](size_t, int) {
             return Raw("HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n\r\n" + sound);
         },
         {0}, false, 0, 0, refused},
        {"the package under a lower-case status line", 0,
         [=](size_t, int) {
             return Raw("http/1.1 200 OK\r\n" + etagLine + lengthLine + "Connection: close\r\n\r\n" + package);
         },
         {0}, false, 0, 0, refused},
        {"a 302 with a lower-case status line", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             return Raw("http/1.1 302 Found\r\nLocation: /app.pkg\r\nContent-Length: 8\r\n"
                        "Connection: close\r\n\r\nredirect");
         },
         {0}, false, 0, 0, refused},
        // An interim answer's lines refuse nothing; the final one's do.
        {"a 103, then the package with lengths that disagree", 0,
         [=](size_t, int) {
             return Raw("HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n" +
                        raw("200 OK", etagLine + "Content-Length: 1000\r\n" + lengthLine, package).raw);
         },
         {0}, false, 0, 0, refused},
        {"content-length lines in lower case that disagree", 0,
         [=](size_t, int) {
             return raw("200 OK", etagLine + "content-length: 1000\r\ncontent-length: " + length + "\r\n", package);
         },
         {0}, false, 0, 0, refused},
        {"lines that end in LF with lengths that disagree", 0,
         [=](size_t, int) {
             return Raw("HTTP/1.1 200 OK\nETag: " + etag + "\nContent-Length: 1000\nContent-Length: " + length +
                        "\nConnection: close\n\n" + package);
         },
         {0}, false, 0, 0, refused},
        // A kept-open redirect's trailers start no answer and fill no header.
        {"a kept-open 302 to a 404, its trailer like a status", 0,
         [=](size_t, int call) { return call > 1 ? Reply{404, "not found"} : keptOpen("X-Check: 200\r\n"); }, {0, 0},
         false, 0, 0, "the download failed: status 404"},
        // A Location libcurl finds empty is followed nowhere, and a 3xx
        // without one neither: the 3xx is the answer, and no package.
        {"a 302 whose Location is a vertical tab, with a large body", 0,
         [=](size_t, int call) {
             return call > 1 ? whole() : raw("302 Found", "Location: \v\r\n" + largeLength, large);
         },
         {0}, false, 0, 0, "the download failed: the site answered status 302"},
        {"a followed 302, then a 300 without a Location", 0,
         [=](size_t, int call) {
             return call > 1 ? raw("300 Multiple Choices", largeLength, large)
                             : raw("302 Found", "Location: /app.pkg\r\nContent-Length: 0\r\n", "");
         },
         {0, 0}, false, 0, 0, "the download failed: the site answered status 300"},
        // Read as sent.
        {"a kept-open 302 whose trailer is a status of 1, then the package", 0,
         [=](size_t, int call) { return call > 1 ? whole() : keptOpen("X-Check: 1\r\n"); }, {0, 0}, true},
        {"a kept-open 302 whose trailers say a length, then the package", 0,
         [=](size_t, int call) { return call > 1 ? whole() : keptOpen("X-Check: 1\r\nContent-Length: 5\r\n"); },
         {0, 0}, true},
        {"a kept-open 302 whose trailer is named like a status line, then the package", 0,
         [=](size_t, int call) { return call > 1 ? whole() : keptOpen("HTTP/1.1: x\r\n"); }, {0, 0}, true},
        {"a kept-open 302 with a body of a length, then the package", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             return Raw("HTTP/1.1 302 Found\r\nLocation: /app.pkg\r\nContent-Length: 5\r\n\r\nmoved");
         },
         {0, 0}, true},
        // A followed redirect's lines refuse nothing.
        {"a followed 302 with two lengths, then the package", 0,
         [=](size_t, int call) {
             if (call > 1) return whole();
             return raw("302 Found", "Location: /app.pkg\r\nContent-Length: 0\r\nContent-Length: 7\r\n", "");
         },
         {0, 0}, true},
        {"a 100, then the package", 0, [=](size_t, int) { return Raw("HTTP/1.1 100 Continue\r\n\r\n" + sound); }, {0},
         true},
        {"a 103 with a Location, then the package", 0,
         [=](size_t, int) {
             return Raw("HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\nLocation: /elsewhere\r\n\r\n" +
                        sound);
         },
         {0}, true},
        {"the package with lines that end in LF", 0,
         [=](size_t, int) {
             return Raw("HTTP/1.1 200 OK\nETag: " + etag + "\nContent-Length: " + length + "\nConnection: close\n\n" +
                        package);
         },
         {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(PackagePath());
        engine::Application::ResetForTest();
        ui->updateDialog->gameObject()->SetActive(false);
        log.lines.clear();
        const size_t before = server.RequestCount();
        server.Handle("/app.pkg", [site = c.site, calls = std::make_shared<std::atomic<int>>(0)](const Request& request) {
            return site(RangeStart(request), ++*calls);
        });
        if (c.storedChunks > 0) StorePart(package.substr(0, c.storedChunks * Chunk), etag);

        ASSERT_TRUE(DownloadPackage());
        std::vector<std::string> asked;
        for (size_t start : c.ranges) asked.push_back(RangeFrom(start));
        const auto requests = server.Requests();
        std::vector<std::string> ranges;
        for (size_t i = before; i < requests.size(); ++i) ranges.push_back(requests[i].Header("Range"));
        EXPECT_EQ(ranges, asked);
        if (c.installs) {
            ExpectInstalled(package);
            continue;
        }
        ExpectNothingInstalled();
        if (c.failure) {
            EXPECT_EQ(log.Count(engine::LogType::Warning, c.failure), 1);
        }
        EXPECT_EQ(StoredPosition(), static_cast<int>(c.positionAfter));
        EXPECT_EQ(LocalFileAt(PackagePath()), c.positionAfter > 0 ? package.substr(0, c.positionAfter) : "<missing>");
        EXPECT_EQ(engine::PlayerPrefs::GetString(UpdateAppController::get_strValidatorName()), c.nextFrom > 0 ? etag : "");

        // The next launch, answered plain; a launch that wrongly installed
        // does not end its wait at once.
        engine::Application::ResetForTest();
        ui->updateDialog->gameObject()->SetActive(false);
        server.Remove("/app.pkg");
        WriteBytes(siteRoot() / "app.pkg", package);
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        EXPECT_EQ(server.Requests().back().Header("Range"), RangeFrom(c.nextFrom));
    }
}

// Something outside the client (a storage cleaner, say) changes the part
// between two of its chunks: the rest is not written past a hole, the
// dialog shows, and the next launch fetches the site's bytes from 0.
TEST_F(PackageDownloadTest, APartRemovedOrCutDuringTheDownloadIsNotWrittenOn) {
    const std::string package = Package('a');
    WriteBytes(siteRoot() / "app.pkg", package);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the part deleted", [] { std::filesystem::remove(PackagePath()); }},
        {"the part cut to half its length",
         [] { std::filesystem::resize_file(PackagePath(), std::filesystem::file_size(PackagePath()) / 2); }},
        {"its folder removed", [] { std::filesystem::remove_all(std::filesystem::path(PackagePath()).parent_path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        UpdateAppController* app = UpdateAppController::get_instance();
        app->StartCoroutine(app->HttpDownLoad(server.Url("/app.pkg")));
        // A chunk is written a frame: this stops between two of them.
        ASSERT_TRUE(PumpUntil([&] { return StoredPosition() >= static_cast<int>(2 * Chunk) || DialogShown(); }));
        ASSERT_FALSE(DialogShown()) << DialogText();
        const int position = StoredPosition();
        ASSERT_LT(position, static_cast<int>(package.size()));
        c.change();
        ASSERT_TRUE(PumpUntil([&] { return engine::Application::quitRequested() || DialogShown(); }));
        ExpectNothingInstalled();
        EXPECT_EQ(StoredPosition(), position);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "UpdateAppController: writing the package at"), 1);

        ui->updateDialog->gameObject()->SetActive(false);
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(package);
        EXPECT_EQ(server.RequestCount(), before + 2);
        EXPECT_EQ(server.Requests().back().Header("Range"), RangeFrom(0));
        engine::Application::ResetForTest();
        log.lines.clear();
    }
}

// A site whose ETag is made of its file's modification second and length,
// and whose Last-Modified is its Date: a file replaced within that second by
// another of the same length keeps the ETag. A part begun then names no file,
// so the next launch fetches the new one whole instead of joining the two.
TEST_F(PackageDownloadTest, APackageReplacedWithinTheSecondItsPartBeganIsFetchedWhole) {
    const std::string oldPackage = Package('a');
    const std::string newPackage = Package('A');
    const std::string second = "Sat, 02 Jan 2027 10:00:00 GMT";
    char etag[64];
    std::snprintf(etag, sizeof etag, "\"%llx-%zx\"", 1798884000ULL, oldPackage.size());
    struct Site {
        std::mutex mutex;
        std::string bytes;
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // The dates the site sends: its Last-Modified the Date, or an old one
    // first, which read alone would make the ETag name the file.
    const Headers dates[] = {{{"Last-Modified", second}, {"Date", second}},
                             {{"Last-Modified", "Sat, 02 Jan 2027 09:00:00 GMT"}, {"Last-Modified", second}, {"Date", second}}};
    for (const Headers& dated : dates) {
        SCOPED_TRACE(dated.size());
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(PackagePath());
        engine::Application::ResetForTest();
        ui->updateDialog->gameObject()->SetActive(false);
        const size_t before = server.RequestCount();
        auto site = std::make_shared<Site>();
        site->bytes = oldPackage;
        server.Handle("/app.pkg", [site, dated, etag = std::string(etag)](const Request& request) {
            std::lock_guard lock(site->mutex);
            Reply reply{200, site->bytes};
            const size_t from = RangeStart(request);
            if (from > 0 && from < site->bytes.size() && request.Header("If-Range") == etag) {
                reply.status = 206;
                reply.body = site->bytes.substr(from);
                reply.contentRange = ContentRange(from, site->bytes);
            }
            reply.headers = {{"ETag", etag}};
            reply.headers.insert(reply.headers.end(), dated.begin(), dated.end());
            return reply;
        });
        server.CutShort("/app.pkg", 3 * Chunk);
        ASSERT_TRUE(DownloadPackage());
        ASSERT_TRUE(DialogShown());
        ASSERT_EQ(StoredPosition(), static_cast<int>(3 * Chunk));
        EXPECT_EQ(engine::PlayerPrefs::GetString(UpdateAppController::get_strValidatorName()), "");

        {
            std::lock_guard lock(site->mutex);
            site->bytes = newPackage;
        }
        ui->updateDialog->gameObject()->SetActive(false);
        server.CutShort("/app.pkg", newPackage.size());
        ASSERT_TRUE(DownloadPackage());
        ExpectInstalled(newPackage);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back().Header("Range"), RangeFrom(0));
        EXPECT_EQ(requests.back().Header("If-Range"), "");
    }
}

}  // namespace
}  // namespace zt::testing
