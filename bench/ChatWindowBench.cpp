// The chat window's refreshes: showing a tab of 100 lines none of which is
// measured yet (first opening), and the refresh one arriving message makes
// (one new line measured, the shown row objects redrawn). The chat list
// view's appends at 10,000 rows without a maximum, each followed by a jump
// to the end and the recycling: row positions summed on every call against
// the prefix-sum cache, with the layouts of both compared.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/chat/NewChatManager.h"
#include "features/chat/UIChatContentPanel.h"
#include "features/chat/UIChatListView.h"
#include "features/chat/UINewChatPanel.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/entity.pb.h"
#include "testing/ChatFixture.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"

namespace {

using zt::NewChatManager;

// The data root, channel table and user (entity 7 with player 500) are in place before the window
// is built on them, and the content panel is taken last, from the window's chat page.
struct ChatWindowWorld {
    ChatWindowWorld() {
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
        chat()->m_curTab = NewChatManager::TabWorld;
        window = zt::testing::ChatWindowBuilder::MessageWindow();
        window->SetActive(true);
        for (int i = 0; i < 3; ++i) frames.Step();
        content = zt::testing::ChatWindowBuilder::ChatPage(window)->GetComponent<zt::UINewChatPanel>()->contentPanel();
    }
    ~ChatWindowWorld() {
        engine::StaticState::ResetAll();
        root.reset();
    }
    static NewChatManager* chat() { return zt::Singleton<NewChatManager>::GetInstance(); }
    // Three speakers take turns, so i = 4 comes from 601, and none of them is the user's own 500.
    static NewChatManager::BroadcastPtr Line(int i) {
        const zt::pb::PBPlayerMainData speaker = zt::testing::Player(600 + i % 3, "someone", 40);
        return std::make_shared<zt::pb::PBMsgChatBroadcast>(zt::testing::ChatLine(
            zt::pb::CHANNEL_WORLD, "a line of chat that is long enough to wrap once at the row's width " + std::to_string(i),
            &speaker));
    }
    std::unique_ptr<zt::testing::TempDataRoot> root;
    zt::testing::FrameStepper frames;
    engine::GameObject* window = nullptr;
    zt::UIChatContentPanel* content = nullptr;
};

// The lines go straight into the tab's list instead of through OnChatContentNotify, so exactly 100
// are held when the first timed Show runs.
void BM_ChatContentShowUnmeasured(benchmark::State& state) {
    ChatWindowWorld world;
    auto& lines = ChatWindowWorld::chat()->m_tabMessages[NewChatManager::TabWorld];
    for (int i = 0; i < 100; ++i) lines.push_back(std::make_shared<zt::NewChatItem>(ChatWindowWorld::Line(i)));
    for (auto _ : state) {
        state.PauseTiming();
        // Setting a line's own broadcast again returns it to the unmeasured state. Without this
        // untimed step only the first Show would measure the 100 lines.
        for (auto& line : lines) line->SetBroadCast(line->broadcast);
        state.ResumeTiming();
        world.content->Show(false);
    }
    if (world.content->contentList()->totalCount != 100) state.SkipWithError("the tab was not shown");
}
BENCHMARK(BM_ChatContentShowUnmeasured)->Unit(benchmark::kMillisecond);

// The messages are built ahead and 120 of them delivered untimed, so the loop times arrivals at a
// tab that is already populated.
void BM_ChatArrivingMessageRefresh(benchmark::State& state) {
    ChatWindowWorld world;
    NewChatManager* chat = ChatWindowWorld::chat();
    std::vector<NewChatManager::BroadcastPtr> arriving;
    for (int i = 0; i < 256; ++i) arriving.push_back(ChatWindowWorld::Line(i));
    for (int i = 0; i < 120; ++i) chat->OnChatContentNotify(arriving[static_cast<size_t>(i) % arriving.size()], false);
    // Read after the warm-up to keep its lines out of the average: 500 more measured lines over
    // 500 iterations give 1.0, and measuring old lines again would raise the figure.
    const int measuredBefore = world.content->measuredLines;
    std::size_t next = 0;
    for (auto _ : state) chat->OnChatContentNotify(arriving[next++ % arriving.size()], false);
    state.counters["measured/msg"] =
        static_cast<double>(world.content->measuredLines - measuredBefore) / static_cast<double>(state.iterations());
    state.counters["rowObjects"] = world.content->contentList()->GetChildInstanceCount();
}
BENCHMARK(BM_ChatArrivingMessageRefresh)->Unit(benchmark::kMicrosecond);

// A row that draws nothing, so the append timings hold the list's own work of placing and
// recycling.
class BenchRow : public zt::UIChatListItem {
public:
    void OnRefresh() override {}
};

constexpr int Appends = 10000;

struct ListWorld {
    explicit ListWorld(bool literal) {
        engine::StaticState::ResetAll();
        engine::GameObject* object = engine::GameObject::Create("List");
        object->SetActive(false);
        clip = object->AddComponent<zt::UIPanel>();
        clip->set_clipping(zt::UIPanel::SoftClip);
        // Given as centre and size: 200 either side of x = 200 and 300 either side of y = -300, so
        // the view spans x 0 to 400 and y -600 to 0.
        clip->set_baseClipRegion(engine::Vector4(200.0f, -300.0f, 400.0f, 600.0f));
        object->AddComponent<zt::UIScrollView>()->movement = zt::UIScrollView::Vertical;
        list = object->AddComponent<zt::UIChatListView>();
        list->maxDataCount = 0;
        list->literalPositions = literal;
        list->itemParent = zt::testing::EnsureChild(object, "Content")->transform();
        list->template_ = zt::testing::EnsureChild(object, "Content/Row");
        object->SetActive(true);
        frames.Step();
    }
    ~ListWorld() { engine::StaticState::ResetAll(); }
    // The third argument varies the row size between 40 and 129: i = 3 gives 111 % 90 = 21, so 61.
    // With uneven rows a position needs a sum and cannot be had by multiplying the index.
    void Append(int i) {
        list->AddItem<BenchRow>(runtime::Box(i), i, 40 + (i * 37) % 90, true);
        list->WrapContent();
    }
    std::vector<std::pair<int, float>> Layout() const {
        std::vector<std::pair<int, float>> layout;
        for (const auto& item : list->shownItems) layout.emplace_back(item->index, item->transform()->localPosition().y);
        // The offsets of the list and its clip join the comparison along with the rows. The keys
        // -1 and -2 cannot clash with a row index, which starts at 0.
        layout.emplace_back(-1, list->transform()->localPosition().y);
        layout.emplace_back(-2, clip->clipOffset().y);
        return layout;
    }
    zt::testing::FrameStepper frames;
    zt::UIPanel* clip = nullptr;
    zt::UIChatListView* list = nullptr;
};

// Each iteration starts from an empty list, with set-up and teardown untimed. The last iteration's
// layout is then held against a full run in the other mode, outside the timed loop.
void ChatListAppend(benchmark::State& state, bool literal) {
    std::vector<std::pair<int, float>> layout;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<ListWorld>(literal);
        state.ResumeTiming();
        for (int i = 0; i < Appends; ++i) world->Append(i);
        state.PauseTiming();
        layout = world->Layout();
        // The old world must be gone before another is made, because the constructor and
        // destructor of ListWorld both reset the engine's global state.
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Appends);
    // Both ways lay the list out alike.
    ListWorld other(!literal);
    for (int i = 0; i < Appends; ++i) other.Append(i);
    // The floats are compared exactly, without a tolerance, so even a rounding difference between
    // the two sums fails the run.
    if (other.Layout() != layout) state.SkipWithError("the two position sums gave different layouts");
}
void BM_ChatListAppendLiteralSums(benchmark::State& state) { ChatListAppend(state, true); }
void BM_ChatListAppendPrefixCache(benchmark::State& state) { ChatListAppend(state, false); }
// Summing anew on every call makes the total cost grow roughly with the square of the row count,
// so one iteration is enough work.
BENCHMARK(BM_ChatListAppendLiteralSums)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChatListAppendPrefixCache)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
