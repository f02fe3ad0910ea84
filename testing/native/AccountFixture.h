#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ios/GlobalQueue.h"
#include "platform/ios/HttpClient.h"
#include "platform/ios/MainQueue.h"
#include "testing/TempDataRoot.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/BundleBuilder.h"

namespace zt::testing {

// A data root with the native application package pointing at a fresh
// account service fake.
class AccountFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Bundle().Write();
        iOS::MainQueue::Attach();
    }
    void TearDown() override { iOS::HttpClient::WaitIdle(); }

    // Tests that need another package override this.
    virtual BundleBuilder Bundle() {
        BundleBuilder builder;
        builder.AccountService(fake.BaseUrl());
        return builder;
    }

    // Pumps the main queue until `done` holds (10 s of real time at most).
    static bool Until(const std::function<bool()>& done) { return iOS::MainQueue::PumpUntil(done, 10.0); }
    // Pumps until every started request has completed on the main thread
    // (requests started from the background queue included).
    static void Settle() {
        iOS::GlobalQueue::WaitIdle();
        iOS::HttpClient::WaitIdle();
        iOS::MainQueue::RunPending();
    }
    static std::string TipText(const std::string& key) { return BundleBuilder::TipText(key); }

    TempDataRoot dataRoot;
    AccountServiceFake fake;
};

}  // namespace zt::testing
