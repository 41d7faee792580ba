// The page baker: bakes coloring pages from line art, writes the book,
// rasterises sprites and draws contact sheets of baked pages.

#include "tools/page_baker/BakeRefused.h"
#include "tools/page_baker/BakeSettings.h"
#include "tools/page_baker/BookBuilder.h"
#include "tools/page_baker/ContactSheet.h"
#include "tools/page_baker/PageBaker.h"
#include "tools/page_baker/SvgRender.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;
using namespace page_baker;

namespace {

// Replaces the file in one step: the text goes to a sibling with ".tmp" appended, which is then
// renamed over the target. If writing throws, the previous file is left as it was.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system.
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temp, file);
}

} // namespace

// Exit codes: 0 on success, 2 when a bake is refused, 1 for other exceptions. Command line errors
// and help return CLI11's own code from CLI11_PARSE.
int main(int argc, char** argv) {
    CLI::App cli{"Bakes coloring pages from SVG line art"};
    // Exactly one subcommand runs, which is why several of them can bind their options to the same
    // svg and out variables.
    cli.require_subcommand(1);

    auto* bake = cli.add_subcommand("bake", "Bake one SVG into a page folder");
    fs::path svg, settingsFile, out;
    // Zero means the option was not given.
    int size = 0;
    bake->add_option("svg", svg, "Line art")->required()->check(CLI::ExistingFile);
    bake->add_option("--settings", settingsFile, "Settings overriding the defaults");
    bake->add_option("--size", size, "Page size in pixels (overrides the settings)");
    bake->add_option("--out", out, "Page folder to write")->required();

    auto* book = cli.add_subcommand("book", "Write the book from the authored list and the baked pages");
    fs::path authored, pagesFolder, storyFolder, bookOut;
    book->add_option("--authored", authored, "The authored book.json")->required()->check(CLI::ExistingFile);
    book->add_option("--pages", pagesFolder, "Folder of baked pages")->required();
    book->add_option("--story", storyFolder, "Story folder (catalogue.json)")->required();
    book->add_option("--out", bookOut, "The book.json to write")->required();

    auto* sprite = cli.add_subcommand("sprite", "Rasterise an SVG sprite, its longer side at the given size");
    int spriteSize = 256;
    sprite->add_option("svg", svg, "Sprite art")->required()->check(CLI::ExistingFile);
    sprite->add_option("--size", spriteSize, "Longer side in pixels")->check(CLI::Range(8, 4096));
    sprite->add_option("--out", out, "PNG to write")->required();

    auto* sheet = cli.add_subcommand("sheet", "Draw a contact sheet of baked pages");
    std::vector<fs::path> pageFolders;
    sheet->add_option("pages", pageFolders, "Page folders, or one folder of pages")->required();
    sheet->add_option("--out", out, "PNG to write")->required();

    CLI11_PARSE(cli, argc, argv);
    try {
        // A subcommand converts to true once it has been parsed.
        if (*bake) {
            BakeSettings settings;
            // Later sources win: built-in defaults, then the settings file, then a positive
            // --size.
            if (!settingsFile.empty()) settings = BakeSettings::Read(settingsFile);
            if (size > 0) settings.size = size;
            // The refusal is caught here, ahead of the general handler, so that callers can tell
            // it from a failure by the exit code.
            try {
                PageBaker::BakeFile(svg, settings).Write(out);
            } catch (const BakeRefused& e) {
                std::cerr << svg.string() << ": refused: " << e.what() << std::endl;
                return 2;
            }
        } else if (*book) {
            // The book is built in full before WriteText is entered, so an exception while
            // building leaves the existing book untouched.
            WriteText(bookOut, BookBuilder::Build(authored, pagesFolder, BookBuilder::StoryLevelCount(storyFolder)));
        } else if (*sprite) {
            const std::string text = SvgRender::ReadFile(svg);
            const auto traits = SvgRender::Screen(text);
            // Only text rejects a sprite; images, gradients and filters pass this check.
            if (traits.text) throw std::runtime_error(svg.string() + ": sprite art must not hold text");
            const double aspect = SvgRender::InkAspect(text);
            // The longer side gets spriteSize and the other follows the ink's aspect ratio. At
            // 256, aspect 2 gives 256 x 128 and aspect 0.5 gives 128 x 256. The minimum of 1 keeps
            // a very thin drawing from rounding to zero pixels.
            const int w = aspect >= 1 ? spriteSize : std::max(1, static_cast<int>(std::lround(spriteSize * aspect)));
            const int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(spriteSize / aspect))) : spriteSize;
            fs::create_directories(out.parent_path());
            // The margin grows with the size but stays at least one pixel: 2 at 256, 1 at 64.
            WritePng(SvgRender::Render(text, w, h, std::max(1.0, spriteSize / 128.0)), out);
        } else if (*sheet) {
            // A single folder without its own page.json is taken as a parent whose direct
            // subfolders are the pages. Folders listed explicitly keep their command line order.
            if (pageFolders.size() == 1 && !fs::exists(pageFolders[0] / "page.json")) {
                // Copied, because the list it comes from is cleared next.
                const fs::path root = pageFolders[0];
                pageFolders.clear();
                for (const auto& entry : fs::directory_iterator(root))
                    if (fs::exists(entry.path() / "page.json")) pageFolders.push_back(entry.path());
                // Directory iteration order is unspecified, so sorting gives the sheet a
                // repeatable order.
                std::sort(pageFolders.begin(), pageFolders.end());
            }
            fs::create_directories(out.parent_path());
            WritePng(ContactSheet::Draw(pageFolders), out);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }
    return 0;
}
