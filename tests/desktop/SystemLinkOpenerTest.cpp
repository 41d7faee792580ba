#include "desktop/SystemLinkOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A stand-in for the desktop's opener: it writes how many arguments it got and each on a line.
struct FakeOpener {
    fs::path folder = fs::temp_directory_path() / ("link-opener-" + std::to_string(std::random_device{}()));
    fs::path program = folder / "opener";
    fs::path record = folder / "arguments";

    FakeOpener() {
        fs::create_directories(folder);
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '" << record.string()
                               << ".part' '" << record.string() << "'\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(folder); }

    // What the opener was given, once it has run (it runs beside the game, which does not wait).
    std::string Arguments() const {
        for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

// Whatever the address holds, the opener gets it whole as its one argument, and no shell reads it.
TEST(SystemLinkOpener, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    for (const std::string& link : {std::string("https://store.example.com/details?id=com.example.stories&x=1"),
                                   std::string("http://example.com/a;touch${IFS}pwned$(id)`id`|cat>out"),
                                   std::string("HTTPS://example.com/'quoted'\"twice\"")}) {
        FakeOpener fake;
        desktop::SystemLinkOpener opener(fake.program.string());
        ASSERT_TRUE(opener.OpenLink(link)) << link;
        EXPECT_EQ(fake.Arguments(), "1\n" + link + "\n");
        EXPECT_FALSE(fs::exists(fake.folder / "pwned"));
        EXPECT_FALSE(fs::exists(fs::current_path() / "out"));
    }
}

TEST(SystemLinkOpener, OpensOnlyWebAddresses) {
    FakeOpener fake;
    desktop::SystemLinkOpener opener(fake.program.string());
    for (const std::string& link : {std::string(""), std::string("https://"), std::string("file:///etc/passwd"), std::string("store://details?id=1"),
                                   std::string("javascript:alert(1)"), std::string("-https://example.com"), std::string("https://example.com/a b"),
                                   std::string("https://example.com/\nsecond"), std::string("ftp://example.com")}) {
        EXPECT_FALSE(opener.OpenLink(link)) << link;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(fake.record)) << "nothing was started";
}

TEST(SystemLinkOpener, AnOpenerThatCannotStartIsReported) {
    desktop::SystemLinkOpener opener("/nonexistent/opener-program");
    EXPECT_FALSE(opener.OpenLink("https://example.com"));
}
