#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "native/account/core/RvSDK.h"
#include "native/account/core/RvUserManager.h"
#include "native/account/requests/RvEncrypt.h"
#include "native/account/requests/RvRequestCenter.h"
#include "native/account/screens/RvAccountScreens.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/views/RvTipsManager.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"
#include "testing/FrameStepper.h"
#include "testing/native/AccountFixture.h"
#include "testing/native/RecordingRvSDKDelegate.h"

namespace zt::testing {

// The SDK started against the account fake on a key window, with helpers to
// sign in, load a screen into the container and read the tips.
class ScreenTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // Texts a test needs beyond the package's table (a format, say).
        std::ofstream tips(iOS::FileManager::applicationDirectory() / "RvSDKResource.bundle" / "Base.lproj" /
                               "RvTipsString.strings",
                           std::ios::app);
        for (const auto& [key, text] : ExtraTips()) tips << "\"" << key << "\" = \"" << text << "\";\n";
        tips.close();
        iOS::UserDefaults::standard().setString("openAlert", "close");
        window = iOS::UIView::Make<iOS::UIWindow>(iOS::UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<iOS::UIViewController>());
        window->makeKeyAndVisible();
        RvSDK::defaultSDK().RvSDKInitWithGameId_withDelegate("G", game.delegate());
        Settle();
    }
    virtual std::map<std::string, std::string> ExtraTips() const { return {}; }
    static RvViewsManager& Views() { return RvViewsManager::defaultManager(); }
    static const UserLoginInfoEntity& User() { return RvUserManager::defaultManager().currentUser(); }
    static std::string Tip(const std::string& key) { return RvRequestCenter::TipForKey(key).value_or(""); }
    static const std::vector<RvTipsManager::Hud>& Huds() { return RvTipsManager::defaultManager().shown(); }
    // The message of the newest tip, empty without one.
    static std::string LastTip() {
        return Huds().empty() ? std::string() : Huds().back().message.value_or("");
    }
    // Messages of the failure tips shown from `from` on.
    static std::vector<std::string> FailureTips(std::size_t from = 0) {
        std::vector<std::string> result;
        for (std::size_t i = from; i < Huds().size(); ++i)
            if (Huds()[i].kind == RvTipsManager::Kind::Failure) result.push_back(Huds()[i].message.value_or(""));
        return result;
    }

    // Pumps with the clock held (a countdown or a tip keeps its time) until `done`.
    static bool Wait(const std::function<bool()>& done) { return Until(done); }
    // Pumps and steps the clock by 50 ms per pass until `done` (tips run out, logins finish).
    bool WaitStepping(const std::function<bool()>& done) {
        return Until([&] {
            frames.Run(0.05f);
            return done();
        });
    }
    // A request to `route` has been answered and its callbacks have run.
    bool Answered(const std::string& route, std::size_t count = 1) {
        bool ok = Wait([&] { return fake.Calls(route).size() >= count; });
        Settle();
        return ok;
    }

    // Signs `account` in through the login request, the SDK's own way.
    bool SignIn(const std::string& account, const std::string& password, bool formal = true, const std::string& phone = "") {
        if (!fake.FindAccount(account)) fake.AddAccount(account, password, formal, phone);
        int before = game.Count("RvloginSuccessWithResult");
        Views().beginToLoginWithAccount_andPassword_withFastLogin_withSwitchAccount(account, password, !formal, false);
        bool heard = WaitStepping([&] { return game.Count("RvloginSuccessWithResult") > before; });
        // The login's own certification check comes from the background queue: it is in before the test counts.
        Settle();
        return heard;
    }

    // The password of the saved row of `account` as the store decrypts it; nothing without a row.
    static std::optional<std::string> SavedPassword(const std::string& account) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return std::nullopt;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "select password from tb_tessar_rvsdk_users where account = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, account.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> stored;
        if (sqlite3_step(statement) == SQLITE_ROW)
            stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return stored ? RvEncrypt::DESDecryptWithContent(stored) : std::nullopt;
    }
    static void Save(const std::string& account, const std::string& password) {
        UserLoginInfoEntity entity;
        entity.account = account;
        entity.password = password;
        entity.isFormalUser = true;
        entity.loginTime = "20260101000000000";
        RvUserManager::defaultManager().updateEntity(entity);
    }

    // Lets the user centre object go, so the next opening builds the layout
    // of whoever is signed in then (the views manager reuses a live one).
    void ForgetUserCentre() {
        if (auto old = Views().userCenter()) {
            Views().closeViews();
            old->removeFromSuperview();
        }
    }
    // The SDK's user-centre entry (it may wait for an alert to leave); null when it did not open.
    std::shared_ptr<RvUserCenterView> OpenUserCentre() {
        RvSDK::defaultSDK().RvSDKUserCenterWithParams("");
        WaitStepping([&] { return Views().userCenter() && Shown() == Views().userCenter(); });
        return Shown() == Views().userCenter() ? Views().userCenter() : nullptr;
    }

    // Loads `layout` and shows it in a container, as the views manager does.
    template <class Screen>
    std::shared_ptr<Screen> Load(const char* layout) {
        RvAccountScreens::RegisterLayouts();
        Views().openAccountContainer();
        auto top = iOS::NibLoader::loadNibNamed(layout, nullptr);
        auto screen = top.empty() ? nullptr : std::dynamic_pointer_cast<Screen>(top.front());
        if (screen) Views().rootViewController()->addView(screen);
        return screen;
    }
    // The screen the container shows, null when the container is off screen.
    std::shared_ptr<iOS::UIView> Shown() const {
        auto container = Views().rootViewController();
        return container && container->superview() ? container->topView() : nullptr;
    }
    static void Tap(const std::weak_ptr<iOS::UIButton>& button) {
        auto held = button.lock();
        ASSERT_TRUE(held);
        held->sendActionsForControlEvents(iOS::UIControlEventTouchUpInside);
    }
    static void Type(const std::weak_ptr<iOS::UITextField>& field, const std::string& text) {
        auto held = field.lock();
        ASSERT_TRUE(held);
        held->text.clear();
        held->typeText(text);
    }
    // Presses button `index` of the newest alert.
    static bool PressAlert(int index) {
        auto alert = iOS::UIAlertView::topAlert();
        return alert && alert->press(index);
    }

    std::shared_ptr<iOS::UIWindow> window;
    RecordingRvSDKDelegate game;
    FrameStepper frames;
};

}  // namespace zt::testing
