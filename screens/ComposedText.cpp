/*
 * Polls the label's language every frame and composes the text again when it differs from the
 * language last used, or when nothing has been composed yet. A changed format or argument alone is
 * not noticed and needs a call to Compose.
 */
#include "screens/ComposedText.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextTable.h"

namespace screens {

namespace {
std::string LanguageOf(const engine::ui::Label& label) {
    const auto* texts = label.Texts();
    return texts ? texts->Language() : std::string();
}
} // namespace

void ComposedText::Compose() {
    auto* label = m_label.Get();
    if (!label) return;
    const auto* texts = label->Texts();
    std::string text = texts ? texts->Text(m_format) : m_format;
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so a value that contains its own slot,
        // such as "{0}" for argument 0, is not replaced endlessly.
        for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + m_arguments[i].size()))
            text.replace(at, slot.size(), m_arguments[i]);
    }
    label->SetText(text);
    composedIn = LanguageOf(*label);
    composed = true;
}

void ComposedText::Update() {
    const auto* label = m_label.Get();
    if (label && (!composed || LanguageOf(*label) != composedIn)) Compose();
}

} // namespace screens
