/*
 * Checks a static registry of panel parts that is keyed by path: a later part under a path
 * replaces the earlier one, and Clear empties the registry.
 */
#include <gtest/gtest.h>

#include "ui/framework/PanelParts.h"

namespace zt {
namespace {

struct Composer {
    int attached = 0;
};

void AttachOne(Composer& c) { c.attached = 1; }
void AttachTwo(Composer& c) { c.attached = 2; }

TEST(PanelParts, ASecondPartUnderAPathReplacesTheFirstAndLeavesTheOthers) {
    // The registry is static, so parts entered elsewhere could still be in it.
    PanelParts<Composer>::Clear();
    EXPECT_EQ(PanelParts<Composer>::Find("Chat"), nullptr);

    PanelParts<Composer>::Register("Chat", {.attach = &AttachOne});
    PanelParts<Composer>::Register("Horn", {.attach = &AttachOne});
    // AttachTwo writes 2 where AttachOne writes 1, which tells below which part was kept.
    PanelParts<Composer>::Register("Chat", {.attach = &AttachTwo});

    Composer composer;
    const PanelPart<Composer>* chat = PanelParts<Composer>::Find("Chat");
    ASSERT_NE(chat, nullptr);
    chat->attach(composer);
    EXPECT_EQ(composer.attached, 2);
    EXPECT_EQ(chat->bindEvents, nullptr);
    const PanelPart<Composer>* horn = PanelParts<Composer>::Find("Horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->attach, &AttachOne);

    PanelParts<Composer>::Clear();
    EXPECT_EQ(PanelParts<Composer>::Find("Chat"), nullptr);
}

}  // namespace
}  // namespace zt
