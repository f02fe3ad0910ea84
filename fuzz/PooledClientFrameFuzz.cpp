// The pooled client's frame cutting over what a server sends, decoded by the
// shared codec. Whole and split delivery of the same bytes must cut the same
// frames and say the same.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "net/secondary/NetClient.h"
#include "net/secondary/NetClientPool.h"
#include "net/secondary/SerializationManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

struct Outcome {
    std::size_t pending = 0;
    std::vector<std::string> said;
    bool operator==(const Outcome&) const = default;
};

Outcome Deliver(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& cuts) {
    Outcome outcome;
    const engine::LogCallback listen([&outcome](const std::string& text, const engine::CapturedStack&, engine::LogType type) {
        outcome.said.push_back(std::to_string(static_cast<int>(type)) + " " + text);
    });
    engine::Application::logMessageReceivedThreaded += listen;
    {
        // No socket: an address that is no address leaves the client without a channel.
        auto client = zt::NetClient::NetClientFactory("server", 0, 7);
        std::size_t start = 0;
        for (std::size_t cut : cuts) {
            if (cut <= start || cut >= bytes.size()) continue;
            client->OnDataReceive(bytes, static_cast<int>(start), static_cast<int>(cut));
            start = cut;
        }
        client->OnDataReceive(bytes, static_cast<int>(start), static_cast<int>(bytes.size()));
        outcome.pending = zt::SerializationManager::PendingCount();
        try {
            zt::SerializationManager::Update();
        } catch (const std::exception& error) {
            outcome.said.push_back(std::string("thrown: ") + error.what());
        }
        zt::NetClientPool::Update();
    }
    engine::Application::logMessageReceivedThreaded -= listen;
    return outcome;
}

}  // namespace

ZT_FUZZ_TARGET(PooledClientFrameFuzz) {
    zt::fuzz::FuzzInput in(input);
    std::vector<std::size_t> cuts(in.Byte() % 8);
    for (auto& cut : cuts) cut = in.Value<std::uint16_t>();
    std::sort(cuts.begin(), cuts.end());
    const auto bytes = in.Rest();
    const Outcome whole = Deliver(bytes, {});
    ZT_FUZZ_CHECK(Deliver(bytes, cuts) == whole);
}
