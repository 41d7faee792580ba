/*
 * Keeps what the caller gave apart from what is shown. The text and caption setters store their
 * source and then call Resolve, which builds both shown strings afresh, so it can run again at any
 * time without translating a translation.
 */
#include "engine/ui/Label.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Label::SetText(std::string text) { SetText(std::move(text), {}); }

void Label::SetText(std::string format, std::vector<std::string> arguments) {
    kind_ = Source::Text;
    source_ = arguments.empty() ? format : TextTable::Fill(format, arguments);
    format_ = std::move(format);
    arguments_ = std::move(arguments);
    Resolve();
}

void Label::SetPictureCaption(std::string asset) {
    kind_ = Source::Picture;
    source_ = asset;
    format_ = std::move(asset);
    arguments_.clear();
    Resolve();
}

void Label::SetCaption(std::string caption) {
    captionSource_ = std::move(caption);
    Resolve();
}

void Label::Resolve() {
    const auto* texts = Texts();
    if (kind_ == Source::Picture) {
        text_ = texts ? texts->Caption(format_) : format_;
    } else if (arguments_.empty()) {
        text_ = texts ? texts->Text(format_) : format_;
    } else {
        // The format is looked up before its values go in, so the table is asked for "Page {0}",
        // not for "Page 3".
        text_ = TextTable::Fill(texts ? texts->Text(format_) : format_, arguments_);
    }
    caption_ = texts ? texts->Text(captionSource_) : captionSource_;
}

const TextTable* Label::Texts() const {
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        // A canvas without a table is passed over, and the search goes on to the canvases above
        // it.
        if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->Texts()) return canvas->Texts().get();
    }
    return nullptr;
}

} // namespace engine::ui
