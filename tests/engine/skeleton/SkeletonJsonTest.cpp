/*
 * Feeds JSON text to SkeletonJson::Parse and checks both outcomes. The good file must come out as
 * SkeletonData with names resolved to indices, omitted values filled in and durations worked out
 * from the keys. A bad one must raise a ContentError that carries the file name, a slash-separated
 * path to the offending value and a sentence on the problem. Sprites come from a callback given
 * the image name, so the test needs no image file.
 */
#include "engine/core/Errors.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/Skin.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace engine::skeleton;

namespace {

const char* HERO = R"({
  "name": "hero",
  "defaultMix": 0.25,
  "bones": [
    { "name": "root" },
    { "name": "bone_Head_Main", "parent": "root", "y": 50, "rotation": 5, "length": 20 }
  ],
  "slots": [ { "name": "head", "bone": "bone_Head_Main", "attachment": "face", "color": [1, 0.5, 0.5] } ],
  "skins": {
    "default": { "head": { "face": { "image": "hero_face", "width": 40, "height": 30, "x": 2 } } },
    "hat": { "head": { "face": { "image": "hero_face_hat" } } }
  },
  "events": { "blink": { "int": 2, "string": "left" } },
  "animations": {
    "Idle": {
      "bones": { "bone_Head_Main": {
        "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 10, "curve": "stepped" } ],
        "translate": [ { "time": 0.5, "x": 1, "y": 2 } ] } },
      "slots": { "head": { "attachment": [ { "time": 0.5, "name": null } ] } },
      "events": [ { "time": 0.75, "name": "blink" } ]
    },
    "Open": { "duration": 0.5 }
  },
  "mixes": [ { "from": "Idle", "to": "Open", "duration": 0 } ]
})";

TEST(SkeletonJsonTest, ReadsBonesSlotsSkinsEventsAnimationsAndMixes) {
    // The callback's sprite measures 64 x 48, which gives hero_face_hat its size, since that
    // attachment states none; hero_face keeps its own 40 x 30.
    auto data = SkeletonJson::Parse(HERO, "hero.skeleton.json", [](const std::string& image) {
        return ui::MakeSprite(image, {}, ui::Rect{0, 0, 64, 48});
    });
    EXPECT_EQ(data->Name(), "hero");
    const BoneData* head = data->FindBone("bone_Head_Main");
    ASSERT_TRUE(head);
    // parent is an index into the bones, and root is number 0.
    EXPECT_EQ(head->parent, 0);
    EXPECT_EQ(head->y, 50.0f);
    EXPECT_EQ(head->rotation, 5.0f);
    // Three channels are given, so alpha becomes 1.
    EXPECT_EQ(data->FindSlot("head")->color, Color(1, 0.5f, 0.5f, 1));
    auto face = data->DefaultSkin()->GetAttachment(0, "face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Sprite()->name, "hero_face");
    EXPECT_EQ(face->width, 40.0f);
    EXPECT_EQ(face->x, 2.0f);
    EXPECT_EQ(data->FindSkin("hat")->GetAttachment(0, "face")->width, 64.0f) << "sizes default to the picture's";
    const Animation* idle = data->FindAnimation("Idle");
    ASSERT_TRUE(idle);
    // The last rotate key, at 1 s, sets the length; the event at 0.75 s comes earlier. Open has no
    // keys and takes its stated duration.
    EXPECT_EQ(idle->Duration(), 1.0f);
    // rotate and translate on the same bone make two timelines.
    EXPECT_EQ(idle->BoneTimelines().size(), 2u);
    EXPECT_EQ(idle->Events().size(), 1u);
    EXPECT_EQ(data->Events()[0].intValue, 2);
    // A null name in the file is stored as an empty string.
    EXPECT_EQ(idle->AttachmentTimelines()[0].keys[0].name, "");
    EXPECT_EQ(data->FindAnimation("Open")->Duration(), 0.5f);
    // A mix of 0 is a stated value and beats the default of 0.25. It holds in one direction: Open
    // to Idle falls back to the default.
    EXPECT_EQ(data->GetMix(idle, data->FindAnimation("Open")), 0.0f);
    EXPECT_EQ(data->GetMix(data->FindAnimation("Open"), idle), 0.25f);
}

TEST(SkeletonJsonTest, BadFilesAreReportedWithThePlaceAndTheProblem) {
    struct Case {
        const char* text;
        const char* place;
        const char* problem;
    };
    // Numbers in a place count list items from 0: times 1 then 0.5 are reported at rotate/1/time,
    // the key that breaks the order. A misspelt member is an error, not skipped. Where walk and
    // run are both unknown, the error names from, not to.
    const Case cases[] = {
        {R"({"bones": []})", "/bones", "a skeleton needs at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "/bones/1/parent", "unknown parent \"c\" (parents come before their children)"},
        {R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})", "/bones/1/name", "a second bone named \"a\""},
        {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "/bones/1", "only the first bone may be without a parent"},
        {R"({"bones": [{"name": "a", "rotaton": 3}]})", "/bones/0/rotaton", "unknown member \"rotaton\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "/slots/0/bone", "unknown bone \"x\""},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"leg": {}}}}})", "/animations/walk/bones/leg", "unknown bone \"leg\""},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "/animations/walk/bones/a/rotate/1/time", "keys must come in increasing time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})",
         "/animations/walk/bones/a/rotate/0/time", "a key time must be 0 or more"},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
         "/animations/walk/bones/a/rotate/0/curve", "unknown curve \"bouncy\" (linear or stepped)"},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"events": [{"time": 0, "name": "clap"}]}}})",
         "/animations/walk/events/0/name", "unknown event \"clap\""},
        {R"({"bones": [{"name": "a"}], "mixes": [{"from": "walk", "to": "run"}]})", "/mixes/0/from", "unknown animation \"walk\""},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "/bones/0/x", "expected a number, found string"},
        {R"({"pixelsPerUnit": 0, "bones": [{"name": "a"}]})", "/pixelsPerUnit", "pixels per world unit must be more than 0"},
    };
    for (const auto& c : cases) {
        try {
            // The callback is left out, as none of these texts names an image.
            SkeletonJson::Parse(c.text, "bad.skeleton.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file, "bad.skeleton.json");
            EXPECT_EQ(e.place, c.place) << c.text;
            EXPECT_EQ(e.problem, c.problem) << c.text;
        }
    }
}

} // namespace
