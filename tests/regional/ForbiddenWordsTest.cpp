#include "regional/ForbiddenWords.h"
#include "regional/TextResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace regional;

namespace {

// A content folder of its own holding only the word list.
struct ForbiddenWordsTest : ::testing::Test {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("forbidden-words-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path previousRoot = TextResources::ContentRoot();

    ForbiddenWordsTest() {
        std::filesystem::create_directories(root / "text");
        TextResources::SetContentRoot(root);
        ForbiddenWords::words.clear();
    }
    ~ForbiddenWordsTest() override {
        ForbiddenWords::words.clear();
        TextResources::SetContentRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    void WriteList(const std::string& text) { std::ofstream(root / "text" / "ForbiddenWords.txt", std::ios::binary) << text; }
};

} // namespace

TEST_F(ForbiddenWordsTest, EntriesAreSplitAtTheIdeographicCommaWithoutTheirSpacesAndCommentsForbidNothing) {
    WriteList("-- 注释、comment\r\n\n坏人、坏 蛋\nBad Word\n  \n");
    struct Case {
        std::string word;
        bool forbidden;
    };
    const Case cases[] = {
        {"坏人", true},
        {"坏蛋", true},
        {"小坏 蛋子", true},       // contains the entry once its own spaces go
        {"我是BADWORD", true},     // any letter case
        {"bad wordy", true},
        {"坏 人", true},
        {"注释", false},           // only in a comment
        {"comment", false},
        {"", false},
        {"好人", false},
        {"坏", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ForbiddenWords::isForbidden(c.word), c.forbidden) << c.word;
    EXPECT_EQ(ForbiddenWords::words, (std::set<std::string>{"坏人", "坏蛋", "BadWord"}));
    EXPECT_EQ(ForbiddenWords::CheckedName("坏人甲", "玩家"), "玩家");
    EXPECT_EQ(ForbiddenWords::CheckedName("小明", "玩家"), "小明");
}

TEST_F(ForbiddenWordsTest, TheListIsReadOnceAndAMissingListAllowsEveryName) {
    EXPECT_FALSE(ForbiddenWords::isForbidden("坏人"));
    WriteList("坏人\n");
    EXPECT_TRUE(ForbiddenWords::isForbidden("坏人"));
    WriteList("好人\n");
    EXPECT_FALSE(ForbiddenWords::isForbidden("好人")) << "the list is read only while the set is empty";
}

TEST_F(ForbiddenWordsTest, TheShippedListLoads) {
    TextResources::SetContentRoot(GAME_CONTENT_DIR);
    EXPECT_TRUE(ForbiddenWords::isForbidden("大 笨蛋"));
    EXPECT_TRUE(ForbiddenWords::isForbidden("Dumbass"));
    EXPECT_FALSE(ForbiddenWords::isForbidden("小明"));
    EXPECT_FALSE(ForbiddenWords::words.contains("--"));
}

TEST(TextResourcesTest, OnlyPlainNamesAreRead) {
    EXPECT_FALSE(TextResources::Load("../config/services").has_value());
    EXPECT_FALSE(TextResources::Load("").has_value());
}
