/*
 * Writes a small page folder to disk, reads it back through PageFile, and then damages one part at
 * a time to check the error text. The fixture makes a valid folder for each test, so a test can
 * overwrite or delete files without touching another. Faults are expected as ContentError with a
 * message that starts with the file at fault. The last test repeats a good and a bad read with a
 * task pool.
 */
#include "engine/core/Errors.h"
#include "engine/core/TaskPool.h"
#include "engine/gfx/Png.h"
#include "painting/PageFile.h"
#include "tests/support/CraftedPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using painting::PageFile;

namespace {

// A page folder of 4 x 2 pixels: the left half one region, the right half another.
struct PageFileTest : ::testing::Test {
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("page-file-" + std::to_string(std::random_device{}()));

    PageFileTest() {
        // The folder has to exist before the saves, since a file stream does not create missing
        // directories.
        std::filesystem::create_directories(folder);
        engine::gfx::Image main(4, 2), mask(4, 2), lines(4, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                main.SetPixel(x, y, {1, 0.5f, 0, 1});
                mask.SetPixel(x, y, x < 2 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
                lines.SetPixel(x, y, {0, 0, 0, 0});
            }
        }
        engine::gfx::Png::Save(main, folder / "main.png");
        engine::gfx::Png::Save(mask, folder / "mask.png");
        engine::gfx::Png::Save(lines, folder / "lines.png");
        // The mask values repeat the two colours painted into mask.png above, red for x below 2
        // and blue for the rest. They must stay equal, or the lookups by mask pixel find no
        // region.
        WriteJson(R"({"width":4,"height":2,"groups":[
            {"color":"#ff8000","blobs":[{"mask":"#ff0000","center":[0.25,0.5],"area":0.5,"remoteness":0.25}]},
            {"color":"#00ff00","blobs":[{"mask":"#0000ff","center":[0.75,0.5],"area":0.5,"remoteness":0.25}]}]})");
    }
    ~PageFileTest() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before any read. Opening it also discards the old text.
    void WriteJson(const std::string& text) { std::ofstream(folder / "page.json") << text; }

    // The message of the ContentError that reading the folder raises.
    std::string ReadError() {
        try {
            PageFile::Read(folder);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        // Reached when the read succeeds; the text matches no expected message, so the comparison
        // in the caller fails. Exceptions of other types are not caught and fail the test
        // themselves.
        return "no error";
    }
};

TEST_F(PageFileTest, ReadsImagesAndPaletteAndFindsRegionsByMaskColour) {
    const auto page = PageFile::Read(folder);
    ASSERT_EQ(page->Palette().size(), 2u);
    EXPECT_EQ(page->BlobCount(), 2);
    EXPECT_EQ(PageFile::HexColor(page->Palette()[0].RepresentingColor()), "#ff8000");
    const auto& blob = page->Palette()[1].Blobs()[0];
    EXPECT_FLOAT_EQ(blob.CenterPosition().x, 0.75f);
    EXPECT_FLOAT_EQ(blob.AreaSize(), 0.5f);
    EXPECT_FLOAT_EQ(blob.CenterPositionRemoteness(), 0.25f);
    EXPECT_EQ(page->MaskTexture()->Width(), 4);
    // Pixel (0, 0) lies in the left half and (3, 1) in the right, so the two lookups cover both
    // regions and both groups.
    EXPECT_EQ(page->FindBlobIndex(page->MaskTexture()->GetPixel(0, 0)), 0);
    EXPECT_EQ(page->FindBlobIndex(page->MaskTexture()->GetPixel(3, 1)), 1);
}

