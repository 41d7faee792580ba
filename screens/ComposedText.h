#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine::ui {
class Label;
}

namespace screens {

// A label whose text the game composes from a format and its values ("Page
// {0}" and "3"): it is composed in the words of the label's canvas, and again
// whenever the canvas is given the words of another language.
class ComposedText : public engine::Component {
public:
    engine::Ref<engine::ui::Label> m_label;
    std::string m_format;
    std::vector<std::string> m_arguments;

    // Composes the text now, in the words the label has.
    void Compose();
    void Update() override;

private:
    std::string composedIn; // the language of the text shown
    bool composed = false;
};

} // namespace screens
