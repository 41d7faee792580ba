#include "app/Game.h"
#include "app/LevelManagerInstaller.h"

#include "engine/core/Errors.h"
#include "engine/di/SceneContext.h"
#include "engine/store/MemorySettingsStore.h"
#include "progress/ILevelListener.h"
#include "progress/IStoreUserProgress.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "platform/RecordingRegionalSdk.h"
#include "story/LevelLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

// The folder exists on return, and the caller removes it. The random suffix lets several tests use
// the same tag.
std::filesystem::path TempDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Each call makes new recorders and a new settings store, so no test sees the calls or progress of
// another.
app::GameOptions Options(const std::filesystem::path& data) {
    app::GameOptions o;
    o.contentRoot = GAME_CONTENT_DIR;
    o.dataDirectory = data;
    o.settings = std::make_shared<engine::MemorySettingsStore>();
    o.advertising = std::make_shared<platform::RecordingAdvertisingPackage>();
    o.regional = std::make_shared<platform::RecordingRegionalSdk>();
    o.haptics = std::make_shared<platform::RecordingHaptics>();
    return o;
}

// The game is constructed directly in the caller's variable, so it needs to be neither copied nor
// moved.
app::Game MakeGame(const std::filesystem::path& data) { return app::Game(Options(data)); }

} // namespace

TEST(Game, BootsTheMainSceneWithItsCompositionRoot) {
    const auto data = TempDir("game");
    auto game = MakeGame(data);
    game.Boot();
    // The main scene and the container are expected right after Boot, before a single frame is
    // stepped.
    ASSERT_NE(game.MainScene(), nullptr);
    auto container = game.GetContainer();
    ASSERT_TRUE(container);
    // The catalogue is one object however it is asked for; the loader serves both its interfaces.
    auto provider = container->Resolve<story::LevelProvider>();
    // The cast to the interface comes before the comparison because a base part may sit at another
    // address than the whole object. Equal pointers then prove one shared instance rather than two
    // bindings that each build their own.
    EXPECT_EQ(container->Resolve<story::ILibrary>().get(), static_cast<story::ILibrary*>(provider.get()));
    auto loader = container->Resolve<story::LevelLoader>();
    EXPECT_EQ(container->Resolve<story::ILevelLoader>().get(), static_cast<story::ILevelLoader*>(loader.get()));
    EXPECT_EQ(container->Resolve<story::ILevelOwner>().get(), static_cast<story::ILevelOwner*>(loader.get()));
    // Expects the first sequence of the catalogue to be the ZubStory line; reordering the content
    // would break this check.
    EXPECT_EQ(provider->LevelRange(story::Story::ZubStory).Length, static_cast<int>(game.Content().sequences.front()->Levels().size()));

    bool loaded = false;
    loader->LoadLevel({story::Story::ManiacEarlySpaceEarly, 3}, [&] { loaded = true; });
    // Loading finishes in a later frame, so frames are stepped until the callback has set the
    // flag. The second argument bounds the wait, and a load that never ends fails here instead of
    // hanging.
    EXPECT_TRUE(game.StepUntil([&] { return loaded; }, 10));
    // The content names the scene of a level, so the numbers need not agree: index 3 of this line
    // opens the scene ending in 2.
    EXPECT_NE(game.GetEngine().Scenes().GetSceneByName("Maniac_Space_2"), nullptr);
    std::filesystem::remove_all(data);
}

