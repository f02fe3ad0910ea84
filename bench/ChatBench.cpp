// The chat's hot paths. Receiving: 1798 frames cut, decoded and dispatched
// into the chat manager's full tab lists (rows pooled), against the same
// frames decoded and dispatched to a callback that keeps nothing, in the
// same run; 1M messages each. The private-chat file: saving (what the
// caller waits for, and until the file is on disk) and reading a record of
// about 60 KB. The mailbox: merging, ordering and counting 1,000
// briefs. The chat filters on another player's 64 KB line of unclosed link
// tags, against one plain pass over the same line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/FileUtility.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "features/social/MailDataMgr.h"
#include "net/FixedMemoryStream.h"
#include "net/MessageDataFactory.h"
#include "net/MessageProtocal.h"
#include "net/MessageUtils.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/entity.pb.h"
#include "testing/ChatFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"

using zt::bench::allocations;

namespace {

constexpr int BroadcastId = 1798;
constexpr int FramesPerChunk = 100;
constexpr int Chunks = 10000;  // 1M messages
constexpr int Channels[] = {1, 2, 4, 5, 6, 7, 8, 10};

struct ChatWorld {
    ChatWorld() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
        zt::testing::ItemFixtureBuilder items;
        std::vector<zt::testing::ChatChannelSpec> channels;
        for (int c = 0; c <= 14; ++c) channels.push_back({.type = c});
        zt::testing::AddObject(items, zt::testing::ChatChannelObject(channels));
        items.Install();
        zt::pb::PBEntity user;
        user.set_entity_id(7);
        user.mutable_position();
        *user.mutable_player_main_data() = zt::testing::Player(500, "me", 30);
        zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, user);
    }
    ~ChatWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

std::vector<std::uint8_t> Chunk() {
    const zt::pb::PBPlayerMainData speaker = zt::testing::Player(600, "someone", 40);
    std::vector<std::uint8_t> chunk;
    for (int i = 0; i < FramesPerChunk; ++i) {
        const int channel = Channels[i % std::size(Channels)];
        const std::string body =
            zt::testing::ChatLine(channel, "hello there, line " + std::to_string(i), &speaker).SerializeAsString();
        std::uint8_t header[8];
        zt::MessageUtils::writeIntToBuffer(header, 8 + static_cast<int>(body.size()), 0);
        zt::MessageUtils::writeIntToBuffer(header, BroadcastId, 4);
        chunk.insert(chunk.end(), header, header + 8);
        chunk.insert(chunk.end(), body.begin(), body.end());
    }
    return chunk;
}

std::size_t Rows(const zt::NewChatManager& chat) {
    std::size_t rows = chat.m_itemPool.size();
    for (const auto& [tab, list] : chat.m_tabMessages) rows += list.size();
    return rows;
}

void Receive(benchmark::State& state, bool store) {
    ChatWorld world;
    auto* chat = zt::Singleton<zt::NewChatManager>::GetInstance();
    long long delivered = 0;
    zt::MessageDataFactory::RegisterDeserializeDataType<zt::pb::PBMsgChatBroadcast>(
        BroadcastId, [&](int, const std::shared_ptr<zt::pb::PBMsgChatBroadcast>& record) {
            ++delivered;
            if (store) chat->OnChatContentNotify(record, true);
        });
    zt::MessageProtocal codec;
    codec.SetOnReceiveMessageData([](int id, zt::MessageDataBlockPtr& block) {
        zt::FixedMemoryStream body(block->Buffer(), block->DataSize());
        body.SetLength(block->DataSize());
        auto record = zt::MessageDataFactory::DeserializeMessageData(id, &body);
        zt::MessageDataFactory::DispatcherMessageData(id, record);
    });
    const auto chunk = Chunk();
    // Warm: every tab list full, the pool in use.
    for (int i = 0; i < 20; ++i) codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size()));
    const std::size_t rowsBefore = Rows(*chat);
    const long long before = allocations.load();
    for (auto _ : state) codec.ReceiveData(chunk.data(), static_cast<int>(chunk.size()));
    const long long messages = static_cast<long long>(state.iterations()) * FramesPerChunk;
    state.SetItemsProcessed(messages);
    state.counters["allocs/msg"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(messages));
    state.counters["rowsAdded"] = static_cast<double>(Rows(*chat) - rowsBefore);
    if (delivered != messages + 20 * FramesPerChunk) state.SkipWithError("messages were lost");
}
void BM_ChatDecodeOnly(benchmark::State& state) { Receive(state, false); }
BENCHMARK(BM_ChatDecodeOnly)->Iterations(Chunks)->Unit(benchmark::kMillisecond);
void BM_ChatDecodeAndStore(benchmark::State& state) { Receive(state, true); }
BENCHMARK(BM_ChatDecodeAndStore)->Iterations(Chunks)->Unit(benchmark::kMillisecond);

// 50 partners with 16 lines of about 75 bytes each: a record of about 60 KB.
void FillPrivateChats(zt::NewChatManager& chat) {
    for (int partner = 1; partner <= 50; ++partner) {
        const zt::pb::PBPlayerMainData speaker = zt::testing::Player(1000 + partner, "partner", 40);
        for (int i = 0; i < 16; ++i)
            chat.OnChatContentNotify(std::make_shared<zt::pb::PBMsgChatBroadcast>(zt::testing::ChatLine(
                                         3, "a private line of some length, number " + std::to_string(i), &speaker)),
                                     true);
    }
}

