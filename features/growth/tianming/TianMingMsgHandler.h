/*
 * Declares the link between the tianming messages and the controller: registered members receive
 * and static members send. Sending needs no handler object, while receiving works only after
 * RegisterMessageHandler has run on one.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
// Forward declarations are enough because the handlers take shared pointers by reference.
class PBMsgS2CTianmingInit;
class PBMsgS2CTianmingActivateResponse;
class PBMsgS2CTianmingInactivateResponse;
class PBMsgS2CTianmingInactivateAllResponse;
class PBMsgS2CTianmingRentResponse;
class PBMsgS2CTianmingStarExpire;
}  // namespace pb

// The tianming messages: passes the server's answers to the tianming
// controller once their return code passed, and sends the star requests.
class TianMingMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    // Both numbers go out unchecked, so whether the star may be activated has to be settled before
    // the call.
    static void TianMingActiveRequest(std::int32_t starId, std::int32_t type);
    static void TianMingInActiveRequest(std::int32_t starId, std::int32_t type);
    static void TianMingInActiveAllRequest(std::int32_t type);
    static void TianMingRentRequest(std::int32_t starId, std::int32_t type);

    // The id is there to fit the delegate's signature; the handlers ignore it.
    void TianMingInitResponse(int id, const std::shared_ptr<pb::PBMsgS2CTianmingInit>& message);
    void TianMingActiveResponse(int id, const std::shared_ptr<pb::PBMsgS2CTianmingActivateResponse>& message);
    void TianMingInActiveResponse(int id, const std::shared_ptr<pb::PBMsgS2CTianmingInactivateResponse>& message);
    void TianMingInActiveAllResponse(int id,
                                     const std::shared_ptr<pb::PBMsgS2CTianmingInactivateAllResponse>& message);
    void TianMingRentResponse(int id, const std::shared_ptr<pb::PBMsgS2CTianmingRentResponse>& message);
    void TianMingStarExpire(int id, const std::shared_ptr<pb::PBMsgS2CTianmingStarExpire>& message);
};

}  // namespace zt
