#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextTable.h"

#include <memory>

namespace {

std::shared_ptr<const engine::ui::TextTable> Words(const std::string& language, const std::string& coins, const std::string& page, const std::string& door) {
    auto table = std::make_shared<engine::ui::TextTable>(language);
    table->SetText("Coins", coins);
    table->SetText("Page {0}", page);
    table->SetCaption("door", door);
    return table;
}

class LabelTest : public UiFixture {
protected:
    engine::ui::Label& Text(engine::Node& parent, const std::string& name) {
        auto& node = parent.CreateChild(name);
        node.AddComponent<engine::ui::RectTransform>();
        return node.AddComponent<engine::ui::Label>();
    }
};

} // namespace

// A label keeps what it was given (a text, a format with its values, a picture's
// caption, the caption of its value) and shows it again in each table its canvas
// is given, hidden labels too; a number stays as it is.
TEST_F(LabelTest, ALabelShowsWhatItWasGivenInEachTableItsCanvasIsGiven) {
    const auto zh = Words("zh", "金币", "第 {0} 页", "门");
    const auto en = Words("en", "Coins", "Page {0}", "The door");
    canvas.SetTexts(zh);
    auto& hidden = canvasNode.CreateChild("Hidden");
    hidden.AddComponent<engine::ui::RectTransform>();
    hidden.SetActive(false);
    auto& coins = Text(canvasNode, "Coins");
    coins.SetText("Coins");
    auto& page = Text(hidden, "Page");
    page.SetText("Page {0}", {"3"});
    auto& count = Text(hidden, "Count");
    count.SetText("400");
    count.SetCaption("Coins");
    auto& option = Text(canvasNode, "Option");
    option.SetPictureCaption("door");

    struct Shown {
        std::string coins, page, count, countCaption, option;
    };
    const Shown inChinese{"金币", "第 3 页", "400", "金币", "门"};
    const Shown inEnglish{"Coins", "Page 3", "400", "Coins", "The door"};
    const Shown asWritten{"Coins", "Page 3", "400", "Coins", "door"};
    auto check = [&](const Shown& want, const char* when) {
        EXPECT_EQ(coins.Text(), want.coins) << when;
        EXPECT_EQ(page.Text(), want.page) << when;
        EXPECT_EQ(count.Text(), want.count) << when;
        EXPECT_EQ(count.Caption(), want.countCaption) << when;
        EXPECT_EQ(option.Text(), want.option) << when;
    };
    check(inChinese, "as made");
    canvas.SetTexts(en);
    check(inEnglish, "given the English words");
    canvas.SetTexts(zh);
    check(inChinese, "given the Chinese words again");
    canvas.SetTexts(nullptr);
    check(asWritten, "given no words");

    // What the game wrote stays what it wrote, whatever the language.
    EXPECT_EQ(page.SourceText(), "Page 3");
    EXPECT_EQ(page.Format(), "Page {0}");
    EXPECT_EQ(page.Arguments(), std::vector<std::string>{"3"});
    EXPECT_EQ(option.SourceText(), "door");
    // A new text replaces the format and its values.
    canvas.SetTexts(en);
    page.SetText("Coins");
    canvas.SetTexts(zh);
    EXPECT_EQ(page.Text(), "金币");
    EXPECT_TRUE(page.Arguments().empty());
}

// A label under a canvas of its own speaks that canvas's language whatever the outer one is given.
TEST_F(LabelTest, ALabelSpeaksTheWordsOfItsNearestCanvasThatHasWords) {
    auto& inner = canvasNode.CreateChild("Inner");
    inner.AddComponent<engine::ui::RectTransform>();
    auto& innerCanvas = inner.AddComponent<engine::ui::Canvas>();
    innerCanvas.SetTexts(Words("zh", "金币", "第 {0} 页", "门"));
    auto& label = Text(inner, "Label");
    label.SetText("Page {0}", {"7"});
    canvas.SetTexts(Words("en", "Coins", "Page {0}", "The door"));
    EXPECT_EQ(label.Text(), "第 7 页");
    innerCanvas.SetTexts(nullptr);
    EXPECT_EQ(label.Text(), "Page 7") << "the outer canvas's words once the inner one has none";
}
