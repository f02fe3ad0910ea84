/*
 * Declares both directions of the star-sign traffic. Requests leave through static senders, so a
 * caller needs no handler object, while answers arrive at member callbacks that each take a
 * message id and a shared pointer to the decoded message. The message types are only
 * forward-declared, so code that reads their fields must include the generated protocol header
 * itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
// Declarations are enough here because the callbacks take shared pointers by reference. The names
// must stay in the pb namespace to match the generated classes.
class PBMsgS2CStarSignYunshiNotify;
class PBMsgS2CStarSignChangeResponse;
class PBMsgS2CStarSignZhanbuResponse;
class PBMsgS2CStarSignShengyunResponse;
class PBMsgS2CStarSignActiveYunshiResponse;
class PBMsgS2CLuckyStarSignNotify;
class PBMsgS2CStarSignActiveLuckyResponse;
class PBMsgS2CStarSignCommentViewResponse;
class PBMsgS2CStarSignCommentYesterdayResponse;
class PBMsgS2CStarSignCommentRecentResponse;
class PBMsgS2CStarSignCommentResponse;
class PBMsgS2CStarSignUpvoteResponse;
}  // namespace pb

// The star-sign messages: hands the server's answers to the star-sign
// manager once their return code passed, and sends its requests. The
// soul-star messages of the same module are bound by the soul-star side.
class ConstellationMsgHandler : public MsgHandlerBase {
public:
    // Overrides the base's hook for binding. The callbacks below are not static, so whatever is
    // bound to them needs this object alive when a message arrives.
    void RegisterMessageHandler() override;

    static void SendStarSignChangeRequest(std::int32_t starSignId);
    static void SendStarSignZhanbuRequest();
    static void SendStarSignShengyunRequest(std::int32_t fateType);
    static void SendStarSignActiveYunshiRequest(std::int32_t fateType);
    static void SendStarSignActiveLuckyRequest();
    // Its answer is OnStarSignCommentViewResponse. The name repeats "Star", so a search for the
    // answer's stem does not find it.
    static void SendStarStarSignCommentViewRequest();
    static void SendStarSignCommentYesterdayRequest();
    static void SendStarSignCommentRecentRequest(std::int32_t tab);
    // The text is taken by reference and stays the caller's.
    static void SendStarSignCommentRequest(const std::string& content, bool sendToWorld);
    static void SendStarSignUpvoteRequest(std::int32_t commentId);
    // The soul-star manager's two requests; their answers are its own.
    static void SendSoulStarTrainRequest(std::int32_t starSignId);
    static void SendSoulStarUpgradeRequest(std::int32_t starSignId);

    // The two Notify callbacks have no sender above, so they must cope with a message nobody here
    // asked for. The Response callbacks each pair with a request.
    void OnStarSignYunshiNotify(int id, const std::shared_ptr<pb::PBMsgS2CStarSignYunshiNotify>& message);
    void OnStarSignChangeResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignChangeResponse>& message);
    void OnStarSignZhanbuResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignZhanbuResponse>& message);
    void OnStarSignShengyunResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignShengyunResponse>& message);
    void OnStarSignActiveYunshiResponse(int id,
                                        const std::shared_ptr<pb::PBMsgS2CStarSignActiveYunshiResponse>& message);
    void OnLuckyStarSignNotify(int id, const std::shared_ptr<pb::PBMsgS2CLuckyStarSignNotify>& message);
    void OnStarSignActiveLuckyResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignActiveLuckyResponse>& message);
    void OnStarSignCommentViewResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignCommentViewResponse>& message);
    void OnStarSignCommentYesterdayResponse(
        int id, const std::shared_ptr<pb::PBMsgS2CStarSignCommentYesterdayResponse>& message);
    void OnStarSignCommentRecentResponse(int id,
                                         const std::shared_ptr<pb::PBMsgS2CStarSignCommentRecentResponse>& message);
    void OnStarSignCommentResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignCommentResponse>& message);
    void OnStarSignUpvoteResponse(int id, const std::shared_ptr<pb::PBMsgS2CStarSignUpvoteResponse>& message);
};

}  // namespace zt
