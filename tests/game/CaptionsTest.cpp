#include "GameFixture.h"

#include "app/GameTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "platform/ServicesConfig.h"
#include "rewards/UnboxingTransition.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace game_test;
using namespace std::chrono_literals;

namespace {

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// A letter of a word: Latin, Greek, Cyrillic and the like, kana, hangul, Chinese characters.
bool IsLetter(char32_t c) {
    return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7) || (c >= 0x3040 && c < 0xA000) ||
           (c >= 0xAC00 && c < 0xD7B0) || (c >= 0xF900 && c < 0xFB00) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

// A text that spells no word: numbers, times, signs ("12", "05:00", "…", "+100").
bool SpellsNoWord(const std::string& text) {
    for (const char32_t c : CodePoints(text)) {
        if (IsLetter(c)) return false;
    }
    return true;
}

std::string Escaped(const std::string& text) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// What a label of this language may show: a text of its table, or one of the table's
// formats ("关卡 {0}") filled with words-free values.
class Language {
public:
    explicit Language(const engine::ui::TextTable& texts) {
        const std::regex slot(R"(\\\{[0-9]+\\\})");
        for (const auto& [source, text] : texts.Texts()) {
            shown.insert(text);
            if (text.find('{') != std::string::npos) formats.emplace_back(std::regex_replace(Escaped(text), slot, "(.*)"));
        }
        // The words that stand for pictures (a choice's option) show as they are.
        for (const auto& [asset, caption] : texts.Captions()) shown.insert(caption);
        // So do the names of the languages on the settings' language button, each in its own words.
        shown.insert({"中文", "English"});
    }

    bool Allows(const std::string& text) const {
        if (SpellsNoWord(text) || shown.count(text)) return true;
        std::smatch parts;
        for (const auto& format : formats) {
            if (!std::regex_match(text, parts, format)) continue;
            bool filled = true;
            for (std::size_t i = 1; i < parts.size(); ++i) filled = filled && SpellsNoWord(parts[i].str());
            if (filled) return true;
        }
        return false;
    }

private:
    std::set<std::string> shown;
    std::vector<std::regex> formats;
};

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

// Every label of every scene, shown or not, whose text or caption is not in the game's language.
std::set<std::string> ForeignLabels(GameFixture& f) {
    const Language language(*f.game->Texts());
    std::set<std::string> foreign;
    auto& engine = f.game->GetEngine();
    auto& scenes = engine.Scenes();
    auto check = [&](const engine::Scene& scene) {
        for (const auto* label : scene.FindComponents<engine::ui::Label>(true)) {
            for (const auto* text : {&label->Text(), &label->Caption()}) {
                if (!language.Allows(*text)) foreign.insert(PathOf(label->GetNode()) + ": \"" + *text + "\"");
            }
        }
    };
    check(scenes.PersistentScene());
    for (int i = 0; i < scenes.SceneCount(); ++i) check(scenes.GetSceneAt(i));
    return foreign;
}

std::string Listed(const std::set<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += "\n  " + item;
    return out;
}

// Finds a button by its caption as the game writes it, whatever language it shows in.
std::optional<frontend::UiButton> BySource(GameFixture& f, const std::string& source) {
    for (const auto& b : f.Screen().buttons) {
        if (b.source == source || b.source.rfind(source + " · ", 0) == 0) return b;
    }
    return std::nullopt;
}

void Press(GameFixture& f, const std::string& source) {
    std::optional<frontend::UiButton> button;
    ASSERT_TRUE(f.RunUntil([&] { return (button = BySource(f, source)).has_value(); }, 30)) << "no \"" << source << "\" on " << f.TopScreen();
    engine::Engine::CurrentScope use(f.game->GetEngine());
    engine::Input::Click(button->center);
    f.game->Step();
}

// A choice's option as the game's language says it, from its English words.
std::string OptionCaption(GameFixture& f, const std::string& english) {
    const auto en = app::GameTexts::Load(GAME_CONTENT_DIR, "en");
    for (const auto& [asset, caption] : en.Captions()) {
        if (caption == english) return f.game->Texts()->Caption(asset);
    }
    ADD_FAILURE() << "no picture says \"" << english << "\"";
    return english;
}

void PressOption(GameFixture& f, const std::string& english) {
    const std::string caption = OptionCaption(f, english);
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(caption).has_value(); }, 30)) << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// Switches the game to its other language the way a player does: opens the
// settings (with the start screen's button; elsewhere, where no button leads to
// them, the settings are put on top of what shows), presses the language button
// and closes the settings again.
void SwitchLanguage(GameFixture& f) {
    const std::string before = f.game->Texts()->Language();
    if (f.TopScreen() == "StartScreen" && BySource(f, "Settings")) {
        Press(f, "Settings");
    } else {
        f.game->Screens()->Push("SettingsScreen");
    }
    const std::string named = before == "zh" ? "中文" : "English";
    Press(f, named);
    ASSERT_NE(f.game->Texts()->Language(), before) << "the language button switched nothing";
    Press(f, "Close");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() != "SettingsScreen"; }, 5));
    f.Run(0.5);
}

