/*
 * Runs the preview builder over a small book and checks what each page button ends up showing, in
 * which order, and what happens when a page cannot be read. Buttons go into the builder's queue,
 * and its routine advances only while the test steps the engine. Saved progress decides between
 * outlines, cached snapshot and artwork. The loader's reader logs each key it is asked for, so the
 * tests can also count how often a page was really read.
 */
#include "album/LevelButton.h"
#include "album/PreviewBuilder.h"
#include "album/PreviewCache.h"

#include "coloring/Book.h"
#include "coloring/Memory.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/gfx/Image.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/coloring/TestPage.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using app::PageID;

// The album's part in the builder: the component whose frames run its routine.
class RoutineOwner : public engine::Component {};

// A book of five small pages (the third cannot be read), the page buttons of an
// album, and the preview cache in a folder of its own.
struct BuilderFixture : ::testing::Test {
    // The saved progress strings hold one digit for each region, so "100" and "111" in the tests
    // have to match this number.
    static constexpr int REGIONS = 3;
    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<engine::AssetLoader> loader = std::make_shared<engine::AssetLoader>(engine);
    std::shared_ptr<coloring::Book> book;
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<coloring::Memory> memory;
    // The random suffix gives each fixture its own folder, so tests running side by side do not
    // share snapshots.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("preview-builder-" + std::to_string(std::random_device{}()));
    std::shared_ptr<album::PreviewCache> cache = std::make_shared<album::PreviewCache>(std::make_shared<engine::DataDirectory>(root));
    std::map<std::string, std::shared_ptr<painting::PageData>> pages;
    std::vector<std::string> reads;
    RoutineOwner* owner = nullptr;
    std::vector<album::LevelButton*> buttons;
    std::unique_ptr<album::PreviewBuilder> builder;

    BuilderFixture() {
        loader->AddReader<painting::PageData>([this](const std::string& key) -> std::shared_ptr<painting::PageData> {
            // Logged before the failure below, so unsuccessful reads are counted as well.
            reads.push_back(key);
            if (key == "broken") throw engine::ContentError("pages/broken/page.json", "/width", "expected a whole number");
            // The page is kept by key so that a test can compare a button's texture with the very
            // object the reader handed out.
            return pages[key] = coloring_test::TestPage::Make({{0, 1}, {2}}, REGIONS, 1);
        });
        book = std::make_shared<coloring::Book>(std::vector<coloring::PageMetadata>{{"clean", REGIONS, 0, false},
                                                                                  {"half", REGIONS, 0, false},
                                                                                  {"broken", REGIONS, 0, false},
                                                                                  {"done", REGIONS, 0, false},
                                                                                  {"more", REGIONS, 0, false}},
                                                loader);
        memory = std::make_shared<coloring::Memory>(book, store);
        engine.SetInjector(container);
        engine.Start();
        auto& canvas = engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        owner = &canvas.AddComponent<RoutineOwner>();
        for (int i = 0; i < book->PageCount(); ++i) {
            auto& node = canvas.CreateChild("Page" + std::to_string(i + 1));
            // Inactive until its images and PageID are set, so the button does not wake half
            // connected.
            node.SetActive(false);
            node.AddComponent<engine::ui::RectTransform>().SetSizeDelta({160, 160});
            auto& image = node.AddComponent<engine::ui::RawImage>();
            auto& lines = node.CreateChild("Lines");
            lines.AddComponent<engine::ui::RectTransform>().SetSizeDelta({160, 160});
            auto& button = node.AddComponent<album::LevelButton>();
            button.m_image = &image;
            button.m_lines = &lines.AddComponent<engine::ui::RawImage>();
            button.PageID = PageID(i);
            node.SetActive(true);
            buttons.push_back(&button);
        }
        // The routine runs on the owner's frames, so the owner must already sit in the running
        // engine.
        builder = std::make_unique<album::PreviewBuilder>(book, memory, *owner, cache);
        // A frame of zero length gets the new components through their first update without moving
        // the clock.
        engine.Step(0);
    }
    ~BuilderFixture() override {
        // The builder goes first, so its routine cannot hand out pages while they are being
        // returned. Each button that still holds page data then gives it back to the book, and the
        // folder is deleted last. All this happens in the body, while the engine and its buttons
        // still exist.
        builder.reset();
        for (auto* button : buttons) {
            if (button->PageData) book->Return(button->PageID);
        }
        std::filesystem::remove_all(root);
    }

