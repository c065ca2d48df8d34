/*
 * Checks which addresses WebLink accepts for opening, and how it escapes text placed in a query.
 */
#include "engine/io/web_link.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebLinkTest, OnlyWholeWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    // Refused are the empty string, schemes other than http and https, and web addresses holding a
    // space or a line break.
    for (const Case& c :
         {Case{"https://example.org/page", true}, Case{"http://example.org", true}, Case{"", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"https://example.org/a b", false}, Case{"https://example.org/\n--option", false}}) {
        EXPECT_EQ(WebLink::IsOpenable(c.address), c.openable) << c.address;
    }
    EXPECT_FALSE(WebLink::Open("")) << "an empty address opens nothing";
}

TEST(WebLinkTest, QueryValuesKeepOnlyUnreservedCharacters) {
    EXPECT_EQ(WebLink::EscapeQueryValue("com.maker.game-1_x~"), "com.maker.game-1_x~");
    // Escaping goes byte by byte: é is two bytes in UTF-8 and becomes %C3%A9.
    EXPECT_EQ(WebLink::EscapeQueryValue("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

}  // namespace
}  // namespace engine