// Boots the game in a language with daily gifts from the first level on, so a
// game reaches every kind of screen (the gift's unboxing too).
void BootWithDailyGifts(GameFixture& f, const std::string& language) {
    f.language = language;
    f.generatedRoot = GAME_GENERATED_DIR;
    auto remote = platform::ServicesConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json").advertising.remoteConfig;
    remote.Set("gameplay_daily_gifts", 1);
    remote.Set("gameplay_unlock_gifts_after", 0);
    f.package->SetGameConfig(remote);
    f.Boot();
}

// Lets the gift's countdown run out, opens the gift and waits for the album it
// leads to; the unboxing that plays there, or null (a failure is reported).
rewards::UnboxingTransition* OpenTheGift(GameFixture& f) {
    f.clock->Advance(6min);
    f.Run(0.5);
    Press(f, "Gift");
    auto* unboxing = f.game->GetEngine().FindObjectOfType<rewards::UnboxingTransition>();
    EXPECT_NE(unboxing, nullptr);
    EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen"; }, 5)) << f.TopScreen();
    return unboxing;
}

class Captions : public ::testing::TestWithParam<std::string> {};

} // namespace

// The game is played in each language through the screens that write texts as
// they go (a level's choices, the win screen, a daily gift's unboxing, the album's
// cards); at each stop every label of every scene shows words of that language only.
TEST_P(Captions, EveryLabelOfEveryScreenSpeaksTheGamesLanguage) {
    GameFixture f;
    BootWithDailyGifts(f, GetParam());
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && BySource(f, "Start"); }, 10));
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "on the start screen";

    Press(f, "Start");
    PressOption(f, "Run for the door");
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "at a choice";
    PressOption(f, "Hide under the bed");
    ASSERT_TRUE(f.RunUntil([&] { return BySource(f, "Next +100").has_value(); }, 30));
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "on the win screen";
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && BySource(f, "Gift"); }, 10)) << f.TopScreen();

    auto* unboxing = OpenTheGift(f);
    ASSERT_TRUE(unboxing && f.TopScreen() == "AlbumScreen") << f.TopScreen();
    f.Run(0.7);
    ASSERT_TRUE(unboxing->IsAnimating());
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "while a gift is unboxed";
    engine::Input::Click({540, 300});
    ASSERT_TRUE(f.RunUntil([&] { return !unboxing->IsAnimating(); }, 10));
    f.Run(1);
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "in the album";

    // The page just given opens for coloring, with its palette, hints and tip buttons.
    const auto gifts = f.store->GetString("GiftsSaveData");
    const auto open = gifts.find('[');
    ASSERT_NE(open, std::string::npos) << gifts;
    const int page = std::stoi(gifts.substr(open + 1));
    const std::string card = f.game->Texts()->Format("Page {0}", {std::to_string(page + 1)});
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(card).has_value(); }, 10)) << card;
    f.Click(card);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen"; }, 10)) << f.TopScreen();
    f.Run(2);
    EXPECT_EQ(Listed(ForeignLabels(f)), "") << "on the coloring screen";
}

