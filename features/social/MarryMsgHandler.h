/*
 * Declares the handler that stands between the marriage screens and the server: static senders for
 * outgoing requests, and instance callbacks for what comes back. The callbacks share one shape, an
 * int and a shared message, because they are bound as NetManager delegates. The class has no data
 * members, so a callback can rely only on its message and on the singletons it reaches.
 */
#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/marry.pb.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

// A forward declaration is enough, as the event is taken by reference and never looked into here.
class ClientEvent;

// The marriage messages: builds and sends the requests, shows the replies'
// return codes and hands every notice that changes marriage state to
// MarryManager. Client event 10411 travels to the wedding march.
class MarryMsgHandler : public MsgHandlerBase {
public:
    // Whoever raises the event must use this same number, as it is the key the handler registers
    // under.
    static constexpr int GotoMarchEvent = 10411;
    // Passed to MsgCodeManager after an accepted candy hand-out; it is a message code, not a
    // return code from the server.
    static constexpr int CandyHandedOutCode = 52421;

    void RegisterMessageHandler() override;
    void RegisterEvent();

    // Static, so a panel can send without holding the handler. They return nothing: the outcome
    // arrives later in the matching response callback.
    static void SendMarryRequest();
    static void SendMarryAffirmRequest(int affirm);
    static void SendBreakMarryRequest();
    static void SendBreakMarryAffirmRequest(int affirm);
    static void SendForceBreakMarryRequest();
    static void SendGetPointGiftRequest(int index);
    static void SendKeyDayGiftRequest();
    static void SendGetFreeGiftRequest();
    static void SendMarchRequest(int marchType);
    static void SendMarchCandyRequest(int type, int count);
    static void SendMarchBuyCandyRequest(int type, int count);
    static void GotoMarryMarch();

    // The unnamed int is required by the delegate signature and ignored by the callbacks. The
    // message type in each signature also selects the type that is registered, so changing it here
    // changes the registration.
    void MarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarryResponse>& m);
    void MarryRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CMarryNotify>& m);
    void MarryAffirmRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarryAffirmResponse>& m);
    void MarryAffirmRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CMarryAffirmNotify>& m);
    void BreakMarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryResponse>& m);
    void BreakMarryRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryNotify>& m);
    void BreakMarryAffirmRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryAffirmResponse>& m);
    void BreakMarryAffirmRequestNotify(int, const std::shared_ptr<pb::PBMsgS2CBreakMarryAffirmNotify>& m);
    void ForceBreakMarryRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CForceBreakMarryResponse>& m);
    void GetPointGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CGetPointGiftResponse>& m);
    void KeyDayGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CGetKeyDayGiftResponse>& m);
    void GetFreeGiftResponse(int, const std::shared_ptr<pb::PBMsgS2CFreeGiftResponse>& m);
    void MarryInfoNotice(int, const std::shared_ptr<pb::PBMarryInfoNotice>& m);
    void MarchRequestResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchResponse>& m);
    void MarchCandyResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchCandyResponse>& m);
    void MarchBuyCandyResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchBuyCandyResponse>& m);
    void MarchDataNotify(int, const std::shared_ptr<pb::PBMsgS2CMarchDataNotify>& m);
    void GotoMarchResponse(int, const std::shared_ptr<pb::PBMsgS2CMarchGotoResponse>& m);

private:
    // The event's contents are ignored; the fact that it was raised is enough to send the request.
    void OnGotoMarchEvent(const ClientEvent&) { GotoMarryMarch(); }
};

}  // namespace zt
