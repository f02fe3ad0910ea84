#pragma once

#include <string>
#include <vector>

#include "native/sdk/bridge/UxNativeBridge.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/sdk/payment/RvPayment.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ios/Base64.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/StoreKit.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/native/AccountFixture.h"
#include "testing/native/PaymentServiceFake.h"

namespace zt::testing {

// The game's receiver of native answers: every message in order.
class GameMessageRecorder : public engine::MonoBehaviour {
public:
    struct Message {
        std::string method;
        std::string text;
    };
    std::vector<Message> messages;

    void Awake() override {
        for (const char* method : {"onInitFinish", "onLoginFinish", "onLogoutFinish", "onLeavePlatform", "onPayFinish"})
            RegisterMessage(method, [this, method](const runtime::Box& arg) {
                messages.push_back({method, arg.As<std::string>()});
            });
    }
    int Count(const std::string& method) const {
        int count = 0;
        for (const auto& message : messages) count += message.method == method;
        return count;
    }

    static GameMessageRecorder* Make(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<GameMessageRecorder>();
    }
};

// The native bridge installed over the account and payment fakes, a store
// catalogue with one product ("gems.6" at "6") and a receipt file. The game
// side is the exported functions and a recorder named "Platform".
class PaymentFixture : public AccountFixture {
protected:
    static constexpr const char* Product = "gems.6";
    static constexpr const char* ReceiptBytes = "receipt\x01\xfe+/=";
    static constexpr const char* CpId = "7";

    void SetUp() override {
        AccountFixture::SetUp();
        UxNativeBridge::Install();
        iOS::StoreKitTestControl::SetCatalogue({{Product, "6"}});
        iOS::StoreKitTestControl::WriteReceipt(ReceiptBytes);
        pay.ExpectReceipt(iOS::Base64::Encode(ReceiptBytes));
        // Guests may pay unless a test says otherwise.
        fake.Always("getSDKConfig", {200, R"({"result":1,"info":[{"name":"randomUser.payment.enable","value":"true"}]})"});
        frames.Step();
        recorder = GameMessageRecorder::Make("Platform");
        frames.Step();
    }
    void TearDown() override {
        iOS::HttpClient::WaitIdle();
        iOS::NativeFacade::Install(nullptr);
    }

    BundleBuilder Bundle() override {
        auto builder = AccountFixture::Bundle();
        builder.Setting(NativeSettings::PaymentPublicKey, PaymentServiceFake::PublicKeySetting())
            .UxConfigLine(std::string("cpId=") + CpId)
            .UxConfigLine("payPermissionUrl=" + pay.PreOrderUrl())
            .UxConfigLine("notifyUrl=" + pay.NotifyUrl());
        for (const auto& line : uxLines) builder.UxConfigLine(line);
        return builder;
    }

    // Name, init and enter game, as the game does before it sells.
    void EnterGame(const std::string& user = "player01") {
        uxsdkSetMessageObjName("Platform");
        uxsdkInit(R"({"gameId":"12"})");
        Settle();
        uxsdkEnterGame((R"({"serverId":"3","userName":")" + user + R"(","roleName":"Hero","roleId":"9"})").c_str());
    }
    static void Pay(const char* customInfo = "order-1", const char* productId = Product, const char* amount = "6") {
        uxsdkPayWithAmount(amount, customInfo, "gems", productId, "");
    }
    // Runs the main queue and the requests until `done` holds.
    bool Until(const std::function<bool()>& done) {
        return iOS::MainQueue::PumpUntil(
            [&] {
                iOS::MainQueue::RunPending();
                return done();
            },
            10.0);
    }
    static RvPayment& Payment() { return RvPayment::defaultRvPayment(); }
    // Until the payment sheet holds the payment.
    bool UntilQueued() {
        return Until([] { return !iOS::StoreKitTestControl::pendingPayments().empty(); });
    }
    bool UntilIdle() {
        return Until([] { return Payment().paymentStatus() == RvPayment::Idle; });
    }
    // Steps one frame so that queued answers reach the recorder.
    void Deliver() { frames.Step(); }

    std::vector<std::string> uxLines;
    PaymentServiceFake pay;
    FrameStepper frames;
    GameMessageRecorder* recorder = nullptr;
};

}  // namespace zt::testing
