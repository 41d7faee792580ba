#include "album/AlbumBuilders.h"

#include "album/LevelButton.h"
#include "album/LevelList.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIGroup.h"
#include "screens/ButtonAnimator.h"
#include "screens/ContentSwitcher.h"
#include "screens/UIScreenBehaviour.h"

namespace album {

namespace {

using engine::ui::Layout;

constexpr float CX = Layout::WIDTH / 2;
constexpr float CY = Layout::HEIGHT / 2;
// Square pictures (the pages are square) over a ribbon with the page's number.
// The caption of a card: its page number, in the game's language.
constexpr const char* PAGE_NUMBER = "Page {0}";
constexpr float CARD_W = 320, CARD_H = 390, COLUMN = 340, ROW = 420, TOP = 30;
constexpr float FRAME = 10;
constexpr int COLUMNS = 3;

// The handler runs while the component lives; the subscription lasts as long as the event.
template <class T, class E, class F>
void Bind(E& event, T& component, F handler) {
    event.Subscribe(engine::BindTo(component, std::move(handler))).Release();
}

engine::ui::RectTransform& Inset(engine::Node& parent, const std::string& name, float inset) {
    auto& rect = Layout::Stretch(parent, name);
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    return rect;
}

// One page card: the preview under its outlines, the locked look with its
// condition, and the advert badge in the corner.
LevelButton& MakePageButton(engine::Node& content, int index) {
    auto& rect = content.CreateChild("Page" + std::to_string(index + 1)).AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({CARD_W, CARD_H});
    rect.SetAnchoredPosition({COLUMN / 2 + 10 + static_cast<float>(index % COLUMNS) * COLUMN,
                              -(TOP + CARD_H / 2 + static_cast<float>(index / COLUMNS) * ROW)});
    engine::Node& node = rect.GetNode();
    // Built asleep, so that its components wake once wired.
    node.SetActive(false);
    auto& frame = node.AddComponent<engine::ui::Image>();
    frame.SetColor({1, 0.97f, 0.9f, 1});
    auto& button = node.AddComponent<engine::ui::Button>();
    auto& animator = node.AddComponent<screens::ButtonAnimator>();

    auto& unlocked = Inset(node, "Unlocked", FRAME).GetNode();
    constexpr float INNER_W = CARD_W - 2 * FRAME, INNER_H = CARD_H - 2 * FRAME;
    auto& pictureRect = Layout::Rect(unlocked, "Picture", INNER_W / 2, INNER_H - INNER_W / 2, INNER_W, INNER_W);
    auto& preview = pictureRect.GetNode().AddComponent<engine::ui::RawImage>();
    preview.SetRaycastTarget(false);
    auto& lines = Layout::Stretch(pictureRect.GetNode(), "Lines").GetNode().AddComponent<engine::ui::RawImage>();
    lines.SetRaycastTarget(false);
    // The page's number on a ribbon at the foot of the card.
    auto& ribbon = Layout::Picture(unlocked, "Ribbon", INNER_W / 2, 30, INNER_W, 56, {0.55f, 0.33f, 0.22f, 1});
    ribbon.SetRaycastTarget(false);
    auto& number = Layout::Text(ribbon.GetNode(), "Number", INNER_W / 2, 28, INNER_W, 56, "", 34);
    number.SetText(PAGE_NUMBER, {std::to_string(index + 1)});

    auto& locked = Inset(node, "Locked", FRAME).GetNode();
    auto& shade = locked.AddComponent<engine::ui::Image>();
    shade.SetColor({0.42f, 0.45f, 0.55f, 1});
    shade.SetRaycastTarget(false);
    // A padlock drawn from two shapes, and the condition that opens it.
    auto& shackle = Layout::Picture(locked, "Shackle", INNER_W / 2, INNER_H / 2 + 70, 70, 80, {0.85f, 0.86f, 0.9f, 1});
    shackle.SetRaycastTarget(false);
    Layout::Picture(shackle.GetNode(), "Hole", 35, 30, 36, 60, {0.42f, 0.45f, 0.55f, 1}).SetRaycastTarget(false);
    Layout::Picture(locked, "Body", INNER_W / 2, INNER_H / 2 + 10, 110, 80, {0.85f, 0.86f, 0.9f, 1}).SetRaycastTarget(false);
    auto& condition = Layout::Text(locked, "UnlockLevel", INNER_W / 2, INNER_H / 2 - 80, INNER_W - 20, 70, "", 48);

    auto& badge = Layout::Picture(node, "RewardBadge", CARD_W - 50, CARD_H - 50, 90, 90, {0.95f, 0.55f, 0.1f, 1});
    badge.SetRaycastTarget(false);
    auto& badgeSwitcher = badge.GetNode().AddComponent<screens::ContentSwitcher>();
    auto& ad = Layout::Text(badge.GetNode(), "Badge", 45, 45, 90, 90, "AD", 40);
    auto& loading = Layout::Text(badge.GetNode(), "Loading", 45, 45, 90, 90, "...", 40);
    badgeSwitcher.m_defaultContent = &ad.GetNode();
    badgeSwitcher.m_alternativeContent = &loading.GetNode();
    badge.GetNode().SetActive(false);

    auto& switcher = node.AddComponent<screens::ContentSwitcher>();
    switcher.m_defaultContent = &unlocked;
    switcher.m_alternativeContent = &locked;

    auto& page = node.AddComponent<LevelButton>();
    page.m_button = &button;
    page.m_buttonAnimator = &animator;
    page.m_image = &preview;
    page.m_lines = &lines;
    page.m_rewardBadge = &badge.GetNode();
    page.m_switcher = &switcher;
    page.m_badgeSwitcher = &badgeSwitcher;
    page.m_unlockLevel = &condition;
    page.m_blankColor = engine::Color::White();
    node.SetActive(true);
    return page;
}

} // namespace

LevelList& BuildAlbumScreen(engine::Node& parent, AlbumLinks links) {
    auto& root = Layout::Stretch(parent, ALBUM_SCREEN_ID).GetNode();
    root.SetActive(false);
    auto& group = root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(ALBUM_SCREEN_ID);
    Layout::Picture(root, "Background", CX, CY, Layout::WIDTH, Layout::HEIGHT, {0.96f, 0.86f, 0.72f, 1});
    // The coins and tips run along the very top; the album's own bar sits under them.
    Layout::Picture(root, "Header", CX, 1690, Layout::WIDTH, 180, {0.55f, 0.33f, 0.22f, 1});
    Layout::Text(root, "Title", CX, 1690, 600, 120, "Album", 72);
    auto& back = Layout::LabeledButton(root, "BackButton", 130, 1690, 220, 120, "Back");
    // The test mode's service panel, on the header's other end: clears every painting.
    auto& service = Layout::Rect(root, "GMPanel", 940, 1690, 240, 140).GetNode();
    auto& forget = Layout::LabeledButton(service, "ForgetEverythingButton", 120, 70, 220, 120, "Clear paintings");
    // On one line in either language.
    if (auto* caption = Layout::Caption(forget)) caption->SetFontSize(40);

    auto& viewport = Layout::Rect(root, "Scroll", CX, 800, 1060, 1600);
    // Cards scrolled out of the list can be neither seen nor tapped.
    viewport.GetNode().AddComponent<engine::ui::Mask>();
    auto& scroll = viewport.GetNode().AddComponent<engine::ui::ScrollView>();
    scroll.SetHorizontal(false);
    scroll.SetScrollSensitivity(60);
    auto& content = viewport.GetNode().CreateChild("Content").AddComponent<engine::ui::RectTransform>();
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);

