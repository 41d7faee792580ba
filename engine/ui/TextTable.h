#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {

// The words of one language: texts as the game writes them mapped to what this
// language shows, and a short caption for each picture or sound (by asset name),
// which front-ends without pictures show in its place.
class TextTable {
public:
    TextTable() = default;
    explicit TextTable(std::string language) : language_(std::move(language)) {}

    const std::string& Language() const { return language_; }

    void SetText(std::string source, std::string text) { texts_[std::move(source)] = std::move(text); }
    void SetCaption(std::string asset, std::string caption) { captions_[std::move(asset)] = std::move(caption); }

    // The text in this language; a text the table does not hold (a number, a name) stays as it is.
    const std::string& Text(const std::string& source) const;
    // The text with "{0}", "{1}"... replaced by the arguments in order.
    std::string Format(const std::string& source, std::initializer_list<std::string> arguments) const;
    // A text with "{0}", "{1}"... replaced by the arguments in order, in no language.
    static std::string Fill(std::string text, const std::vector<std::string>& arguments);
    bool HasText(const std::string& source) const { return texts_.count(source) > 0; }

    // The caption of a picture or sound, or empty when it has none.
    const std::string& Caption(const std::string& asset) const;
    bool HasCaption(const std::string& asset) const { return captions_.count(asset) > 0; }

    const std::map<std::string, std::string>& Texts() const { return texts_; }
    const std::map<std::string, std::string>& Captions() const { return captions_; }

private:
    std::string language_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::string> captions_;
};

} // namespace engine::ui
