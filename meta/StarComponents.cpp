/*
 * Registers four readers that turn JSON entries of a scene file into components on a node. Each
 * reader first lists the keys it accepts, then adds its component and fills the fields, mostly
 * with a default for a key that is absent. A value that breaks a rule is reported through Fail on
 * the JSON entry that holds it. The readers capture nothing, so no state passes from one entry to
 * the next.
 */
#include "meta/StarComponents.h"

#include "engine/assets/SceneFile.h"
#include "meta/DropAnimation.h"
#include "meta/StarComponent.h"
#include "meta/StarSprite.h"
#include "meta/StarTrail.h"

namespace meta {

namespace {

// Zero passes; only values below it are refused. The fallbacks used here are not negative, so
// p[key] is reached only when the file itself gives the key.
float Positive(const engine::JsonNode& p, const char* key, double fallback) {
    const double value = p.Number(key, fallback);
    if (value < 0) p[key].Fail(std::string("\"") + key + "\" cannot be negative");
    return static_cast<float>(value);
}

} // namespace

void RegisterStarComponents(engine::ComponentRegistry& registry) {
    registry.Register("Star", [](engine::Node& node, const engine::JsonNode& p, engine::SceneFileContext&) {
        p.AllowOnly({"type", "star", "number", "extraID", "touchRadius"});
        auto& star = node.AddComponent<StarComponent>();
        // The key "type" already picks the component, so the kind of star has a key of its own.
        const std::string type = p.String("star", "LevelStar");
        if (type == "LevelStar") {
            star.m_type = StarComponent::Type::LevelStar;
            // Only the key of the chosen kind is read: a "number" on an ExtraStar passes AllowOnly
            // but has no effect.
            star.m_number = p.Int("number");
            // A level keeps three star flags.
            if (star.m_number < 1 || star.m_number > 3) p["number"].Fail("a level star is numbered 1, 2 or 3");
        } else if (type == "ExtraStar") {
            star.m_type = StarComponent::Type::ExtraStar;
            star.m_extraID = p.String("extraID");
            if (star.m_extraID.empty()) p["extraID"].Fail("an extra star needs its placement");
        } else {
            p["star"].Fail("\"" + type + "\" is not one of LevelStar, ExtraStar");
        }
        star.m_touchRadius = Positive(p, "touchRadius", 0.5);
    });
    registry.Register("DropAnimation", [](engine::Node& node, const engine::JsonNode& p, engine::SceneFileContext&) {
        p.AllowOnly({"type", "jumpCount", "jumpVector", "bounciness", "gravity", "groundLevel", "foregroundDelay", "scaleTime"});
        auto& drop = node.AddComponent<DropAnimation>();
        drop.m_jumpCount = p.Int("jumpCount", 3);
        if (drop.m_jumpCount < 1) p["jumpCount"].Fail("a drop bounces at least once");
        // Without the key the component keeps its own initial vector.
        if (auto v = p.Find("jumpVector")) drop.m_jumpVector = v->AsVec3();
        drop.m_bounciness = Positive(p, "bounciness", 0.75);
        // Read without Positive, because that would let 0 through.
        drop.m_gravity = static_cast<float>(p.Number("gravity", 9.8));
        // Without a pull downwards the star would never come back to the ground.
        if (drop.m_gravity <= 0) p["gravity"].Fail("gravity must be positive");
        // Ground below zero is normal, as the default -2.7 shows, so the sign is not checked.
        drop.m_groundLevel = static_cast<float>(p.Number("groundLevel", -2.7));
        drop.m_foregroundDelay = Positive(p, "foregroundDelay", 0.0);
        drop.m_scaleTime = Positive(p, "scaleTime", 0.2);
    });
    registry.Register("StarSprite", [](engine::Node& node, const engine::JsonNode& p, engine::SceneFileContext& context) {
        p.AllowOnly({"type", "sprite", "sortingOrder"});
        auto& sprite = node.AddComponent<StarSprite>();
        if (auto name = p.Find("sprite")) sprite.m_sprite = context.Asset<const engine::ui::Sprite>("sprites", *name);
        sprite.m_sortingOrder = p.Int("sortingOrder", 0);
    });
    registry.Register("StarTrail", [](engine::Node& node, const engine::JsonNode& p, engine::SceneFileContext&) {
        p.AllowOnly({"type", "sortingOrder"});
        node.AddComponent<StarTrail>().m_sortingOrder = p.Int("sortingOrder", 0);
    });
}

} // namespace meta