TEST_F(PageFileTest, FaultsNameTheFileAndThePlace) {
    const std::string json = (folder / "page.json").string();
    struct Case {
        std::string text;
        std::string expected;
    };
    // Two rows are less plain than the rest. Masks #ff0000 and #ff0001 are not equal, but they
    // differ by 1/255, about 0.004, and so count as one colour. In the last row the text is 32
    // characters long, so the parser reports column 33, just past the end.
    const std::vector<Case> cases = {
        {R"({"width":4,"height":2,"groups":[{"color":"red","blobs":[]}]})", json + " at /groups/0/color: expected a colour"},
        {R"({"width":4,"height":2,"groups":[{"color":"#ff0000","blobs":[]}]})", json + " at /groups/0/blobs: a colour group needs"},
        {R"({"width":4,"height":2,"groups":[{"color":"#ff0000","blobs":[{"mask":"#ff0000","center":[0.5],"area":0,"remoteness":0}]}]})",
         json + " at /groups/0/blobs/0/center: expected [x, y]"},
        {R"({"width":4,"height":2,"groups":[{"color":"#ff0000","blobs":[{"mask":"#ff0000","center":[0.5,1.5],"area":0,"remoteness":0}]}]})",
         json + " at /groups/0/blobs/0/center/1: expected a number from 0 to 1"},
        {R"({"width":8,"height":2,"groups":[]})", (folder / "main.png").string() + ": image is 4x2 but page.json gives 8x2"},
        {R"({"width":4,"height":2,"groups":[
            {"color":"#ff8000","blobs":[{"mask":"#ff0000","center":[0.25,0.5],"area":0.5,"remoteness":0.25}]},
            {"color":"#00ff00","blobs":[{"mask":"#ff0001","center":[0.75,0.5],"area":0.5,"remoteness":0.25}]}]})",
         json + " at /groups: two regions share a mask colour"},
        {R"({"width":4,"height":2,"groups":[)", json + " at line 1, column 33: syntax error"},
    };
    for (const auto& c : cases) {
        WriteJson(c.text);
        // Only the start of the message is compared, so the wording after the expected part is
        // free to change.
        EXPECT_EQ(ReadError().substr(0, c.expected.size()), c.expected) << c.text;
    }
}

TEST_F(PageFileTest, AMissingOrBrokenImageIsNamed) {
    std::ofstream(folder / "lines.png") << "not a png";
    EXPECT_EQ(ReadError().substr(0, (folder / "lines.png").string().size()), (folder / "lines.png").string());
    // lines.png is still broken at this point, yet the error must name the mask: of several faulty
    // images, the mask is reported ahead of the lines.
    std::filesystem::remove(folder / "mask.png");
    EXPECT_EQ(ReadError(), (folder / "mask.png").string() + ": cannot be read");
    // A header that claims a huge picture is a broken image too, refused before it is read.
    const auto huge = PngClaimingSize(60000, 60000);
    std::ofstream(folder / "main.png", std::ios::binary).write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    // The main image is reported first although mask.png is missing and lines.png is broken as
    // well.
    EXPECT_EQ(ReadError(), (folder / "main.png").string() + ": PNG image is 60000 x 60000 pixels, larger than 8192 x 8192: not read");
}

} // namespace

TEST_F(PageFileTest, APoolReadsTheSamePageAndTheSameFaults) {
    engine::TaskPool pool(3);
    const auto plain = PageFile::Read(folder);
    const auto pooled = PageFile::Read(folder, &pool);
    // Comparing the encoded bytes covers the size and the pixels of each image in one check.
    EXPECT_EQ(engine::gfx::Png::Encode(*pooled->MainTexture()), engine::gfx::Png::Encode(*plain->MainTexture()));
    EXPECT_EQ(engine::gfx::Png::Encode(*pooled->MaskTexture()), engine::gfx::Png::Encode(*plain->MaskTexture()));
    EXPECT_EQ(engine::gfx::Png::Encode(*pooled->LineTexture()), engine::gfx::Png::Encode(*plain->LineTexture()));
    EXPECT_EQ(pooled->FindBlobIndex(pooled->MaskTexture()->GetPixel(3, 1)), 1);

    // The fault must reach the calling thread as the same exception type, even if a worker met it.
    std::ofstream(folder / "mask.png") << "not a picture";
    try {
        PageFile::Read(folder, &pool);
        // Without this line a read that wrongly succeeds would let the test pass.
        ADD_FAILURE() << "a broken image was read";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("mask.png"), std::string::npos) << e.what();
    }
}