void BM_PrivateChatWriteFile(benchmark::State& state) {
    ChatWorld world;
    auto* chat = zt::Singleton<zt::NewChatManager>::GetInstance();
    FillPrivateChats(*chat);
    auto* files = zt::Singleton<zt::NewChatPrivateContentController>::GetInstance();
    for (auto _ : state) files->WriteFile(chat->m_privateChats);
    zt::FileUtility::FlushBackgroundWrites();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(files->FilePath(500)));
}
BENCHMARK(BM_PrivateChatWriteFile)->Unit(benchmark::kMillisecond);

// The same save waited for until the file is renamed into place.
void BM_PrivateChatWriteFileToDisk(benchmark::State& state) {
    ChatWorld world;
    auto* chat = zt::Singleton<zt::NewChatManager>::GetInstance();
    FillPrivateChats(*chat);
    auto* files = zt::Singleton<zt::NewChatPrivateContentController>::GetInstance();
    for (auto _ : state) {
        files->WriteFile(chat->m_privateChats);
        zt::FileUtility::FlushBackgroundWrites();
    }
}
BENCHMARK(BM_PrivateChatWriteFileToDisk)->Unit(benchmark::kMillisecond);

// The first save of a log-in: no line's saved form is known yet.
void BM_PrivateChatFirstWriteFile(benchmark::State& state) {
    ChatWorld world;
    auto* chat = zt::Singleton<zt::NewChatManager>::GetInstance();
    FillPrivateChats(*chat);
    auto* files = zt::Singleton<zt::NewChatPrivateContentController>::GetInstance();
    for (auto _ : state) {
        // A save finds what the role's file holds first; here the lines are
        // all held already, so the file goes (untimed) rather than doubling them.
        state.PauseTiming();
        zt::FileUtility::FlushBackgroundWrites();
        std::filesystem::remove(files->FilePath(500));
        state.ResumeTiming();
        files->Clear();
        files->WriteFile(chat->m_privateChats);
    }
}
BENCHMARK(BM_PrivateChatFirstWriteFile)->Unit(benchmark::kMillisecond);

void BM_PrivateChatReadFile(benchmark::State& state) {
    ChatWorld world;
    auto* chat = zt::Singleton<zt::NewChatManager>::GetInstance();
    FillPrivateChats(*chat);
    auto* files = zt::Singleton<zt::NewChatPrivateContentController>::GetInstance();
    files->WriteFile(chat->m_privateChats);
    std::size_t rows = 0;
    for (auto _ : state) {
        zt::NewChatPrivateContentController::Chats chats;
        files->Clear();  // read anew, as after a new log-in
        files->ReadFile(chats);
        rows = 0;
        for (const auto& [role, info] : chats) rows += info.list.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PrivateChatReadFile)->Unit(benchmark::kMillisecond);

void BM_MailMergeSortCount(benchmark::State& state) {
    ChatWorld world;
    zt::pb::PBMsgS2CMailQueryListResponse list;
    for (int i = 0; i < 1000; ++i)
        *list.add_mail_brief() = zt::testing::MailBrief(static_cast<std::uint64_t>(i + 1) * 7919, 1 + i % 3,
                                                        i % 2 == 0, static_cast<std::uint32_t>((i * 37) % 1000));
    auto* mails = zt::Singleton<zt::MailDataMgr>::GetInstance();
    for (auto _ : state) {
        mails->Clear();
        mails->HandleMailQueryListResponse(&list);
        benchmark::DoNotOptimize(mails->unreadMailCount());
    }
}
BENCHMARK(BM_MailMergeSortCount)->Unit(benchmark::kMillisecond);

// 16,384 unclosed link tags: a filter that sought each tag's end afresh
// would pass over the rest of the line for every one of them.
std::string UnclosedLinks() {
    std::string line;
    while (line.size() < 64 * 1024) line += "[E=]";
    return line;
}

void BM_ChatFilterUnclosedLinks(benchmark::State& state) {
    const std::string line = UnclosedLinks();
    for (auto _ : state) benchmark::DoNotOptimize(zt::ChatPredefine::FilterRoleContent(line));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(line.size()));
}
BENCHMARK(BM_ChatFilterUnclosedLinks)->Unit(benchmark::kMicrosecond);

void BM_ChatVisibleLengthUnclosedLinks(benchmark::State& state) {
    const std::string line = UnclosedLinks();
    for (auto _ : state) benchmark::DoNotOptimize(zt::NewChatManager::GetContentLengthWithoutUrl(line));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(line.size()));
}
BENCHMARK(BM_ChatVisibleLengthUnclosedLinks)->Unit(benchmark::kMicrosecond);

// The baseline: every "[" of the same line made inert in one pass.
void BM_ChatEscapeUnclosedLinks(benchmark::State& state) {
    const std::string line = UnclosedLinks();
    for (auto _ : state) benchmark::DoNotOptimize(zt::ChatPredefine::EscapeMarkup(line));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(line.size()));
}
BENCHMARK(BM_ChatEscapeUnclosedLinks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
