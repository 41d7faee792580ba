/*
 * Looks up texts and captions, and fills numbered slots in a text.
 */
#include "engine/ui/TextTable.h"

#include <fmt/format.h>

namespace engine::ui {

namespace {
const std::string EMPTY;
} // namespace

const std::string& TextTable::Text(const std::string& source) const {
    auto it = texts_.find(source);
    // The result may refer to source itself, so it must not outlive the caller's string.
    return it == texts_.end() ? source : it->second;
}

std::string TextTable::Format(const std::string& source, std::initializer_list<std::string> arguments) const {
    return Fill(Text(source), std::vector<std::string>(arguments));
}

std::string TextTable::Fill(std::string text, const std::vector<std::string>& arguments) {
    int index = 0;
    for (const auto& argument : arguments) {
        const std::string slot = fmt::format("{{{}}}", index++);
        // The search resumes after the inserted argument, so an argument containing its own slot
        // cannot loop forever.
        for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + argument.size())) text.replace(at, slot.size(), argument);
    }
    return text;
}

const std::string& TextTable::Caption(const std::string& asset) const {
    auto it = captions_.find(asset);
    // Returned by reference, so the empty string has to outlive the call.
    return it == captions_.end() ? EMPTY : it->second;
}

} // namespace engine::ui
