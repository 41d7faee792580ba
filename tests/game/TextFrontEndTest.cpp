#include "GameFixture.h"

#include "frontend/TextFrontEnd.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace game_test;

namespace {

int NumberOf(const frontend::TextFrontEnd& frontEnd, const std::string& caption) {
    const auto& buttons = frontEnd.Screen().buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].caption == caption) return static_cast<int>(i) + 1;
    }
    return 0;
}

} // namespace

TEST(TextFrontEnd, ConfirmingQuitEndsTheGameWithoutWaitingForAnotherAnswer) {
    GameFixture f;
    f.sdk = nullptr; // the offline publisher's SDK, which really quits
    f.Boot();
    std::ostringstream out;
    frontend::TextFrontEnd frontEnd(*f.game, out);
    frontEnd.Settle();
    ASSERT_TRUE(frontEnd.Apply("back"));
    frontEnd.Settle();
    const int quit = NumberOf(frontEnd, "Quit");
    ASSERT_GT(quit, 0) << "no Quit button after the back key";

    std::istringstream in(std::to_string(quit) + "\nan answer never read\n");
    EXPECT_EQ(frontEnd.Play(in, std::nullopt), 0);
    EXPECT_TRUE(frontEnd.Quit());
    std::string left;
    std::getline(in, left);
    EXPECT_EQ(left, "an answer never read");
}