    auto& list = root.AddComponent<LevelList>();
    list.m_coloringScreen = std::move(links.coloring);
    list.m_completedScreen = std::move(links.completed);
    list.m_music = std::move(links.music);
    list.m_canvasGroup = &group;
    list.m_scrollRect = &scroll;
    list.m_contentPanel = &content;
    list.GMPanel = &service;
    engine::Ref<engine::ui::RectTransform> contentRef(&content);
    list.m_buttonTemplate = [contentRef](engine::Node& panel, int index) -> LevelButton& {
        // The list grows with every card, so it scrolls exactly as far as the last row.
        if (auto* c = contentRef.Get()) c->SetSizeDelta({COLUMNS * COLUMN + 20, TOP * 2 + static_cast<float>(index / COLUMNS + 1) * ROW});
        return MakePageButton(panel, index);
    };

    Bind(screen.PreShow(), list, [](LevelList& l) { l.OnBeforeShow(); });
    Bind(screen.PostShow(), list, [](LevelList& l) { l.OnAfterShow(); });
    engine::Ref<LevelList> listRef(&list);
    screen.Requested().Subscribe([listRef](screens::RequestPtr request) {
        if (auto* l = listRef.Get()) l->OnRequest(std::move(request));
    }).Release();
    Bind(back.Clicked, list, [](LevelList& l) { l.OnBackClicked(); });
    Bind(forget.Clicked, list, [](LevelList& l) { l.ForgetEverything(); });
    root.SetActive(true);
    return list;
}

} // namespace album
