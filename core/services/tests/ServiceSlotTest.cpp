/*
 * Checks how a service slot chooses between its provider's object and the caller's fallback. The
 * slot keeps its provider in a static of the service type, so the test clears it before the first
 * check and again at the end.
 */
#include "core/services/ServiceSlot.h"

#include <gtest/gtest.h>

namespace zt::services {
namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual const char* Greet() const { return "default"; }
};

class ShellGreeter : public Greeter {
public:
    const char* Greet() const override { return "shell"; }
};

ShellGreeter shellGreeter;
bool shellReady = true;

// The provider is asked again on each Get, so flipping shellReady changes the answer without a new
// Install; installed() looks at the provider pointer alone.
Greeter* ProvideShell() { return shellReady ? &shellGreeter : nullptr; }

const char* Ask() {
    static Greeter fallback;
    return Slot<Greeter>::Get(fallback).Greet();
}

TEST(ServiceSlotTest, TheInstalledProviderAnswersAndTheDefaultStandsInOtherwise) {
    Slot<Greeter>::Install(nullptr);
    EXPECT_FALSE(Slot<Greeter>::installed());
    EXPECT_STREQ(Ask(), "default");

    Slot<Greeter>::Install(&ProvideShell);
    EXPECT_TRUE(Slot<Greeter>::installed());
    EXPECT_STREQ(Ask(), "shell");

    // A provider with nothing to give yet falls back rather than handing out null.
    shellReady = false;
    EXPECT_STREQ(Ask(), "default");
    shellReady = true;

    Slot<Greeter>::Install(nullptr);
    EXPECT_STREQ(Ask(), "default");
}

}  // namespace
}  // namespace zt::services
