// A coloring page's page.json (docs/pages.md) read with the pictures of a page
// baked from the shipped art: painting::PageFile reads the header, checks the
// pictures against it and sets the page up for the painter. A bad file fails
// as a ContentError naming the file and the place.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Errors.h"
#include "painting/PageFile.h"

namespace {

std::filesystem::path folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    folder = fuzz::Scratch() / "page";
    std::filesystem::create_directories(folder);
    for (const char* picture : {"main.png", "mask.png", "lines.png"}) {
        std::filesystem::copy_file(std::filesystem::path(GAME_FUZZ_PAGE_DIR) / picture, folder / picture);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile(folder / "page.json", fuzz::Text(data, size));
    try {
        (void)painting::PageFile::ReadHeader(folder / "page.json");
        (void)painting::PageFile::Read(folder);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