    void RunUntilIdle() {
        // The limit of 64 frames stops a builder that never finishes from hanging the test;
        // callers check IsRunning afterwards to tell the two endings apart.
        for (int i = 0; i < 64 && builder->IsRunning(); ++i) engine.Step(1.0 / 64);
    }
    // One flat colour, so a single pixel is enough to recognise the picture.
    static std::shared_ptr<engine::gfx::Image> Filled(engine::Color color) {
        auto image = std::make_shared<engine::gfx::Image>(256, 512);
        image->Fill(color);
        return image;
    }
    // Null when the button has no picture. The pointer is not owning and holds only as long as the
    // button keeps that texture.
    const engine::gfx::Image* Shown(int index) const { return buttons[static_cast<std::size_t>(index)]->m_image.Get()->Texture().As<engine::gfx::Image>().get(); }
    bool ShowsLines(int index) const {
        const auto* lines = buttons[static_cast<std::size_t>(index)]->m_lines.Get();
        // Both conditions count: an enabled image without a texture shows no outlines, nor does a
        // disabled one that has a texture.
        return lines->Enabled() && !lines->Texture().Empty();
    }
};

} // namespace

// What level select's clear-data leaves: every page clean, the snapshots of the
// cache still on disk. A clean page shows its outlines only, never its old snapshot;
// a page in progress shows its snapshot; a finished one its artwork.
TEST_F(BuilderFixture, ACleanPageShowsItsOutlinesWhateverTheCacheHolds) {
    const engine::Color snapshot{0.9f, 0.1f, 0.1f, 1};
    // All three pages get the same red snapshot, so a page that wrongly takes it from the cache is
    // noticed.
    for (const int page : {0, 1, 3}) cache->SetCachedPreview(PageID(page), album::PreviewData(Filled(snapshot), nullptr));
    // Built from the region count alone, this progress has nothing painted; the next has one
    // region of three done and the last has all three.
    memory->Save(PageID(0), coloring::PageProgress(REGIONS));
    memory->Save(PageID(1), coloring::PageProgress("100"));
    memory->Save(PageID(3), coloring::PageProgress("111"));

    builder->Enqueue({buttons[0], buttons[1], buttons[3]});
    RunUntilIdle();
    ASSERT_FALSE(builder->IsRunning());

    EXPECT_EQ(Shown(0), nullptr) << "no colour over a clean page";
    EXPECT_TRUE(ShowsLines(0));

    ASSERT_NE(Shown(1), nullptr);
    const auto shown = Shown(1)->GetPixel(10, 10);
    // The tolerance leaves room for rounding when the colour is stored and read back.
    EXPECT_NEAR(shown.r, snapshot.r, 0.01f);
    EXPECT_NEAR(shown.g, snapshot.g, 0.01f);
    EXPECT_FALSE(ShowsLines(1)) << "the snapshot holds its lines";

    // Compares addresses: the finished page shows the loaded artwork itself, neither a copy nor
    // the red snapshot.
    EXPECT_EQ(Shown(3), pages["done"]->MainTexture().get());
    EXPECT_TRUE(ShowsLines(3));
}

TEST_F(BuilderFixture, APrioritisedButtonIsPaintedNext) {
    std::vector<int> painted;
    // The index is captured by value because the callbacks run after this loop has ended.
    for (int i : {0, 1, 3, 4}) buttons[static_cast<std::size_t>(i)]->OnPreviewLoaded([&painted, i] { painted.push_back(i); });
    builder->Enqueue({buttons[0], buttons[1], buttons[3]});
    engine.Step(1.0 / 64);
    // The first page is done and the second on its way.
    ASSERT_EQ(painted, (std::vector<int>{0}));
    ASSERT_TRUE(builder->IsRunning());
    // Button 4 is queued behind 3 and then also put at the front. Page 1 is already under way and
    // is not overtaken, which gives 0, 1, 4, 3.
    builder->Enqueue(*buttons[4]);
    builder->EnqueuePrioritized(*buttons[4]);
    RunUntilIdle();
    // Button 4 appears once despite its two entries, since its waiting callback runs for the first
    // preview only.
    EXPECT_EQ(painted, (std::vector<int>{0, 1, 4, 3}));
    // Each entry of the queue is painted, the repeated one too; its page is read once.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "more"), 1);
    EXPECT_FALSE(builder->IsRunning());
}

TEST_F(BuilderFixture, APageThatFailsToLoadIsSkippedAndTheQueueGoesOn) {
    LogCapture log;
    // The unreadable page comes first, so the other two get a preview only if the queue carries on
    // after the failure.
    builder->Enqueue({buttons[2], buttons[3], buttons[0]});
    RunUntilIdle();
    // The message uses the page index counted from zero; the same button's node is named Page3.
    EXPECT_TRUE(log.Has("Page 2 could not be loaded")) << log.Text();
    EXPECT_FALSE(builder->IsRunning()) << "the builder is idle once the queue is done";
    EXPECT_FALSE(buttons[2]->HasPreview());
    EXPECT_TRUE(buttons[3]->HasPreview());
    EXPECT_TRUE(buttons[0]->HasPreview());
    EXPECT_EQ(buttons[2]->PageData, nullptr);
    // A later enqueue tries the page again and starts the builder anew.
    builder->Enqueue(*buttons[2]);
    // Enqueue restarts the idle builder at once, before another frame has run.
    EXPECT_TRUE(builder->IsRunning());
    RunUntilIdle();
    // Two reads show that the failure is not remembered: the second attempt reaches the reader
    // again.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "broken"), 2);
}
