/*
 * Checks which texts count as web links, and that the offline opener accepts and remembers just
 * those.
 */
#include "platform/ILinkOpener.h"

#include <gtest/gtest.h>

TEST(LinkOpener, OnlyWholeWebAddressesAreLinks) {
    struct Case {
        const char* link;
        bool web;
    };
    // The scheme matches in either case, but something must follow it, and a space or control
    // character (tab, 0x7F) rejects the whole text.
    for (const Case c : {Case{"https://store.example.com/details?id=com.example", true}, Case{"http://example.com", true},
                         Case{"HTTPS://EXAMPLE.COM", true}, Case{"https://", false}, Case{"", false}, Case{"store://details?id=1", false},
                         Case{"file:///etc/passwd", false}, Case{" https://example.com", false}, Case{"https://example.com/a b", false},
                         Case{"https://example.com/\tx", false}, Case{"https://example.com/\x7f", false}, Case{"httpx://example.com", false}}) {
        EXPECT_EQ(platform::ILinkOpener::IsWebLink(c.link), c.web) << c.link;
    }
}

TEST(LinkOpener, TheOfflineOpenerKeepsTheWebAddressesItWasGiven) {
    platform::LocalLinkOpener opener;
    EXPECT_TRUE(opener.OpenLink("https://example.com/1"));
    // A refused link returns false and leaves no trace, so Opened below lists two addresses, in
    // call order.
    EXPECT_FALSE(opener.OpenLink("javascript:alert(1)"));
    EXPECT_TRUE(opener.OpenLink("http://example.com/2"));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.com/1", "http://example.com/2"}));
}
