/*
 * Keeps a list of visual styles, each tagged with an outcome type, and finds one by a linear
 * search. GetStyle hands out a copy, so a caller's style stays valid when the list changes later.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "story/OutcomeType.h"

#include <vector>

namespace story {

// How each outcome looks on the choice buttons and on the progress bar.
class OutcomeConfig {
public:
    class Style {
    public:
        Style() = default;
        // The sprite pointers are taken by value and moved into place, which avoids a second
        // reference count change.
        Style(OutcomeType type, engine::Color borderColor, engine::Color progressColor, engine::ui::SpritePtr overlayIcon,
              engine::ui::SpritePtr badge, bool isShiny, bool isRewarded, engine::Color startingColor)
            : m_type(type), m_borderColor(borderColor), m_progressColor(progressColor), m_overlayIcon(std::move(overlayIcon)),
              m_badge(std::move(badge)), m_isShiny(isShiny), m_isRewarded(isRewarded), m_startingColor(startingColor) {}

        OutcomeType Type() const { return m_type; }
        engine::Color BorderColor() const { return m_borderColor; }
        engine::Color ProgressColor() const { return m_progressColor; }
        const engine::ui::SpritePtr& OverlayIcon() const { return m_overlayIcon; }
        const engine::ui::SpritePtr& Badge() const { return m_badge; }
        bool HasBadge() const { return m_badge != nullptr; }
        bool IsShiny() const { return m_isShiny; }
        bool IsRewarded() const { return m_isRewarded; }
        engine::Color StartingColor() const { return m_startingColor; }

        // These initialisers define the style that GetStyle returns when nothing matches: clear
        // colours, no sprites and both flags off.
        OutcomeType m_type = OutcomeType::Good;
        engine::Color m_borderColor = engine::Color::Clear();
        engine::Color m_progressColor = engine::Color::Clear();
        engine::ui::SpritePtr m_overlayIcon;
        engine::ui::SpritePtr m_badge;
        bool m_isShiny = false;
        bool m_isRewarded = false;
        engine::Color m_startingColor = engine::Color::Clear();
    };

    // Order matters only between entries of the same type, where the earlier one hides the later.
    std::vector<Style> m_outcomeStyles;

    // The first style of the type; the all-default style when there is none.
    Style GetStyle(OutcomeType type) const {
        for (const auto& style : m_outcomeStyles) {
            if (style.m_type == type) return style;
        }
        // The type of this fallback is Good, whatever was asked for. A search for Special in an
        // empty list returns a style whose Type() is Good, so Type() cannot be used to detect
        // every miss.
        return Style();
    }
};

} // namespace story
