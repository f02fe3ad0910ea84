/*
 * Checks the chat's two text filters, the cleaning of a role's line and the count of its visible
 * characters, for right results and for bounded work. The results are compared with slow scans in
 * the reference namespace over thousands of generated lines; the work is read from a counter of
 * searched characters. The last test compares the forward search itself with a fresh find.
 */
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "platform/runtime/Utf16.h"

namespace zt {
namespace {

using namespace chattest;

// The filters as first written: every tag searches for its end from scratch.
// Slow on long lines, plainly right, the measure of the fast ones.
namespace reference {

// Callers keep at below the size, since compare throws past the end; a remainder shorter than the
// prefix simply does not match.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// Keeps a tag inside a link's text from surviving as a tag.
void AppendInert(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '[')
            out += ChatPredefine::InertBracket;
        else
            out += c;
    }
}

// Text between brackets is copied. At each '[' either a whole honoured link or configured face is
// kept, or the bracket alone is made inert and the scan goes on right behind it, so later tags
// still get their chance.
std::string FilterRoleContent(std::string_view content) {
    std::string out;
    std::size_t i = 0;
    while (i < content.size()) {
        const std::size_t bracket = content.find('[', i);
        if (bracket == std::string_view::npos) {
            out.append(content.substr(i));
            break;
        }
        out.append(content.substr(i, bracket - i));
        i = bracket;
        if (StartsWith(content, i, "[E=")) {
            const std::size_t close = content.find(']', i);
            const std::size_t end = close == std::string_view::npos ? close : content.find("[/E]", close);
            // For "[E=4015,1,7]" the ']' is at offset 11, so the 8 characters "4015,1,7" are
            // judged. A missing ']' has already made end npos, so close is valid here.
            if (end != std::string_view::npos && ChatPredefine::IsHonouredLink(content.substr(i + 3, close - i - 3))) {
                out.append(content.substr(i, close + 1 - i));
                AppendInert(out, content.substr(close + 1, end - close - 1));
                out.append("[/E]");
                i = end + 4;
                continue;
            }
        } else if (StartsWith(content, i, "[I=")) {
            const std::size_t end = content.find("[/I]", i);
            if (end != std::string_view::npos) {
                // The span must equal a face's markup to the last character; a different size or
                // atlas is enough to lose it.
                const std::string_view span = content.substr(i, end + 4 - i);
                bool configured = false;
                if (const auto* faces = ConfExpressionEx::GetConfFaceIconList())
                    for (const ConfFaceIcon& face : *faces)
                        if (ConfExpressionEx::FaceMarkup(face) == span) configured = true;
                if (configured) {
                    out.append(span);
                    i = end + 4;
                    continue;
                }
            }
        }
        out += ChatPredefine::InertBracket;
        ++i;
    }
    return out;
}

// Counts UTF-16 units. Of an honoured link only the inner text counts: "a[E=4015,1,7]bc[/E]d"
// gives 1 + 2 + 1 = 4 when the link is honoured.
int VisibleLength(const std::string& content) {
    const std::string_view text(content);
    int length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t marker = text.find("[E=", i);
        if (marker == std::string_view::npos) break;
        const std::size_t close = text.find(']', marker);
        const std::size_t end = close == std::string_view::npos ? close : text.find("[/E]", close);
        if (end == std::string_view::npos || !ChatPredefine::IsHonouredLink(text.substr(marker + 3, close - marker - 3))) {
            // Not a link: the text through its '[' is counted, and the rest of the tag follows as
            // plain text.
            length += runtime::Utf16::Length(text.substr(i, marker + 1 - i));
            i = marker + 1;
            continue;
        }
        length += runtime::Utf16::Length(text.substr(i, marker - i));
        length += runtime::Utf16::Length(text.substr(close + 1, end - close - 1));
        i = end + 4;
    }
    if (i < text.size()) length += runtime::Utf16::Length(text.substr(i));
    return length;
}

}  // namespace reference

class ChatFilterWorkTest : public ChatTest {
protected:
    void SetUp() override { InstallConfig(); }  // one face: "[I=20,20]faces:smile[/I]"

    static std::size_t Searched(const std::function<void()>& run) {
        // The counter runs on across calls, so only the difference belongs to this run.
        const std::size_t before = ChatPredefine::ForwardFind::SearchedCharacters();
        run();
        return ChatPredefine::ForwardFind::SearchedCharacters() - before;
    }
};

TEST_F(ChatFilterWorkTest, FiltersAgreeWithTheStraightforwardScanOnGeneratedLines) {
    // Pieces of every tag, whole honoured links and faces, near misses, and
    // text of one to four UTF-8 bytes.
    const std::vector<std::string> pieces = {
        "[", "]", "[E=", "[/E]", "[I=", "[/I]", "[/", "E", "=", "I", ",", "/", "1206", "2", "4015", "1", "3", "10034",
        "7", "a", "\xC3\xA9", "\xE5\x90\x8D", "\xF0\x9F\x98\x80", "[I=20,20]faces:smile[/I]", "20,20]faces:smile",
        "[E=1206,2,1,1,5,3,1001]", "[E=4015,1,7]", "[E=10034,3,5,6]", "[E=10211,1]", ChatPredefine::InertBracket};
    // The fixed seed brings the same lines on every run with the same library, so a mismatch can
    // be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), count(0, 40);
    for (int n = 0; n < 4000; ++n) {
        std::string line;
        for (std::size_t k = count(random); k > 0; --k) line += pieces[piece(random)];
        ASSERT_EQ(ChatPredefine::FilterRoleContent(line), reference::FilterRoleContent(line)) << line;
        ASSERT_EQ(NewChatManager::GetContentLengthWithoutUrl(line), reference::VisibleLength(line)) << line;
    }
}

TEST_F(ChatFilterWorkTest, ALineOfUnclosedTagsIsSearchedAFewTimesOverAtMost) {
    // Each filter keeps four forward searches at most, each passing over
    // the line once; searching anew for every tag would pass over it once
    // per tag.
    const char* rows[] = {"[E=]", "[E=", "[I=", "[E=1206,2,1,1,5,3,1001]x", "[I=20,20]", "[E=a]b[", "[/E][E=]"};
    for (const char* unit : rows) {
        SCOPED_TRACE(unit);
        std::string line;
        while (line.size() < 16 * 1024) line += unit;
        // For "[E=]" the line has 16384 characters, so the bound is 65540; looking for "[/E]" anew
        // from each of its 4096 tags would pass over some 33 million.
        const std::size_t bound = 4 * (line.size() + 1);
        EXPECT_LE(Searched([&] { ChatPredefine::FilterRoleContent(line); }), bound);
        EXPECT_LE(Searched([&] { NewChatManager::GetContentLengthWithoutUrl(line); }), bound);
    }
}

TEST(ChatForwardFindTest, AnswersAsAFreshSearchWhateverTheOrderOfQuestions) {
    const std::string_view text = "ab]cd]]e";
    ChatPredefine::ForwardFind close(text, "]");
    // The ']' stand at 2, 5 and 6, so 3 gives 5 and 7 gives no match. 9 lies past the end, and the
    // order also steps backwards.
    for (std::size_t at : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u, 9u, 0u, 4u, 3u, 7u, 6u})
        EXPECT_EQ(close.From(at), text.find(']', at)) << at;
}

}  // namespace
}  // namespace zt