TEST(Game, BindingsComeInTheirFixedOrder) {
    const auto data = TempDir("game");
    auto game = MakeGame(data);
    game.Boot();
    std::vector<std::string> names;
    for (auto& b : game.GetContainer()->Bindings()) names.push_back(b->concreteName);
    // The installer's services come after what the scene binds itself, in their fixed order.
    const std::vector<std::string> installed = {"std::vector<std::shared_ptr<story::LevelSequence>, std::allocator<std::shared_ptr<story::LevelSequence> > >",
                                                "coloring::Book", "rewards::DailyGiftsConfig", "painting::Painter", "monetisation::IAdsSupplier", "monetisation::TorvaneAnalytics",
                                                "app::UpgradeScript", "story::LevelProvider", "story::LevelLoader", "app::LevelState",
                                                "app::UserSettings", "rewards::TimerManager", "rewards::DailyGiftsManager",
                                                "rewards::DailyGiftsStarter"};
    // Guards the subtraction below: with fewer names than expected, the iterator would land before
    // the start of the vector.
    ASSERT_GE(names.size(), installed.size());
    // Compares just the tail, so the scene may bind more or fewer things of its own without
    // touching this test.
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(installed.size()), names.end()), installed);
    EXPECT_EQ(names.front(), "engine::ISettingsStore");
    std::filesystem::remove_all(data);
}

TEST(Game, AnalyticsListenFromTheStartAndProgressIsTrackedInTheMainScene) {
    const auto data = TempDir("game");
    auto options = Options(data);
    // Options created the package with exactly this type, so the static cast holds. Keeping the
    // pointer lets the test read what the game recorded on the shared object.
    auto package = std::static_pointer_cast<platform::RecordingAdvertisingPackage>(options.advertising);
    app::Game game(options);
    game.Boot();
    auto container = game.GetContainer();
    auto loader = container->Resolve<story::ILevelLoader>();
    auto listener = container->Resolve<app::ILevelListener>();
    loader->LoadLevel({story::Story::ZubStory, 1});
    // The listener is called by hand in place of playing the level, right after the load request
    // and without stepping a frame.
    listener->OnLevelStarted();
    listener->OnLevelFinished(story::Result::MakeCompleted());
    std::vector<std::string> levels;
    for (const auto& call : package->CallTexts()) {
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test. It drops the other recorded calls, such as those made while booting.
        if (call.rfind("Level", 0) == 0) levels.push_back(call);
    }
    // Analytics gets the level number one higher than the index: index 1 is reported as 2.
    EXPECT_EQ(levels, (std::vector<std::string>{"LevelStarted(2)", "LevelCompleted(2, 0)"}));
    auto progress = container->ResolveRef<app::IStoreUserProgress>();
    // Finishing index 1 unlocks index 2.
    EXPECT_EQ(progress->GetLastUnlocked(story::Story::ZubStory).Index(), 2);
    EXPECT_EQ(progress->GetLastPlayedStory(), story::Story::ZubStory);
    std::filesystem::remove_all(data);
}

namespace {

// Writes a small content folder, with one file replaced by a broken variant.
struct ContentCase {
    // Also becomes the suffix of the test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Relative to the content root. The path doubles as the text looked for in the error's file
    // name.
    const char* file;
    const char* text;
    // Compared in full: a JSON pointer to the faulty value, or line and column when the text does
    // not parse.
    const char* expectedPlace;
    // Any part of the message will do, so the wording around it may change.
    const char* expectedProblem;
};

// Replaces a file that is already there. The stream is a temporary that closes at the end of its
// statement, so the text is on disk before anyone reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Test names and failure messages show the case by its name.
void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }

class BadContent : public ::testing::TestWithParam<ContentCase> {};

} // namespace

