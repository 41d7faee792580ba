/*
 * Checks the name filter and the text resources it reads its word list from. Most tests write a
 * list into a temporary content folder and then ask the filter about names; the last two use the
 * game's shipped content. The list is loaded at the first question and not when the filter is
 * built, so a test can write it after the fixture is ready.
 */
#include "regional/ForbiddenWords.h"
#include "regional/TextResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace regional;

namespace {

// A content folder of its own holding only the word list.
struct ForbiddenWordsTest : ::testing::Test {
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    // Declared before filter, which is built from it.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("forbidden-words-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ForbiddenWords filter{std::make_shared<TextResources>(root)};

    ForbiddenWordsTest() { std::filesystem::create_directories(root / "text"); }
    ~ForbiddenWordsTest() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // filter reads it. Opening it replaces an earlier list, and binary mode keeps the line ends as
    // given.
    void WriteList(const std::string& text) { std::ofstream(root / "text" / "ForbiddenWords.txt", std::ios::binary) << text; }
};

} // namespace

TEST_F(ForbiddenWordsTest, EntriesAreSplitAtTheIdeographicCommaWithoutTheirSpacesAndCommentsForbidNothing) {
    // Mixes both kinds of line end, an empty line, a line of spaces, and a comment that holds a
    // separator of its own.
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
    for (const auto& c : cases) EXPECT_EQ(filter.isForbidden(c.word), c.forbidden) << c.word;
    // Entries lose their spaces but keep their letter case, so case is evened out when a name is
    // compared: "bad wordy" becomes "badwordy", which contains "badword".
    EXPECT_EQ(filter.words, (std::set<std::string>{"坏人", "坏蛋", "BadWord"}));
    EXPECT_EQ(filter.CheckedName("坏人甲", "玩家"), "玩家");
    EXPECT_EQ(filter.CheckedName("小明", "玩家"), "小明");
}

TEST_F(ForbiddenWordsTest, TheListIsReadOnceAndAMissingListAllowsEveryName) {
    // No file exists yet, so the set stays empty, and the next question tries to load again.
    EXPECT_FALSE(filter.isForbidden("坏人"));
    WriteList("坏人\n");
    EXPECT_TRUE(filter.isForbidden("坏人"));
    WriteList("好人\n");
    EXPECT_FALSE(filter.isForbidden("好人")) << "the list is read only while the set is empty";
}

TEST_F(ForbiddenWordsTest, TheShippedListLoads) {
    filter = ForbiddenWords(std::make_shared<TextResources>(GAME_CONTENT_DIR));
    EXPECT_TRUE(filter.isForbidden("大 笨蛋"));
    EXPECT_TRUE(filter.isForbidden("Dumbass"));
    EXPECT_FALSE(filter.isForbidden("小明"));
    EXPECT_FALSE(filter.words.contains("--"));
}

TEST(TextResourcesTest, OnlyPlainNamesAreRead) {
    const TextResources resources(GAME_CONTENT_DIR);
    EXPECT_FALSE(resources.Load("../config/services").has_value());
    EXPECT_FALSE(resources.Load("").has_value());
    // Shows that the folder is right, so the two empty results above come from the names and not
    // from a missing folder.
    EXPECT_TRUE(resources.Load("ForbiddenWords").has_value());
}
