// A server message the game binds, its body decoded as the receive path
// decodes a frame's and the record delivered to the handler the shell
// installs, with the user's own entity in view and frames after it so that
// what the handler queued runs too. Every input starts from a fresh process
// and the same set-up, so a saved input fails on its own when replayed.
//
// Input: the identifier (two bytes, little-endian; one nobody binds picks a
// bound one by its value), then the body.
#include <cstdint>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "net/FixedMemoryStream.h"
#include "net/MessageDataFactory.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/entity.pb.h"
#include "testing/BoundServerMessages.h"
#include "testing/FrameStepper.h"
#include "testing/ProcessReset.h"
#include "world/entities/EntityManager.h"

namespace {

constexpr int UserEntityId = 1;

// What the game has once it is in a scene: every handler bound, the return
// codes' texts read, the user's own entity in view; what handlers store goes
// under this process's scratch folder.
void SetUp() {
    zt::testing::ResetProcessState();
    zt::fuzz::QuietLog();
    (void)zt::fuzz::ScratchFolder();
    zt::NetHandlerRegister::RegisterAllHandler();
    zt::SingleBase<zt::MsgCodeManager>::GetInstance()->Init();
    zt::pb::PBEntity user;
    user.set_entity_id(UserEntityId);
    user.set_entity_type(0);
    // An entity reported without a position is left out.
    user.mutable_position()->set_x(1.0f);
    zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(UserEntityId, 0, user);
}

}  // namespace

ZT_FUZZ_TARGET(ServerMessageFuzz) {
    zt::fuzz::FuzzInput in(input);
    const int selector = in.Value<std::uint16_t>();
    std::vector<std::uint8_t> body = in.Rest();

    SetUp();
    ZT_FUZZ_CHECK(zt::Singleton<zt::EntityManager>::GetInstance()->get_userEntity() != nullptr);
    // The same set-up binds the same messages every time.
    static const std::vector<int> bound = zt::testing::BoundServerMessages();
    ZT_FUZZ_CHECK(!bound.empty());
    zt::fuzz::ForgetCoverage();
    const int id = zt::MessageDataFactory::IsRegistered(selector)
                       ? selector
                       : bound[static_cast<std::size_t>(selector) % bound.size()];

    zt::RecordPtr record;
    if (body.empty()) {
        record = zt::MessageDataFactory::DeserializeMessageData(id, nullptr);
    } else {
        zt::FixedMemoryStream stream(body.data(), static_cast<int>(body.size()));
        stream.SetLength(static_cast<int>(body.size()));
        record = zt::MessageDataFactory::DeserializeMessageData(id, &stream);
    }
    zt::MessageDataFactory::DispatcherMessageData(id, record);
    record.reset();
    zt::testing::FrameStepper().StepFrames(3);
    // The connection's processing thread ends with the input, so no request a
    // handler sent is still being encoded while libFuzzer looks for leaks.
    if (zt::MonoBehaviourSingle<zt::NetManager>::HasInstance())
        engine::Object::DestroyImmediate(zt::MonoBehaviourSingle<zt::NetManager>::GetInstance()->gameObject());
}
