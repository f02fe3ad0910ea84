/*
 * Routes decoded fashion messages from the network layer into FashionManager.
 * RegisterMessageHandler ties each message id to a static handler; from then on NetManager calls
 * the handlers with a shared pointer to the message. A handler drops a null message, puts the
 * answer's return code through Passed, and only then hands the message to the manager. The init
 * and broadcast messages skip the code check. Unlocking, dressing and colouring also show a
 * success text once the manager has taken the answer.
 */
#include "features/fashion/FashionMsgResponse.h"

#include "features/fashion/FashionManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/ids/possessions.pb.h"

namespace zt {

namespace {

FashionManager* Fashions() { return Singleton<FashionManager>::GetInstance(); }

// 0 passes; any other code shows its text.
bool Passed(int code) {
    // An installed handler sees every code, 0 included, and its verdict decides. With none
    // installed, only 0 passes and no text is shown.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// T is deduced from the handler's signature, so the registered message type and the type the
// handler takes cannot differ. The id is a plain int, though, so the compiler does not notice an
// id paired with the wrong handler.
template <class T>
void Bind(NetManager* net, int id, void (*handler)(int, const std::shared_ptr<T>&)) {
    net->Register<T>(id, MsgPBCallbackDelegate<T>(handler));
}

// Boxes the arguments into one array for the text of the code; with no arguments the array is
// empty.
template <class... Args>
void Show(int code, Args&&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::MakeBoxArray(std::forward<Args>(args)...));
}

}  // namespace

// The handlers are static and are passed as plain function pointers, so the bindings do not refer
// to this object.
void FashionMsgResponse::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    Bind(net, pb::ID_S2C_FASHION_INIT, &FashionInit);
    Bind(net, pb::ID_S2C_UNLOCK_COLOUR_SLN_RESPONSE, &UnlockColorSlnResponse);
    Bind(net, pb::ID_S2C_UNLOCK_FASHION_RESPONSE, &UnlockFashionResponse);
    Bind(net, pb::ID_S2C_UPGRADE_WARDROBE_RESPONSE, &UpgradeWardrobeResponse);
    Bind(net, pb::ID_S2C_DRESS_FASHION_RESPONSE, &DressFashionResponse);
    Bind(net, pb::ID_S2C_UNDRESS_FASHION_RESPONSE, &UnDressFashionResponse);
    Bind(net, pb::ID_S2C_SAVE_COLOUR_RESPONSE, &SaveColorResponse);
    Bind(net, pb::ID_S2C_ROLE_FASHION_BROADCAST, &RoleFashionBroadcast);
    Bind(net, pb::ID_S2C_COLOUR_FASHION_RESPONSE, &ColorFashionResponse);
    Bind(net, pb::ID_S2C_COLOR_FASHION_RANDOM_RESPONSE, &ColorFashionRandomResponse);
    Bind(net, pb::ID_S2C_COLOR_USE_SLN_RESPONSE, &ColorUseSlnResponse);
}

void FashionMsgResponse::FashionInit(int, const std::shared_ptr<pb::PBMsgS2CFashionInit>& message) {
    // This message is applied without a return code check; a null message changes nothing.
    if (message) Fashions()->FashionInit(*message);
}

void FashionMsgResponse::UnlockColorSlnResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2CUnlockColorSlnResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->UnlockColorSlnResponse(*message);
}

void FashionMsgResponse::UnlockFashionResponse(int, const std::shared_ptr<pb::PBMsgS2CUnlockFashionResponse>& message) {
    // The null test must come first, since the code is read from the message. A refused answer
    // leaves the manager untouched and shows no success text.
    if (!message || !Passed(message->ret_code())) return;
    // The manager is updated before the text is shown, so the text never precedes the change it
    // reports.
    Fashions()->UnlockFashionResponse(*message);
    Show(UnlockedCode, message->fashion_id());
}

void FashionMsgResponse::UpgradeWardrobeResponse(int,
                                                 const std::shared_ptr<pb::PBMsgS2CUpgradeWardrobeResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->UpgradeWardrobeResponse(*message);
}

void FashionMsgResponse::DressFashionResponse(int, const std::shared_ptr<pb::PBMsgS2CDressFashionResponse>& message) {
    if (!message || !Passed(message->ret_code())) return;
    Fashions()->DressFashionResponse(*message);
    Show(DressedCode, message->fashion_id());
}

void FashionMsgResponse::UnDressFashionResponse(int,
                                                const std::shared_ptr<pb::PBMsgS2CUnDressFashionResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->UnDressFashionResponse(*message);
}

void FashionMsgResponse::SaveColorResponse(int, const std::shared_ptr<pb::PBMsgS2CSaveColourResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->SaveColorResponse(*message);
}

void FashionMsgResponse::RoleFashionBroadcast(int, const std::shared_ptr<pb::PBMsgS2CRoleFashionBroadcast>& message) {
    // Called on the class rather than on the instance from Fashions(), and without a return code
    // check.
    if (message) FashionManager::RoleFashionBroadcast(*message);
}

void FashionMsgResponse::ColorFashionResponse(int, const std::shared_ptr<pb::PBMsgS2CColourFashionResponse>& message) {
    if (!message || !Passed(message->ret_code())) return;
    Fashions()->ColorFashionResponse(*message);
    // Unlike the unlock and dress texts, this one is shown without a fashion id.
    Show(ColouredCode);
}

void FashionMsgResponse::ColorFashionRandomResponse(
    int, const std::shared_ptr<pb::PBMsgS2CRandomFashionColorResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->ColorFashionRandomResponse(*message);
}

void FashionMsgResponse::ColorUseSlnResponse(int, const std::shared_ptr<pb::PBMsgS2CChangeColorSlnResponse>& message) {
    if (message && Passed(message->ret_code())) Fashions()->ColorUseSlnResponse(*message);
}

}  // namespace zt
