// Another player's chat line, any bytes. A line filtered for showing
// filters again to itself, its visible length is no longer than its UTF-16
// length, and neither filter's searches pass over the line more than a few
// times, whatever tags it holds.
#include <string>
#include <string_view>

#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "fuzz/FuzzTarget.h"
#include "platform/runtime/Utf16.h"

ZT_FUZZ_TARGET(ChatFilterFuzz) {
    using zt::ChatPredefine;
    const std::string line(reinterpret_cast<const char*>(input.data()), input.size());
    const std::size_t bound = 4 * (line.size() + 1);

    std::size_t before = ChatPredefine::ForwardFind::SearchedCharacters();
    const std::string shown = ChatPredefine::FilterRoleContent(line);
    ZT_FUZZ_CHECK(ChatPredefine::ForwardFind::SearchedCharacters() - before <= bound);
    ZT_FUZZ_CHECK(ChatPredefine::FilterRoleContent(shown) == shown);

    before = ChatPredefine::ForwardFind::SearchedCharacters();
    const int length = zt::NewChatManager::GetContentLengthWithoutUrl(line);
    ZT_FUZZ_CHECK(ChatPredefine::ForwardFind::SearchedCharacters() - before <= bound);
    ZT_FUZZ_CHECK(length >= 0 && length <= runtime::Utf16::Length(line));
}