TEST_P(BadContent, IsReportedWithFilePlaceAndProblem) {
    const auto& c = GetParam();
    const auto root = TempDir("content");
    // A small consistent set: the catalogue names zub.json, whose one level uses scene L1, which
    // the build list contains. The error should therefore come from the file replaced below.
    WriteFile(root / "build.json", R"({"scenes": [{"name": "Main"}, {"name": "L1", "file": "levels/L1.json"}]})");
    WriteFile(root / "levels/L1.json", R"({"objects": []})");
    WriteFile(root / "story/catalogue.json", R"({"sequences": ["zub.json"]})");
    WriteFile(root / "story/zub.json", R"({"story": "ZubStory", "levels": [{"scene": "L1"}]})");
    // Has to be the last write, since it overwrites one of the files above.
    WriteFile(root / c.file, c.text);
    try {
        app::GameContent::Load(root);
        // Reports without leaving the test, so the folder is still removed below.
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        // The error may carry a longer path, so the relative name just has to occur in it.
        EXPECT_NE(e.file.find(c.file), std::string::npos) << e.what();
        EXPECT_EQ(e.place, c.expectedPlace) << e.what();
        EXPECT_NE(e.problem.find(c.expectedProblem), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(root);
}

// Places and ranges follow from the texts. In the syntax case, the third line has two spaces, the
// quoted word in columns 3 to 10, a colon, a space, the bracket in 13 and the stray brace in 14. A
// line with one level starting at 0 spans 0 to 0, so merging into 5 fails. Starting at 1, it spans
// 1 to 1 and the default merge target 0 lies outside; with no merge member to point at, the place
// is the root. A start of 2147483647, the largest 32-bit int, leaves no number for what follows.
INSTANTIATE_TEST_SUITE_P(
    Content, BadContent,
    ::testing::Values(
        ContentCase{"Syntax", "story/zub.json", "{\n  \"story\": \"ZubStory\",\n  \"levels\": [}\n", "line 3, column 14", "syntax error"},
        ContentCase{"UnknownStory", "story/zub.json", R"({"story": "Zubb", "levels": []})", "/story", "unknown story \"Zubb\""},
        ContentCase{"SceneNotBuilt", "story/zub.json", R"({"story": "ZubStory", "levels": [{"scene": "L2"}]})", "/levels/0/scene",
                    "not in the build list"},
        ContentCase{"WrongType", "story/zub.json", R"({"story": "ZubStory", "levels": [], "firstLevelIndex": "0"})", "/firstLevelIndex",
                    "expected an integer"},
        ContentCase{"Misspelt", "story/zub.json", R"({"story": "ZubStory", "levels": [], "mergeStroy": "GirlStory"})", "/mergeStroy",
                    "unknown member"},
        ContentCase{"DuplicateStory", "story/catalogue.json", R"({"sequences": ["zub.json", "zub.json"]})", "/sequences/1",
                    "a second sequence"},
        ContentCase{"EscapingPath", "build.json", R"({"scenes": [{"name": "Main"}, {"name": "L1", "file": "../x.json"}]})", "/scenes/1/file",
                    "inside the content folder"},
        ContentCase{"MissingFile", "story/catalogue.json", R"({"sequences": ["girl.json"]})", "/sequences/0", "does not exist"},
        // Content the game would load and then fail on: at the win of the last level, or when a line starts.
        ContentCase{"MergePastTheLevels", "story/zub.json", R"({"story": "ZubStory", "levels": [{"scene": "L1"}], "merge": {"story": "ZubStory", "index": 5}})",
                    "/merge/index", "is not a level of ZubStory (0 to 0)"},
        ContentCase{"MergeIntoTheFallbackLine", "story/zub.json", R"({"story": "ZubStory", "levels": [{"scene": "L1"}], "merge": {"story": "GirlStory", "index": 3}})",
                    "/merge/index", "GirlStory 3, is not a level of ZubStory"},
        ContentCase{"DefaultMergeOutsideTheLine", "story/zub.json", R"({"story": "ZubStory", "firstLevelIndex": 1, "levels": [{"scene": "L1"}]})", "/",
                    "ZubStory 0, is not a level of ZubStory (1 to 1)"},
        ContentCase{"NegativeFirstLevel", "story/zub.json", R"({"story": "ZubStory", "firstLevelIndex": -1, "levels": [{"scene": "L1"}]})", "/firstLevelIndex",
                    "level number from 0"},
        ContentCase{"FirstLevelPastTheNumbers", "story/zub.json", R"({"story": "ZubStory", "firstLevelIndex": 2147483647, "levels": [{"scene": "L1"}]})",
                    "/firstLevelIndex", "leaves room"},
        ContentCase{"NoLevels", "story/zub.json", R"({"story": "ZubStory", "levels": []})", "/levels", "at least one level"},
        ContentCase{"NoStoryLines", "story/catalogue.json", R"({"sequences": []})", "/sequences", "at least one story line"}),
    [](const auto& info) { return std::string(info.param.name); });
