/*
 * Checks level ids, the catalogue that turns them into scenes and following levels, the style
 * lookup for outcomes and the story chosen by a remote number. Catalogue() gives several provider
 * tests the same three short sequences, so expected values can be read off its literals. The
 * numbers in those lists are build indices, while a LevelID holds an index within its story, and
 * the assertions move between the two. Lookup by scene also needs an engine: build scenes are
 * added, one is loaded and the engine is stepped before the scene reaches the provider.
 */
#include "story/LevelProvider.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace story;

namespace {

// Levels take their index from the order of buildIndices. Without merge arguments the line
// continues at (ZubStory, 0), and m_firstLevelIndex stays as LevelSequence sets it unless the test
// changes it.
std::shared_ptr<LevelSequence> Sequence(Story story, std::vector<int> buildIndices, Story mergeStory = Story::ZubStory,
                                        int mergeIndex = 0) {
    auto s = std::make_shared<LevelSequence>();
    s->m_story = story;
    for (int b : buildIndices) s->m_levels.push_back(std::make_shared<LevelDescription>(b));
    s->m_mergeStory = mergeStory;
    s->m_mergeIndex = mergeIndex;
    return s;
}

// Sequence order matters here: GirlStory comes first, so it answers for unknown stories in the
// indexer and wins scene 11, which ZubStory lists as well.
LevelProvider Catalogue() {
    return LevelProvider(LevelProvider::Sequences{
        Sequence(Story::GirlStory, {10, 11, 12}),                                  // merge fields left at their defaults
        Sequence(Story::ZubStory, {1, 2, 3, 11}, Story::GirlStory, 1),              // scene 11 also listed by GirlStory
        Sequence(Story::ManiacEarlySpaceLate, {20, 21}, Story::ManiacEarlySpaceLate, 0),
    });
}

// Scenes S0 to S<last> in the engine's build list.
void AddBuildScenes(engine::Engine& engine, int last) {
    for (int i = 0; i <= last; ++i) engine.Scenes().AddToBuild(fmt::format("S{}", i), {});
}

} // namespace

TEST(LevelID, HashEqualityAndOrder) {
    // 397 ^ 3 is 398: the story's value times 397, combined with the index by exclusive or. Adding
    // the index instead would give 400.
    EXPECT_EQ(LevelID(Story::ZubStory, 3).HashCode(), 398);
    EXPECT_EQ(LevelID::None.HashCode(), 0);
    EXPECT_EQ(LevelID::None, LevelID(Story::None, 0));
    EXPECT_NE(LevelID(Story::ZubStory, 1), LevelID(Story::GirlStory, 1));
    // Only indices within one story are ordered. Ids of different stories compare as 0 although
    // they are not equal, so 0 from CompareTo does not mean the same level.
    EXPECT_EQ(LevelID(Story::ZubStory, 5).CompareTo(LevelID(Story::GirlStory, 1)), 0);
    EXPECT_LT(LevelID(Story::ZubStory, 1).CompareTo(LevelID(Story::ZubStory, 2)), 0);
    EXPECT_GT(LevelID(Story::ZubStory, 3).CompareTo(LevelID(Story::ZubStory, 2)), 0);
    // 32-bit wrap-around of the hash, as stored data and peers compute it.
    EXPECT_EQ(LevelID(static_cast<Story>(0x7fffffff), 0).HashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u));
}

TEST(LevelProvider, RangesBoundsAndNextLevels) {
    const auto c = Catalogue();
    EXPECT_EQ(c.LevelRange(Story::ZubStory), (LevelRange{0, 4}));
    struct Case {
        LevelID id;
        bool valid;
        bool last;
    };
    // The cases sit on both edges of indices 0 to 3. IsLast is false just past the end, so it
    // tests for the final index itself and not for anything at or beyond it.
    for (const Case& k : {Case{{Story::ZubStory, 0}, true, false}, Case{{Story::ZubStory, 3}, true, true},
                          Case{{Story::ZubStory, 4}, false, false}, Case{{Story::ZubStory, -1}, false, false}}) {
        EXPECT_EQ(c.IsValid(k.id), k.valid) << k.id.ToString();
        EXPECT_EQ(c.IsLast(k.id), k.last) << k.id.ToString();
    }
    EXPECT_FALSE(c.IsValid({Story::ManiacLateSpaceEarly, 0}));
    EXPECT_EQ(c.LevelAfter({Story::ZubStory, 1}), LevelID(Story::ZubStory, 2));
    EXPECT_EQ(c.LevelAfter({Story::ZubStory, 3}), LevelID(Story::GirlStory, 1));
    EXPECT_EQ(c.LevelAfter({Story::GirlStory, 2}), LevelID(Story::ZubStory, 0)); // default merge fields
    EXPECT_EQ(c.LevelAfter({Story::ManiacEarlySpaceLate, 1}), LevelID(Story::ManiacEarlySpaceLate, 0));
}