// The language switched in the settings at each stop of a game (the start screen,
// a choice with the progress bar, the win screen, the level select, the album, the
// coloring screen): every label of every scene, shown or hidden, made before the
// switch or after it, speaks the new language at once.
TEST_P(Captions, EveryLabelOfEveryScreenSpeaksTheNewLanguageAfterASwitch) {
    GameFixture f;
    BootWithDailyGifts(f, GetParam());
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && BySource(f, "Start"); }, 10));
    auto switchAndCheck = [&](const std::string& where) {
        SwitchLanguage(f);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(Listed(ForeignLabels(f)), "") << "after a switch " << where << " (now " << f.game->Texts()->Language() << ")";
    };
    switchAndCheck("on the start screen");
    ASSERT_FALSE(HasFatalFailure());

    Press(f, "Start");
    PressOption(f, "Run for the door");
    // The second choice is offered, with the progress bar's levels.
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(OptionCaption(f, "Hide under the bed")).has_value(); }, 30));
    switchAndCheck("at a choice");
    ASSERT_FALSE(HasFatalFailure());
    PressOption(f, "Hide under the bed");
    ASSERT_TRUE(f.RunUntil([&] { return BySource(f, "Next +100").has_value(); }, 30));
    switchAndCheck("on the win screen");
    ASSERT_FALSE(HasFatalFailure());
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && BySource(f, "Gift"); }, 10)) << f.TopScreen();

    Press(f, "Levels");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelSelectScreen"; }, 10)) << f.TopScreen();
    f.Run(0.5);
    switchAndCheck("in the level select");
    ASSERT_FALSE(HasFatalFailure());
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && BySource(f, "Gift"); }, 10)) << f.TopScreen();

    // A gift opens the album with a page to color.
    auto* unboxing = OpenTheGift(f);
    ASSERT_TRUE(unboxing && f.TopScreen() == "AlbumScreen") << f.TopScreen();
    ASSERT_TRUE(f.RunUntil([&] { return unboxing->IsAnimating(); }, 5));
    engine::Input::Click({540, 300});
    ASSERT_TRUE(f.RunUntil([&] { return !unboxing->IsAnimating(); }, 10));
    f.Run(1);
    switchAndCheck("in the album");
    ASSERT_FALSE(HasFatalFailure());

    const auto gifts = f.store->GetString("GiftsSaveData");
    const auto open = gifts.find('[');
    ASSERT_NE(open, std::string::npos) << gifts;
    const int page = std::stoi(gifts.substr(open + 1));
    const std::string card = f.game->Texts()->Format("Page {0}", {std::to_string(page + 1)});
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(card).has_value(); }, 10)) << card;
    f.Click(card);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "ColoringScreen"; }, 10)) << f.TopScreen();
    f.Run(2);
    switchAndCheck("on the coloring screen");
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions, ::testing::Values("zh", "en"));

// The check itself: a caption outside the table is caught, a number or a filled format is not.
TEST(Captions, ALanguageAllowsItsTextsAndFilledFormatsOnly) {
    engine::ui::TextTable texts("zh");
    texts.SetText("Gift", "礼物");
    texts.SetText("Page {0}", "第 {0} 页");
    const Language zh(texts);
    for (const char* allowed : {"礼物", "第 12 页", "12", "05:00", "...", "…", "▶", "+100", ""}) EXPECT_TRUE(zh.Allows(allowed)) << allowed;
    for (const char* foreign : {"Gift", "Page 12", "第 十二 页", "第 12 页 Page", "Hint ▶", "Über", "ok"}) EXPECT_FALSE(zh.Allows(foreign)) << foreign;
}
