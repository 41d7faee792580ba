/*
 * Feeds level scenes with one wrong value each to the scene reader and checks the error it throws.
 * A helper wraps a camera clip or a hero component in an otherwise complete scene, so the fault
 * under test is the only one. Every case names the place and the wording, because an author finds
 * the mistake by those two alone.
 */
#include "engine/assets/JsonDocument.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "playback/LevelSceneFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// A level scene with a framed camera and a hero (Zub unless said); `clips` go
// on the camera's frame track, `heroComponents` after the hero's Skeleton.
std::string Level(const std::string& clips, const std::string& heroComponents = "", const std::string& hero = "zub") {
    // The parts are joined into one JSON text, so their position decides the places reported: the
    // hero is object 1 and its Skeleton component 0, which makes an extra component
    // /objects/1/components/1. The comma is added only with such a component, since JSON allows
    // none before a closing bracket.
    return R"({ "assets": { "skeletons": { "zub": "skeletons/zub.json", "girl": "skeletons/girl.json" }, "skins": { "zub": "skins/zub.json" },
                            "timelines": { "Main": { "tracks": [ { "type": "frame", "bind": "Camera", "clips": [ )" +
           clips + R"( ] } ] } } },
                "objects": [ { "name": "Camera", "components": [ { "type": "Camera" }, { "type": "Framer" } ] },
                             { "name": "Hero", "components": [ { "type": "Skeleton", "skeleton": ")" + hero + R"(" } )" +
           (heroComponents.empty() ? "" : ", " + heroComponents) + R"( ] } ] })";
}

// What content_check reports of a level file: the readers below are the ones it runs on every scene.
TEST(LevelSceneFaults, BrokenFramesMotionAndSkinsAreReportedWithTheFileAndThePlace) {
    struct Case {
        std::string scene;
        // A path of keys and indices from the root of the scene to the offending value, or to the
        // key that names something unknown.
        const char* place;
        const char* problem;
    };
    const Case cases[] = {
        {Level(R"({ "kind": "static", "start": 0, "duration": 1, "size": 0 })"), "/assets/timelines/Main/tracks/0/clips/0/size",
         "\"size\" must be above 0"},
        {Level(R"({ "kind": "bone", "start": 0, "duration": 1, "skeleton": "Hero", "bone": "bone_Wing" })"),
         "/assets/timelines/Main/tracks/0/clips/0/bone", "the skeleton has no bone \"bone_Wing\""},
        {Level(R"({ "kind": "bump", "start": 0, "peak": 1.5 })"), "/assets/timelines/Main/tracks/0/clips/0/peak",
         "a bump's peak is a fraction of its time, 0 to 1"},
        {Level(R"({ "kind": "offset", "start": 0, "duration": 1, "zoom": 0 })"), "/assets/timelines/Main/tracks/0/clips/0/zoom",
         "\"zoom\" must be above 0"},
        {Level(R"({ "kind": "dolly", "start": 0 })"), "/assets/timelines/Main/tracks/0/clips/0/kind",
         "unknown frame clip kind \"dolly\" (static, bone, offset, bump)"},
        {Level("", R"({ "type": "InertiaController", "bones": [ { "bone": "bone_Tail", "mass": 0 } ] })"),
         "/objects/1/components/1/bones/0/mass", "\"mass\" must be above 0"},
        {Level("", R"({ "type": "InertiaController", "bones": [ { "bone": "bone_Tail", "spring": 100000 } ] })"),
         "/objects/1/components/1/bones/0/spring", "the spring is too stiff: the swing would diverge"},
        {Level("", R"({ "type": "InertiaController", "bones": [ { "bone": "bone_Wing" } ] })"), "/objects/1/components/1/bones/0/bone",
         "the skeleton has no bone \"bone_Wing\""},
        {Level("", R"({ "type": "Parallax", "camera": "Camera", "distance": 0 })"), "/objects/1/components/1/distance",
         "\"distance\" must not be 0"},
        {Level("", R"({ "type": "ApplySkin", "storage": "zub" })", "girl"), "/objects/1/components/1/storage",
         "the skeleton has no skin \"hat_none\" (a default of the storage)"},
        {Level("", R"({ "type": "ApplySkin", "storage": "cape" })"), "/objects/1/components/1/storage", "no skins asset \"cape\" in this scene"},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so objects built before an error do not carry over into the
        // next scene.
        Engine engine;
        ComponentRegistry registry;
        // The component types have to be registered before Build meets them in the scene.
        story::RegisterLevelSceneFormat(registry);
        try {
            auto document = JsonDocument::Parse(c.scene, "Level.json");
            // The skeleton and skin paths in the scene are relative to this content folder, so
            // real assets decide which bones and skins exist.
            SceneFile::Build(engine.Scenes().PersistentScene(), *document, GAME_CONTENT_DIR, registry);
            // Reached only when nothing was thrown, so a broken scene that is accepted counts as a
            // failure.
            ADD_FAILURE() << "accepted: " << c.place;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file, "Level.json");
            EXPECT_EQ(e.place, c.place);
            // The whole message must match, not just its start, so a change of wording in a reader
            // has to be made here as well.
            EXPECT_EQ(e.problem, c.problem) << c.place;
        }
    }
}

} // namespace