TEST(LevelProvider, MissingStoriesFailExceptWhereAFallbackIsDefined) {
    const auto c = Catalogue();
    EXPECT_THROW(c.LevelRange(Story::ManiacLateSpaceEarly), engine::KeyNotFoundError);
    EXPECT_THROW(c.LevelAfter({Story::ManiacLateSpaceEarly, 0}), engine::KeyNotFoundError);
    // IsLast throws for a story without a sequence, whereas IsValid answers false, so ask IsValid
    // first when a story may be absent.
    EXPECT_THROW(c.IsLast({Story::None, 0}), engine::KeyNotFoundError);
    // The indexer falls back to the first sequence (GirlStory here).
    EXPECT_EQ(c[LevelID(Story::None, 1)].BuildIndex(), 11);
    EXPECT_EQ(c[LevelID(Story::ZubStory, 1)].BuildIndex(), 2);
    // The fallback covers an unknown story only; an index outside a known one throws and is not
    // clamped.
    EXPECT_THROW(c[LevelID(Story::ZubStory, 4)], engine::IndexOutOfRangeError);
    EXPECT_THROW(c[LevelID(Story::ZubStory, -1)], engine::IndexOutOfRangeError);
}

TEST(LevelProvider, DuplicateStoriesAreRefused) {
    EXPECT_THROW(LevelProvider(LevelProvider::Sequences{Sequence(Story::ZubStory, {1}), Sequence(Story::ZubStory, {2})}),
                 engine::DuplicateKeyError);
}

TEST(LevelProvider, LevelBySceneTakesTheFirstMatchInSequenceOrder) {
    engine::Engine engine;
    AddBuildScenes(engine, 21);
    const auto c = Catalogue();
    // A load finishes during the engine step, so the scene is fetched after it. Each scene is used
    // before the next call loads another.
    auto sceneAt = [&](int index) {
        auto op = engine.Scenes().LoadSceneAsync(index);
        engine.Step(0.25);
        return op->GetScene();
    };
    EXPECT_EQ(c.LevelByScene(*sceneAt(11)), LevelID(Story::GirlStory, 1));
    EXPECT_EQ(c.LevelByScene(*sceneAt(3)), LevelID(Story::ZubStory, 2));
    EXPECT_EQ(c.LevelByScene(*sceneAt(0)), LevelID(Story::ZubStory, 0)); // listed nowhere
}

TEST(LevelProvider, ALineNumberedFromItsFirstLevelIndexFindsEachOfItsLevels) {
    auto line = Sequence(Story::GirlStory, {10, 11, 12}, Story::GirlStory, 2);
    line->m_firstLevelIndex = 2;
    const LevelProvider c(LevelProvider::Sequences{line});
    // The pair is first index and count: three levels from 2 give {2, 3} and valid indices 2 to 4.
    EXPECT_EQ(c.LevelRange(Story::GirlStory), (LevelRange{2, 3}));
    // Every level the range holds is one of the line's levels, first to last, and the walk goes round.
    std::vector<int> scenes;
    LevelID level(Story::GirlStory, 2);
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(c.IsValid(level));
        scenes.push_back(c[level].BuildIndex());
        level = c.LevelAfter(level);
    }
    EXPECT_EQ(scenes, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(level, LevelID(Story::GirlStory, 2));
    EXPECT_TRUE(c.IsLast({Story::GirlStory, 4}));
    // Index 1 would be a position in the list of scenes, but it lies before the line's first index
    // and is refused.
    EXPECT_THROW(c[LevelID(Story::GirlStory, 1)], engine::IndexOutOfRangeError);
    EXPECT_THROW(c[LevelID(Story::GirlStory, 5)], engine::IndexOutOfRangeError);

    engine::Engine engine;
    AddBuildScenes(engine, 12);
    auto op = engine.Scenes().LoadSceneAsync(11);
    engine.Step(0.25);
    // Scene 11 is at position 1, and adding the first index 2 gives level 3.
    EXPECT_EQ(c.LevelByScene(*op->GetScene()), LevelID(Story::GirlStory, 3));
}

#include "story/OutcomeConfig.h"

TEST(OutcomeConfig, FirstStyleOfTheTypeElseTheAllDefaultStyle) {
    OutcomeConfig config;
    const auto badge = engine::ui::MakeSprite("badge");
    config.m_outcomeStyles = {
        OutcomeConfig::Style(OutcomeType::Special, {1, 1, 0}, {1, 0.8f, 0}, nullptr, badge, true, true, {1, 1, 1}),
        OutcomeConfig::Style(OutcomeType::Special, {0, 0, 1}, {0, 0, 1}, nullptr, nullptr, false, false, {0, 0, 0}),
    };
    // Two Special styles are configured; the badge, the reward flag and the border colour all show
    // that the earlier one was taken.
    const auto special = config.GetStyle(OutcomeType::Special);
    EXPECT_TRUE(special.HasBadge());
    EXPECT_TRUE(special.IsRewarded());
    EXPECT_EQ(special.BorderColor(), engine::Color(1, 1, 0));
    const auto missing = config.GetStyle(OutcomeType::Bad);
    EXPECT_FALSE(missing.HasBadge());
    EXPECT_FALSE(missing.IsShiny());
    EXPECT_FALSE(missing.IsRewarded());
    EXPECT_EQ(missing.ProgressColor(), engine::Color::Clear());
}

TEST(Story, RemoteStorylineSelectsTheStoryOfAFreshGame) {
    using story::Story;
    const std::pair<int, Story> cases[] = {{0, Story::ManiacLateSpaceEarly}, {1, Story::ManiacEarlySpaceLate},
                                           {2, Story::ManiacEarlySpaceEarly}, {3, Story::None},
                                           {7, Story::None},                  {-1, Story::None}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(story::StorylineFromRemote(value), expected) << value;
    }
}
