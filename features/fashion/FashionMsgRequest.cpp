/*
 * Turns plain integers into fashion request messages and hands them to NetManager, each paired
 * with its protocol id. Requests that name a colour solution go through SendWithSolution, which
 * checks the solution number before the message exists; the others fill their own message and call
 * Send directly. No state is kept between calls and no method returns a result, so a refused
 * number shows up only in the error log and the caller carries on as if the request had gone out.
 */
#include "features/fashion/FashionMsgRequest.h"

#include <string>

#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/fashion.pb.h"

namespace zt {

namespace {

// The compiler does not check that `id` belongs to message type T, so each caller must keep the
// two in step.
template <class T>
void Send(int id, const T& record) {
    MonoBehaviourSingle<NetManager>::GetInstance()->Send(id, record);
}

// The wire's solution and position fields are enumerations: a number
// outside them is not sent rather than given to the codec.
bool SolutionId(std::int32_t slnId, pb::EFashionSolutionID& out) {
    // On failure `out` is left unwritten, so callers must test the result before reading it.
    if (!pb::EFashionSolutionID_IsValid(slnId)) {
        engine::Debug::LogError("FashionMsgRequest: no colour solution " + std::to_string(slnId) + "; nothing sent");
        return false;
    }
    out = static_cast<pb::EFashionSolutionID>(slnId);
    return true;
}

// A request naming a colour solution: the other fields from `fill`.
template <class T, class Fill>
void SendWithSolution(int id, std::int32_t slnId, Fill fill) {
    pb::EFashionSolutionID sln;
    if (!SolutionId(slnId, sln)) return;
    T request;
    // `fill` runs before this function returns, so the lambdas below can capture their method's
    // parameters by reference.
    fill(request);
    request.set_sln_id(sln);
    Send(id, request);
}

}  // namespace

void FashionMsgRequest::UnlockColorSlnQuest(std::int32_t fashionId, std::int32_t slnId) {
    SendWithSolution<pb::PBMsgC2SUnlockColorSlnRequest>(pb::ID_C2S_UNLOCK_COLOUR_SLN_REQUEST, slnId,
                                                        [&](auto& r) { r.set_fashion_id(fashionId); });
}

void FashionMsgRequest::UnlockFashionRequest(std::int32_t fashionId) {
    pb::PBMsgC2SUnlockFashionRequest request;
    request.set_fashion_id(fashionId);
    Send(pb::ID_C2S_UNLOCK_FASHION_REQUEST, request);
}

void FashionMsgRequest::UpgradeWardrobeRequest() {
    Send(pb::ID_C2S_UPGRADE_WARDROBE_REQUEST, pb::PBMsgC2SUpgradeWardrobeRequest());
}

// The fashion id goes out unchecked, unlike a solution or position number.
void FashionMsgRequest::DressFashionRequest(std::int32_t fashionId) {
    pb::PBMsgC2SDressFashionRequest request;
    request.set_fashion_id(fashionId);
    Send(pb::ID_C2S_DRESS_FASHION_REQUEST, request);
}

// Undressing names the position to clear, not the piece worn there, so passing a fashion id would
// be refused or clear the wrong position.
void FashionMsgRequest::UnDressFashionRequest(std::int32_t position) {
    if (!pb::EFashionPos_IsValid(position)) {
        engine::Debug::LogError("FashionMsgRequest: no fashion position " + std::to_string(position) + "; nothing sent");
        return;
    }
    pb::PBMsgC2SUnDressFashionRequest request;
    request.set_fashion_pos(static_cast<pb::EFashionPos>(position));
    Send(pb::ID_C2S_UNDRESS_FASHION_REQUEST, request);
}

void FashionMsgRequest::ColourFashionRequest(std::int32_t blockId, std::int32_t colorId, std::int32_t fashionId,
                                             std::int32_t slnId) {
    SendWithSolution<pb::PBMsgC2SColourFashionRequest>(pb::ID_C2S_COLOUR_FASHION_REQUEST, slnId, [&](auto& r) {
        r.set_block_id(blockId);
        r.set_color_id(colorId);
        r.set_fashion_id(fashionId);
    });
}

// Argument order differs between these methods and every argument is an int32, so a swap still
// compiles. For block 2, fashion 7 and solution 1, this takes (2, 7, 1) while
// ColorFashionRandomRequest takes (7, 2, 1).
void FashionMsgRequest::SaveColorRequest(std::int32_t blockId, std::int32_t fashionId, std::int32_t slnId) {
    SendWithSolution<pb::PBMsgC2SSaveColourRequest>(pb::ID_C2S_SAVE_COLOUR_REQUEST, slnId, [&](auto& r) {
        r.set_block_id(blockId);
        r.set_fashion_id(fashionId);
    });
}

void FashionMsgRequest::ColorFashionRandomRequest(std::int32_t fashionId, std::int32_t blockId, std::int32_t slnId) {
    SendWithSolution<pb::PBMsgC2SRandomFashionColorRequest>(pb::ID_C2S_COLOR_FASHION_RANDOM_REQUEST, slnId,
                                                            [&](auto& r) {
                                                                r.set_fashion_id(fashionId);
                                                                r.set_block_id(blockId);
                                                            });
}

// Carries the same two fields as UnlockColorSlnQuest; only the message type and id tell the two
// requests apart.
void FashionMsgRequest::ColorUseSlnRequest(std::int32_t fashionId, std::int32_t slnId) {
    SendWithSolution<pb::PBMsgC2SChangeColorSlnRequest>(pb::ID_C2S_COLOR_USE_SLN_REQUEST, slnId,
                                                        [&](auto& r) { r.set_fashion_id(fashionId); });
}

}  // namespace zt
