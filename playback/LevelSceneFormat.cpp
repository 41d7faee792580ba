/*
 * Turns the story's part of a level scene file into assets and components.
 * RegisterLevelSceneFormat puts the readers in the registry; the asset readers fill the context by
 * kind and name, and the component readers look the assets up there. What depends on scene objects
 * or on timelines still being filled waits in steps handed to Defer. Two lists pass between
 * readers through the context: the bindings, filled by the tracks and used by the timeline
 * players, and the places of the parts, which the level components keep. Input that breaks a rule
 * ends in Fail on the node at fault.
 */
#include "playback/LevelSceneFormat.h"

#include "engine/assets/SceneFile.h"
#include "engine/di/Container.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/SkeletonTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "meta/ApplyFilteredSkin.h"
#include "engine/skeleton/StateMachineData.h"
#include "meta/ApplySkin.h"
#include "meta/PlayerSkinShop.h"
#include "meta/CombinedSkinStorage.h"
#include "meta/SkinStorageFile.h"
#include "meta/Vibrator.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "playback/ChoicePage.h"
#include "playback/Level.h"
#include "playback/LevelComponent.h"
#include "playback/LevelPlaces.h"
#include "playback/LevelPlayer.h"
#include "playback/TransitionPage.h"
#include "playback/SpeechBubbleAnimation.h"
#include "playback/StoryMarkers.h"
#include "playback/WinDance.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "motion/InertiaController.h"
#include "motion/Parallax.h"
#include "motion/ParallaxLoop.h"
#include "motion/Recycle.h"
#include "playback/BumpClip.h"
#include "playback/DynamicBoneFrameClip.h"
#include "playback/FloatingCameraEffect.h"
#include "playback/FrameTrack.h"
#include "playback/Framer.h"
#include "playback/OffsetClip.h"
#include "playback/StaticFrameClip.h"

#include <functional>
#include <map>

namespace story {

namespace {

using engine::JsonNode;
using engine::SceneFileContext;
using engine::timeline::TimelineAsset;
using engine::timeline::Track;

// Each of these names serves both to register an asset kind and to look its assets up, so the two
// uses have to share the constant.
constexpr const char* SPRITES = "sprites";
constexpr const char* AUDIO = "audio";
constexpr const char* TIMELINES = "timelines";
constexpr const char* SKELETONS = "skeletons";
constexpr const char* SKINS = "skins";

// Tracks that name an object to animate, bound by every timeline player of the scene.
struct TrackBinding {
    // Weak, so that a waiting binding does not keep a track alive; the step that binds skips a
    // track that is gone.
    std::weak_ptr<Track> track;
    // The node that names the object. It is kept unresolved until the deferred step of a timeline
    // player.
    JsonNode where;
};
using Bindings = std::vector<TrackBinding>;

// Where the timelines, markers, pages and level component of the file stand in it.
std::shared_ptr<LevelPlaces> PlacesOf(SceneFileContext& context) {
    // The first caller makes the list and later callers find it under the same kind and name, so
    // timelines, markers, pages and level components of one file all note into one object.
    if (auto existing = context.FindAsset<LevelPlaces>("places", "parts")) return existing;
    auto places = std::make_shared<LevelPlaces>();
    // The list has no place of its own in the file, so it goes in with an empty node.
    context.AddAsset("places", JsonNode(nullptr, nullptr, nlohmann::json::json_pointer()), "parts", places);
    return places;
}

std::shared_ptr<Bindings> BindingsOf(SceneFileContext& context) {
    // Made on first use by whichever side comes first: a track with a binding, or a timeline
    // player whose file has none, which then gets an empty list to loop over.
    if (auto existing = context.FindAsset<Bindings>("bindings", "tracks")) return existing;
    auto bindings = std::make_shared<Bindings>();
    // Registered under a reserved kind, so scene files cannot name it.
    context.AddAsset("bindings", JsonNode(nullptr, nullptr, nlohmann::json::json_pointer()), "tracks", bindings);
    return bindings;
}

// Compares the text with each name exactly, case included, and returns the value paired with it.
// The names passed over are gathered on the way, so a miss can list them: "good" read as an
// outcome fails with "good" is not one of Good, Bad, Special, OneTimeSpecial.
template <class E>
E ReadEnum(const JsonNode& node, std::initializer_list<std::pair<const char*, E>> values) {
    const std::string text = node.AsString();
    std::string known;
    for (auto& [name, value] : values) {
        if (text == name) return value;
        known += known.empty() ? name : std::string(", ") + name;
    }
    // No value is returned after this line, so the function relies on Fail not coming back.
    node.Fail("\"" + text + "\" is not one of " + known);
}

// Refuses an absolute path and a path with ".." in it, even one that would end up inside again,
// such as skins/../a.json. The absolute case matters because joining an absolute path to the
// content root with "/" drops the root altogether. The result is relative, for the caller to join.
std::filesystem::path InsideContent(const JsonNode& node) {
    std::filesystem::path rel(node.AsString());
    for (const auto& part : rel) {
        if (part == ".." || rel.is_absolute()) node.Fail("expected a path inside the content folder");
    }
    return rel;
}

// Each member pairs a skin name with the path of its storage file. The files are loaded right
// here, so that timelines and components read later can look the storages up by name.
void ReadSkins(const JsonNode& skins, SceneFileContext& context) {
    for (const auto& [name, node] : skins.Members()) {
        // Stored as a pointer to the base type, which is the type the lookups ask for; the
        // ApplySkin reader finds out with a dynamic_cast whether it got a combined storage.
        context.AddAsset(SKINS, node, name, std::shared_ptr<const meta::SkinStorage>(meta::SkinStorageFile::Load(context.ContentRoot() / InsideContent(node))));
    }
}

// Finds the object that the node names, then its component of type T, and fails at that node when
// the object has none. The component must have been added by the time of the call, so a reader
// whose target may stand later in the file has to call this from a deferred step.
template <class T>
engine::Ref<T> ComponentAt(const JsonNode& where, SceneFileContext& context) {
    engine::Node& node = context.ResolveNode(where);
    auto* component = node.GetComponent<T>();
    if (!component) where.Fail("object \"" + where.AsString() + "\" has no " + engine::detail::TypeName(typeid(T)));
    return engine::Ref<T>(component);
}

// Serves both choice markers and choice pages. It accepts OneTimeSpecial, which the page reader
// then refuses by itself.
OutcomeType ReadOutcome(const JsonNode& node) {
    return ReadEnum<OutcomeType>(node, {{"Good", OutcomeType::Good}, {"Bad", OutcomeType::Bad}, {"Special", OutcomeType::Special},
                                        {"OneTimeSpecial", OutcomeType::OneTimeSpecial}});
}

// The fallback stands in for a missing key; a key that is there goes through AsVec2, and the
// fallback plays no part.
engine::Vec2 ReadVec2(const JsonNode& parent, const char* key, engine::Vec2 fallback) {
    auto node = parent.Find(key);
    return node ? node->AsVec2() : fallback;
}

// A number that the maths divides by or sizes with: it must be above 0.
float Positive(const JsonNode& parent, const char* key, double fallback) {
    const double value = parent.Number(key, fallback);
    // Written as "not above 0" so that a NaN would fail as well, since comparing with NaN gives
    // false. The fallback passes through the same test, so a caller has to give one above 0.
    if (!(value > 0)) parent[key].Fail(std::string("\"") + key + "\" must be above 0");
    return static_cast<float>(value);
}

// For values whose sign may go either way: a distance of -2 passes and only 0 is refused. Use
// Positive where a negative number makes no sense.
float NonZero(const JsonNode& parent, const char* key, double fallback) {
    const double value = parent.Number(key, fallback);
    if (value == 0) parent[key].Fail(std::string("\"") + key + "\" must not be 0");
    return static_cast<float>(value);
}

// A marker may sit at 0, the very start of its timeline. There is no fallback here, unlike for the
// optional numbers of a marker.
double ReadTime(const JsonNode& marker) {
    const double time = marker.Number("time");
    if (time < 0) marker["time"].Fail("a marker's time cannot be negative");
    return time;
}

// Reads where a jump leads. Each key may be left out: the jump then keeps its own target and
// landing, and gets time 0 and an empty bookmark. The target can be looked up at once, because
// ReadTimelines has made every timeline before the first marker is read, but its markers may not
// be there yet, so the bookmark is checked later.
std::shared_ptr<Jump> ReadJump(const JsonNode& node, SceneFileContext& context) {
    node.AllowOnly({"timeline", "landing", "time", "bookmark"});
    auto jump = std::make_shared<Jump>();
    if (auto timeline = node.Find("timeline")) jump->m_timeline = context.Asset<TimelineAsset>(TIMELINES, *timeline);
    if (auto landing = node.Find("landing")) {
        jump->m_landing = ReadEnum<Jump::LandingType>(
            *landing, {{"Start", Jump::LandingType::Start}, {"Time", Jump::LandingType::Time}, {"Bookmark", Jump::LandingType::Bookmark}});
    }
    jump->m_time = static_cast<float>(node.Number("time", 0.0));
    jump->m_bookmark = node.String("bookmark", "");
    // Only a bookmark landing demands a bookmark. With another landing the text is stored and left
    // unchecked.
    if (jump->m_landing == Jump::LandingType::Bookmark && jump->m_bookmark.empty()) node.Fail("a bookmark landing needs a \"bookmark\"");
    if (jump->m_landing == Jump::LandingType::Bookmark && jump->CanJump()) {
        // Once every timeline is filled: a jump finds its bookmark on the target's marker track, or lands at 0.
        context.Defer([jump, node] {
            // The step holds the jump and the node by value, so both outlast this call and the
            // error can still point at the place in the file.
            const auto target = jump->Timeline();
            // A missing target and a target without a marker track both leave this null and fall
            // through to the same failure as an unknown bookmark.
            const auto* track = target ? target->GetMarkerTrack() : nullptr;
            if (track) {
                for (const auto& marker : track->Markers()) {
                    auto* bookmark = dynamic_cast<const Bookmark*>(marker.get());
                    // Tags are compared exactly, and the first match ends the check without an
                    // error.
                    if (bookmark && bookmark->Tag() == jump->m_bookmark) return;
                }
            }
            node["bookmark"].Fail("timeline \"" + (target ? target->Name() : std::string()) + "\" has no bookmark \"" + jump->m_bookmark +
                                  "\" on its marker track: the jump would land at 0 s");
        });
    }
    return jump;
}

// Reads the dance for a Win marker or for a page-based level. The skeleton is taken first,
// whatever the order of keys in the file, because the animation names are checked against it.
std::shared_ptr<WinDance> ReadWinDance(const JsonNode& d, SceneFileContext& c) {
    d.AllowOnly({"skeleton", "skin", "animations", "hideHeader", "headerText", "flipPercent", "exit"});
    auto dance = std::make_shared<WinDance>();
    if (auto skeleton = d.Find("skeleton")) dance->m_skeleton = c.Asset<const engine::skeleton::SkeletonData>(SKELETONS, *skeleton);
    if (auto skin = d.Find("skin")) dance->m_skin = c.Asset<const meta::SkinStorage>(SKINS, *skin);
    if (auto animations = d.Find("animations")) {
        for (const auto& a : animations->Items()) {
            // The check needs a skeleton: when the dance names none, the animation names are
            // stored as they stand.
            if (dance->m_skeleton && !dance->m_skeleton->FindAnimation(a.AsString())) {
                a.Fail("skeleton \"" + d["skeleton"].AsString() + "\" has no animation \"" + a.AsString() + "\"");
            }
            dance->m_animations.push_back(a.AsString());
        }
    }
    dance->m_hideHeader = d.Bool("hideHeader", false);
    if (auto header = d.Find("headerText")) {
        // The flag tells a given text from a missing one, so "headerText": "" still counts as a
        // custom header.
        dance->m_customHeaderText = true;
        dance->m_headerText = header->AsString();
    }
    dance->m_flipPercent = static_cast<float>(d.Number("flipPercent", 0.0));
    if (auto exit = d.Find("exit")) {
        dance->m_exitDestination = ReadEnum<DestinationScreen>(
            *exit, {{"StartScreen", DestinationScreen::StartScreen}, {"AlbumScreen", DestinationScreen::AlbumScreen}});
    }
    return dance;
}

using MarkerReader = std::function<std::shared_ptr<engine::timeline::Marker>(const JsonNode&, SceneFileContext&)>;

// Maps the "type" text of a marker to the function that reads it. The table is built on the first
// call and kept, so the returned reference stays valid. A new marker type needs an entry here; its
// AllowOnly list has to contain "type" and "time", although the entry reads neither, because
// ReadMarkers takes both from the same node.
const std::map<std::string, MarkerReader>& MarkerReaders() {
    static const std::map<std::string, MarkerReader> readers = {
        {"Choice",
         [](const JsonNode& n, SceneFileContext& c) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "options"});
             auto marker = std::make_shared<ChoiceMarker>();
             const auto options = n["options"].Items();
             // Tested before an option is read, so an empty list or one of four options is
             // reported as a whole. Choice pages keep the same limit in their own reader; change
             // the two together.
             if (options.empty() || options.size() > 3) n["options"].Fail("a choice has one to three options");
             for (const auto& o : options) {
                 o.AllowOnly({"icon", "outcome", "revealDelay", "jump"});
                 // The icon is the one key here without a fallback: outcome, delay and jump may be
                 // left out of an option.
                 Option option(c.Asset<const engine::ui::Sprite>(SPRITES, o["icon"]));
                 if (auto outcome = o.Find("outcome")) option.m_outcome = ReadOutcome(*outcome);
                 option.m_revealDelay = static_cast<float>(o.Number("revealDelay", 0.0));
                 if (option.m_revealDelay < 0) o["revealDelay"].Fail("a reveal delay cannot be negative");
                 if (auto jump = o.Find("jump")) option.m_jump = ReadJump(*jump, c);
                 // Options keep the order they have in the file.
                 marker->m_options.push_back(std::move(option));
             }
             return marker;
         }},
        {"Checkpoint",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time"});
             return std::make_shared<Checkpoint>();
         }},
        {"Bookmark",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "tag"});
             auto marker = std::make_shared<Bookmark>();
             // This is the text a bookmark landing looks for. ReadJump searches just the marker
             // track of the target timeline, so a bookmark listed under an animation track does
             // not satisfy it.
             marker->m_tag = n.String("tag");
             return marker;
         }},
        {"Jump",
         [](const JsonNode& n, SceneFileContext& c) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "jump"});
             auto marker = std::make_shared<JumpMarker>();
             // The "jump" node itself has no fallback, though each key inside it is optional.
             marker->m_jump = ReadJump(n["jump"], c);
             return marker;
         }},
        {"GameOver",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "actor"});
             auto marker = std::make_shared<GameOverMarker>();
             if (auto actor = n.Find("actor")) {
                 marker->m_actor = ReadEnum<ReviveActor>(*actor, {{"Zub", ReviveActor::Zub}, {"ZuvoDizo", ReviveActor::ZuvoDizo}, {"Maniac", ReviveActor::Maniac}});
             }
             return marker;
         }},
        {"Win",
         [](const JsonNode& n, SceneFileContext& c) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "dance"});
             auto marker = std::make_shared<WinMarker>();
             if (auto d = n.Find("dance")) marker->m_winDance = ReadWinDance(*d, c);
             return marker;
         }},
        {"Music",
         [](const JsonNode& n, SceneFileContext& c) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "music", "fadeOut", "fadeIn"});
             auto marker = std::make_shared<MusicMarker>();
             // The clip may be left out while the fades are still set; each fade falls back to
             // 0.25.
             if (auto music = n.Find("music")) marker->m_music = c.Asset<const engine::AudioClip>(AUDIO, *music);
             marker->m_fadeOut = static_cast<float>(n.Number("fadeOut", 0.25));
             marker->m_fadeIn = static_cast<float>(n.Number("fadeIn", 0.25));
             return marker;
         }},
        {"Vibro",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "vibration"});
             auto marker = std::make_shared<VibroMarker>();
             if (auto type = n.Find("vibration")) {
                 marker->m_type = ReadEnum<VibroMarker::VibrationType>(
                     *type, {{"Light", VibroMarker::VibrationType::Light}, {"Medium", VibroMarker::VibrationType::Medium}});
             }
             return marker;
         }},
        {"Bubble",
         [](const JsonNode& n, SceneFileContext& c) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time", "message", "duration", "bone"});
             auto marker = std::make_shared<BubbleMarker>();
             marker->m_message = c.Asset<const engine::ui::Sprite>(SPRITES, n["message"]);
             marker->m_duration = static_cast<float>(n.Number("duration", 2.0));
             // This fallback and the duration of 2 above match those of the SpeechBubble reader;
             // keep the two places in step.
             marker->m_boneName = n.String("bone", "bone_Head_Main");
             return marker;
         }},
        {"Snapshot",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time"});
             return std::make_shared<SnapshotMarker>();
         }},
        {"Interstitial",
         [](const JsonNode& n, SceneFileContext&) -> std::shared_ptr<engine::timeline::Marker> {
             n.AllowOnly({"type", "time"});
             return std::make_shared<InterstitialMarker>();
         }},
    };
    return readers;
}

// Finds the reader for each entry by its "type", lets it build the marker, then does what is
// common to all types: setting the time and noting the place. Because markers are gathered first,
// a bad entry fails before the track has received one from this list.
void ReadMarkers(const JsonNode& list, Track& track, SceneFileContext& context) {
    std::vector<std::shared_ptr<engine::timeline::Marker>> markers;
    auto places = PlacesOf(context);
    for (const auto& m : list.Items()) {
        const auto typeNode = m["type"];
        auto it = MarkerReaders().find(typeNode.AsString());
        if (it == MarkerReaders().end()) typeNode.Fail("unknown marker type \"" + typeNode.AsString() + "\"");
        auto marker = it->second(m, context);
        // The table's readers leave the time alone; this is the one place where a marker read from
        // a file gets it.
        marker->SetTime(ReadTime(m));
        // Noted under the marker's address, and before the move below leaves this pointer empty.
        // Moving the pointer does not move the marker, so the address stays right.
        places->Note(marker.get(), m.Place());
        markers.push_back(std::move(marker));
    }
    track.AddMarkers(std::move(markers));
}

// Each channel is an optional list of [time, value] pairs. The helper unpacks the pairs and hands
// them to a lambda that converts the value for its channel. For "opacity": [[0, 1], [0.5, 0]] the
// lambda runs twice, giving KeyOpacity(0, 1) and then KeyOpacity(0.5, 0).
void ReadAnimationKeys(const JsonNode& keys, engine::timeline::AnimationTrack& track, SceneFileContext& context) {
    keys.AllowOnly({"position", "rotation", "scale", "color", "opacity", "sprite", "active"});
    auto each = [&keys](const char* name, const std::function<void(double, const JsonNode&)>& key) {
        // A channel the file leaves out adds no keys to the track.
        if (auto list = keys.Find(name)) {
            for (const auto& k : list->Items()) {
                const auto pair = k.Items();
                // Has to come before the indexing below, which would read past the end of a
                // shorter list.
                if (pair.size() != 2) k.Fail("a key is [time, value]");
                key(pair[0].AsNumber(), pair[1]);
            }
        }
    };
    each("position", [&](double t, const JsonNode& v) { track.KeyPosition(t, v.AsVec3()); });
    each("rotation", [&](double t, const JsonNode& v) { track.KeyRotation(t, static_cast<float>(v.AsNumber())); });
    each("scale", [&](double t, const JsonNode& v) { track.KeyScale(t, v.AsVec3()); });
    each("color", [&](double t, const JsonNode& v) { track.KeyColor(t, v.AsColor()); });
    each("opacity", [&](double t, const JsonNode& v) { track.KeyOpacity(t, static_cast<float>(v.AsNumber())); });
    // The value is a sprite's name, looked up at once; this works because sprites are registered
    // ahead of timelines.
    each("sprite", [&](double t, const JsonNode& v) { track.KeySprite(t, context.Asset<const engine::ui::Sprite>(SPRITES, v)); });
    each("active", [&](double t, const JsonNode& v) { track.KeyActive(t, v.AsBool()); });
}


// Used by static and bone clips. Offset and bump clips do not accept a "remove" key, so it fails
// there as unknown.
RemoveCondition ReadRemoveCondition(const JsonNode& clip) {
    auto node = clip.Find("remove");
    if (!node) return RemoveCondition::WhenClipEnds;
    return ReadEnum<RemoveCondition>(*node, {{"WhenClipEnds", RemoveCondition::WhenClipEnds},
                                             {"WhenAddedOtherFrame", RemoveCondition::WhenAddedOtherFrame}});
}

// The clip must already have its duration, because the eases are measured against it. In a clip of
// 2 s, eases of 1.5 and 0.5 just fit, while 1.5 and 0.75 fail, as easing in would not be over when
// easing out begins. A missing ease is 0.
void ReadEase(const JsonNode& c, engine::timeline::Clip& clip) {
    const double easeIn = c.Number("easeIn", 0.0), easeOut = c.Number("easeOut", 0.0);
    if (easeIn < 0) c["easeIn"].Fail("an ease cannot be negative");
    if (easeOut < 0) c["easeOut"].Fail("an ease cannot be negative");
    if (easeIn + easeOut > clip.Duration()) c.Fail("the eases are longer than the clip");
    clip.SetEaseIn(easeIn);
    clip.SetEaseOut(easeOut);
}

// A clip may start at 0 but not before it; the duration has its own reader below.
double ReadStart(const JsonNode& c) {
    const double start = c.Number("start");
    if (start < 0) c["start"].Fail("a clip cannot start before 0");
    return start;
}

// Unlike a start, a duration of 0 is refused, so a clip made with it covers some time.
double ReadDuration(const JsonNode& c) {
    const double duration = c.Number("duration");
    if (!(duration > 0)) c["duration"].Fail("a clip's duration must be above 0");
    return duration;
}

// Adds one clip for each entry, by its "kind". Each kind has its own list of keys, so a key of
// another kind, such as "zoom" on a static clip, fails instead of being ignored. Static and bone
// clips carry a size and a remove condition of their own; offset and bump clips fill a template
// instead.
void ReadFrameClips(const JsonNode& clips, FrameTrack& track, SceneFileContext& context) {
    for (const auto& c : clips.Items()) {
        const std::string kind = c.String("kind");
        if (kind == "static") {
            c.AllowOnly({"kind", "start", "duration", "easeIn", "easeOut", "remove", "position", "size", "rotation"});
            // The clip is made with its times before anything else, because ReadEase below
            // compares the eases with its duration.
            auto clip = track.AddClip<StaticFrameClip>(ReadStart(c), ReadDuration(c));
            ReadEase(c, *clip);
            clip->m_removeCondition = ReadRemoveCondition(c);
            clip->m_position = ReadVec2(c, "position", {});
            clip->m_size = Positive(c, "size", 15);
            clip->m_rotation = static_cast<float>(c.Number("rotation", 0.0));
        } else if (kind == "bone") {
            c.AllowOnly({"kind", "start", "duration", "easeIn", "easeOut", "remove", "skeleton", "bone", "offset", "size", "rotation"});
            auto clip = track.AddClip<DynamicBoneFrameClip>(ReadStart(c), ReadDuration(c));
            ReadEase(c, *clip);
            clip->m_removeCondition = ReadRemoveCondition(c);
            clip->m_bone = c.String("bone", "root");
            clip->m_offset = ReadVec2(c, "offset", {});
            clip->m_size = Positive(c, "size", 15);
            clip->m_rotation = static_cast<float>(c.Number("rotation", 0.0));
            const auto skeleton = c["skeleton"];
            // Weak, so that the waiting step does not keep alive a clip that its track has let go.
            std::weak_ptr<DynamicBoneFrameClip> weak = clip;
            // The skeleton belongs to an object of the scene, so it is looked up later, when the
            // objects and their components are there. The clip's node is copied in so that the
            // error can point at its bone.
            context.Defer([weak, skeleton, c, &context] {
                // Comes before the clip is locked, so an object without a skeleton fails even when
                // the clip is gone.
                auto target = ComponentAt<engine::skeleton::SkeletonComponent>(skeleton, context);
                auto locked = weak.lock();
                if (!locked) return;
                // Catches a wrong bone name while the level loads instead of during play.
                if (!target->Data()->FindBone(locked->m_bone)) c["bone"].Fail("the skeleton has no bone \"" + locked->m_bone + "\"");
                locked->m_skeleton = engine::Ref<engine::skeleton::AnimatedSkeleton>(target.Get());
            });
        } else if (kind == "offset") {
            c.AllowOnly({"kind", "start", "duration", "easeIn", "easeOut", "offset", "zoom", "rotation"});
            auto clip = track.AddClip<OffsetClip>(ReadStart(c), ReadDuration(c));
            ReadEase(c, *clip);
            clip->m_template.m_offset = ReadVec2(c, "offset", {});
            clip->m_template.m_zoom = Positive(c, "zoom", 1);
            clip->m_template.m_rotation = static_cast<float>(c.Number("rotation", 0.0));
        } else if (kind == "bump") {
            c.AllowOnly({"kind", "start", "peak", "vector", "rotation"});
            // A bump is added with a start alone, which is why this kind takes neither a duration
            // nor eases.
            auto clip = track.AddClip<BumpClip>(ReadStart(c));
            const double peak = c.Number("peak", 0.3);
            // Both ends are allowed. The fallback of 0.3 puts the peak 30 percent into the bump,
            // whatever its length.
            if (peak < 0 || peak > 1) c["peak"].Fail("a bump's peak is a fraction of its time, 0 to 1");
            clip->m_template.m_bumpTime = static_cast<float>(peak);
            clip->m_template.m_bumpVector = ReadVec2(c, "vector", {});
            clip->m_template.m_bumpRotation = static_cast<float>(c.Number("rotation", 0.0));
        } else {
            c["kind"].Fail("unknown frame clip kind \"" + kind + "\" (static, bone, offset, bump)");
        }
    }
}

// Makes the track for its type and fills what is special to that type, then does what all types
// share: markers and the binding. An unknown type fails inside the branches, so past them the
// track is set. The name falls back to the type: an animation track without a name is called
// "animation".
void ReadTrack(const JsonNode& t, TimelineAsset& timeline, SceneFileContext& context) {
    const std::string type = t.String("type");
    const std::string name = t.String("name", type);
    std::shared_ptr<Track> track;
    // This type carries nothing but markers, so it has no filling of its own; its markers are read
    // at the end like those of the other types.
    if (type == "markers") {
        t.AllowOnly({"type", "name", "bind", "markers"});
        track = timeline.AddTrack<engine::timeline::MarkerTrack>(name);
    } else if (type == "animation") {
        t.AllowOnly({"type", "name", "bind", "markers", "keys"});
        auto animation = timeline.AddTrack<engine::timeline::AnimationTrack>(name);
        if (auto keys = t.Find("keys")) ReadAnimationKeys(*keys, *animation, context);
        track = animation;
    } else if (type == "skeleton") {
        t.AllowOnly({"type", "name", "bind", "markers", "clips"});
        auto skeleton = timeline.AddTrack<engine::timeline::SkeletonTrack>(name);
        if (auto clips = t.Find("clips")) {
            for (const auto& c : clips->Items()) {
                c.AllowOnly({"start", "duration", "animation", "loop", "track", "mix"});
                skeleton->AddClip(c.Number("start"), c.Number("duration"), c.String("animation"), c.Bool("loop", true), c.Int("track", 0),
                                  static_cast<float>(c.Number("mix", -1.0)));
            }
            // A name the bound skeleton lacks would play nothing.
            if (auto bind = t.Find("bind")) {
                // The nodes are copied into the step, because the optionals they come from end
                // with this call.
                context.Defer([where = *bind, list = *clips, &context] {
                    auto* target = context.ResolveNode(where).GetComponent<engine::skeleton::SkeletonComponent>();
                    // Not an error: a skeleton track may be bound to an object without a skeleton,
                    // or to one without data, and its animation names then go unchecked. A frame
                    // track is stricter and demands its Framer.
                    if (!target || !target->Data()) return;
                    for (const auto& c : list.Items()) {
                        const std::string animation = c.String("animation");
                        if (!target->Data()->FindAnimation(animation)) {
                            c["animation"].Fail("the skeleton of \"" + where.AsString() + "\" has no animation \"" + animation + "\"");
                        }
                    }
                });
            }
        }
        track = skeleton;
    } else if (type == "frame") {
        t.AllowOnly({"type", "name", "bind", "markers", "clips"});
        // The other track types may go without a binding; a frame track may not, and is refused
        // before it is added to the timeline.
        if (!t.Find("bind")) t.Fail("a frame track needs \"bind\": the object of its framer");
        auto frames = timeline.AddTrack<FrameTrack>(name);
        if (auto clips = t.Find("clips")) ReadFrameClips(*clips, *frames, context);
        const auto bind = t["bind"];
        // Called for its check alone, so a missing Framer fails at load. The result is dropped;
        // the binding itself is made in the timeline player's step.
        context.Defer([bind, &context] { ComponentAt<Framer>(bind, context); });
        track = frames;
    } else {
        t["type"].Fail("unknown track type \"" + type + "\"");
    }
    if (auto markers = t.Find("markers")) ReadMarkers(*markers, *track, context);
    // Kept for the deferred steps of the timeline players. A track without "bind" gets no entry
    // and so stays unbound.
    if (auto bind = t.Find("bind")) BindingsOf(context)->push_back({track, *bind});
}

// Goes over the members twice. The first pass makes an empty timeline for each, registers it and
// notes its place; the second reads the tracks. In a single pass, a jump from the first timeline
// to the second would look for a name not yet registered.
void ReadTimelines(const JsonNode& timelines, SceneFileContext& context) {
    // All timelines exist before any is filled, so jumps may name any of them.
    const auto members = timelines.Members();
    std::vector<std::shared_ptr<TimelineAsset>> made;
    for (const auto& [name, node] : members) {
        node.AllowOnly({"duration", "tracks"});
        // When the file gives no duration, Create receives -1.
        auto timeline = TimelineAsset::Create(name, node.Number("duration", -1.0));
        context.AddAsset(TIMELINES, node, name, timeline);
        PlacesOf(context)->Note(timeline.get(), node.Place());
        made.push_back(timeline);
    }
    // The first pass added exactly one timeline for each member, in the same order, so one index
    // serves both lists.
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (const auto& track : members[i].second["tracks"].Items()) ReadTrack(track, *made[i], context);
    }
}

// A sprite is made from its member name alone; the node behind the name may hold a comment and
// nothing else.
void ReadSprites(const JsonNode& sprites, SceneFileContext& context) {
    for (const auto& [name, node] : sprites.Members()) {
        node.AllowOnly({"comment"});
        context.AddAsset(SPRITES, node, name, engine::ui::MakeSprite(name));
    }
}

// A clip is described by its name and its length, which must be above 0, as the readers of levels
// and Music markers look it up by that name.
void ReadAudio(const JsonNode& clips, SceneFileContext& context) {
    for (const auto& [name, node] : clips.Members()) {
        node.AllowOnly({"length"});
        const double length = node.Number("length");
        if (length <= 0) node["length"].Fail("a clip's length must be positive");
        context.AddAsset(AUDIO, node, name, std::make_shared<const engine::AudioClip>(name, static_cast<float>(length)));
    }
}

// Loads each skeleton file on the spot, so readers that come later can check animations, bones and
// skins against real data.
void ReadSkeletons(const JsonNode& skeletons, SceneFileContext& context) {
    for (const auto& [name, node] : skeletons.Members()) {
        const std::string file = node.AsString();
        const std::filesystem::path rel(file);
        for (const auto& part : rel) {
            // The same test as in InsideContent, written out again, so a change to the path rule
            // has to be made in both places.
            if (part == ".." || rel.is_absolute()) node.Fail("expected a path inside the content folder");
        }
        context.AddAsset(SKELETONS, node, name, engine::skeleton::SkeletonJson::Load(context.ContentRoot() / rel));
    }
}


} // namespace

// Registers the asset kinds and then the component readers, each under the name a file gives as
// "type". Call it on the registry before a level scene is read with it. The order of the kinds
// matters: timelines come last because their tracks and markers look up sprites, audio, skeletons
// and skins while being read.
void RegisterLevelSceneFormat(engine::ComponentRegistry& registry) {
    registry.RegisterAssetKind(SPRITES, ReadSprites);
    registry.RegisterAssetKind(AUDIO, ReadAudio);
    registry.RegisterAssetKind(SKELETONS, ReadSkeletons);
    // Skins before timelines: a win dance on a timeline names its skin.
    registry.RegisterAssetKind(SKINS, ReadSkins);
    registry.RegisterAssetKind(TIMELINES, ReadTimelines);

    // Sets the data and skin first, because the animation and the state machine both need a
    // skeleton with data. Readers of other components on the same object rely on this one having
    // run before them.
    registry.Register("Skeleton", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "skeleton", "skin", "animation", "loop", "stateMachine"});
        auto& skeleton = node.AddComponent<engine::skeleton::SkeletonComponent>();
        try {
            skeleton.SetSkeletonData(context.Asset<const engine::skeleton::SkeletonData>(SKELETONS, p["skeleton"]), p.String("skin", ""));
        } catch (const engine::ContentError&) {
            // Let through as it is, since it already points at its own node. Without this clause
            // the next one would catch it and blame "skin" for an unknown skeleton.
            throw;
        } catch (const std::exception& e) {
            // What remains here comes without a place in the file, so it is reported at the "skin"
            // key.
            p["skin"].Fail(e.what());
        }
        // The name is checked before it is set, so a wrong one fails at load. The animation goes
        // on track 0 and loops unless "loop" is false.
        if (auto animation = p.Find("animation")) {
            if (!skeleton.Data()->FindAnimation(animation->AsString())) animation->Fail("the skeleton has no animation \"" + animation->AsString() + "\"");
            skeleton.GetAnimationState()->SetAnimation(0, animation->AsString(), p.Bool("loop", true));
        }
        // The character's animation state machine runs from its entry state.
        if (p.Bool("stateMachine", false) && !skeleton.StartStateMachine()) p["stateMachine"].Fail("the skeleton has no state machine");
    });

    registry.Register("TimelinePlayer", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "timeline", "playOnAwake"});
        auto& player = node.AddComponent<engine::timeline::TimelinePlayer>();
        // The asset is optional: a player may be left without one here.
        if (auto timeline = p.Find("timeline")) player.SetAsset(context.Asset<TimelineAsset>(TIMELINES, *timeline));
        player.SetPlayOnAwake(p.Bool("playOnAwake", false));
        engine::Ref<engine::timeline::TimelinePlayer> ref(&player);
        // Waits until the tracks and the objects they name are all read. Each player gets the full
        // list of the file, not just the tracks of its own asset, so the tracks of a timeline it
        // changes to later are bound as well.
        context.Defer([ref, &context] {
            auto bindings = BindingsOf(context);
            for (const auto& b : *bindings) {
                auto track = b.track.lock();
                // Resolved before the track is tested, so a wrong object name fails even when the
                // track is gone.
                engine::Node& target = context.ResolveNode(b.where);
                if (track && ref) ref->SetBinding(*track, engine::Ref<engine::Object>(&target));
            }
        });
    });
    // The level's own camera, which the story is seen through while the level is loaded.
    registry.Register("Camera", [](engine::Node& node, const JsonNode& p, SceneFileContext&) {
        p.AllowOnly({"type", "size"});
        node.AddComponent<engine::render::Camera2D>().SetOrthographicSize(Positive(p, "size", 9.6));
    });
    registry.Register("Framer", [](engine::Node& node, const JsonNode& p, SceneFileContext&) {
        p.AllowOnly({"type"});
        // Finds just what has been added so far, so the Camera must stand before the Framer among
        // the object's components.
        if (!node.GetComponent<engine::render::Camera2D>()) p.Fail("a framer goes on an object with a Camera");
        node.AddComponent<Framer>();
    });
    // The framer is looked up at once and not in a deferred step, so the object named by "framer"
    // must already carry it when this component is read.
    registry.Register("FloatingCameraEffect", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "framer", "amplitude", "period", "phase"});
        auto& effect = node.AddComponent<FloatingCameraEffect>();
        effect.m_amplitude = ReadVec2(p, "amplitude", {0, 1});
        effect.m_period = NonZero(p, "period", 1);
        // The file calls this "phase", while the component keeps it as m_offset.
        effect.m_offset = static_cast<float>(p.Number("phase", 0.0));
        // The effect registers when it is enabled, which comes after the scene is read.
        effect.m_framer = ComponentAt<Framer>(p["framer"], context);
    });
    registry.Register("Sprite", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "sprite", "size", "color", "order"});
        auto& sprite = node.AddComponent<engine::render::SpriteRenderer>();
        sprite.m_sprite = context.Asset<const engine::ui::Sprite>(SPRITES, p["sprite"]);
        const engine::Vec2 size = ReadVec2(p, "size", {0, 0});
        // Zero passes, and has to, because (0, 0) is the fallback when the file gives no size.
        if (!(size.x >= 0) || !(size.y >= 0)) p["size"].Fail("a sprite's size cannot be negative");
        sprite.m_size = size;
        if (auto color = p.Find("color")) sprite.m_color = color->AsColor();
        sprite.m_sortingOrder = p.Int("order", 0);
    });
    // The camera is looked up at once, so its object must have its Camera by now. The same holds
    // for the two row components below.
    registry.Register("Parallax", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "camera", "distance", "zeroPosition", "constY"});
        auto& parallax = node.AddComponent<motion::Parallax>();
        parallax.m_camera = ComponentAt<engine::render::Camera2D>(p["camera"], context);
        parallax.m_distance = NonZero(p, "distance", 1);
        // Without the key, the zero point is the local position the object has at this moment,
        // while the component is being read.
        if (auto zero = p.Find("zeroPosition")) parallax.m_zeroPosition = zero->AsVec3();
        else parallax.m_zeroPosition = node.transform.localPosition;
        parallax.m_constY = p.Bool("constY", false);
    });
    // The settings are taken at once, but the row itself is judged in a deferred step, when its
    // child objects and their sprites are there.
    registry.Register("ParallaxLoop", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "camera", "depth", "shift", "cycle", "forceUpdate"});
        auto& loop = node.AddComponent<motion::ParallaxLoop>();
        loop.m_targetCamera = ComponentAt<engine::render::Camera2D>(p["camera"], context);
        loop.m_depth = NonZero(p, "depth", 1);
        loop.m_shift = p.Bool("shift", true);
        loop.m_cycle = p.Bool("cycle", true);
        loop.m_forceUpdate = p.Bool("forceUpdate", false);
        engine::Node* row = &node;
        context.Defer([row, p] {
            // Adds up the widths of the direct children that have a sprite: tiles 4 and 6 wide
            // give a width of 10 and a count of 2. Children without a sprite are passed over.
            // Recycle differs here, as it searches deeper than the direct children.
            float width = 0;
            int tiles = 0;
            for (const auto& child : row->Children()) {
                if (auto* r = child->GetComponent<engine::render::SpriteRenderer>()) {
                    width += r->WorldSize().x;
                    ++tiles;
                }
            }
            // The count is kept beside the width to tell a row without tiles from tiles without
            // width, as both have a total of 0.
            if (tiles == 0) p.Fail("an endless row needs child objects with a Sprite");
            if (!(width > 0)) p.Fail("the tiles of an endless row have no width");
        });
    });
    registry.Register("Recycle", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "camera", "positions"});
        auto& recycle = node.AddComponent<motion::Recycle>();
        recycle.m_targetCamera = ComponentAt<engine::render::Camera2D>(p["camera"], context);
        if (auto positions = p.Find("positions")) {
            for (const auto& position : positions->Items()) recycle.m_positionsAtZero.push_back(position.AsVec3());
        }
        engine::Node* row = &node;
        // Deferred for the same reason as in ParallaxLoop: the tiles stand under this object and
        // are not there yet.
        context.Defer([row, p] {
            const auto sprites = row->GetComponentsInChildren<engine::render::SpriteRenderer>(true);
            float width = 0;
            for (auto* r : sprites) width += r->WorldSize().x;
            // Tested before the width, because an empty row has width 0 too and would get the less
            // fitting message.
            if (sprites.empty()) p.Fail("a recycled row needs objects with a Sprite under it");
            if (!(width > 0)) p.Fail("the tiles of a recycled row have no width");
            // Fewer positions than tiles are accepted, and so is a missing list. Three positions
            // for two tiles fail, as the third would have no tile to place.
            if (auto positions = p.Find("positions"); positions && positions->Items().size() > sprites.size()) {
                (*positions).Fail("more start positions than tiles");
            }
        });
    });
    // Needs the Skeleton to be added already, both to refer to it and to check the bone names
    // against its data.
    registry.Register("InertiaController", [](engine::Node& node, const JsonNode& p, SceneFileContext&) {
        p.AllowOnly({"type", "timeScale", "bones"});
        auto* skeleton = node.GetComponent<engine::skeleton::SkeletonComponent>();
        if (!skeleton) p.Fail("bone inertia goes on an object with a Skeleton, after it");
        auto& inertia = node.AddComponent<motion::InertiaController>();
        inertia.m_skeleton = engine::Ref<engine::skeleton::AnimatedSkeleton>(skeleton);
        inertia.m_timeScale = Positive(p, "timeScale", 100);
        for (const auto& b : p["bones"].Items()) {
            b.AllowOnly({"bone", "mass", "spring", "damping", "gravity", "anglePower", "positionPower", "simulatedAngle"});
            // Starts from the defaults of BoneConstants. Each number below falls back to the value
            // already in it, so a key left out keeps its default.
            motion::BoneConstants c(b.String("bone"));
            if (!skeleton->Data()->FindBone(c.m_boneName)) b["bone"].Fail("the skeleton has no bone \"" + c.m_boneName + "\"");
            c.m_mass = Positive(b, "mass", c.m_mass);
            c.m_spring = static_cast<float>(b.Number("spring", c.m_spring));
            if (c.m_spring < 0) b["spring"].Fail("a spring cannot push away");
            c.m_damping = static_cast<float>(b.Number("damping", c.m_damping));
            // Both ends are allowed: 0 keeps the whole speed and 1 keeps none, as the step check
            // below uses 1 minus this value.
            if (c.m_damping < 0 || c.m_damping > 1) b["damping"].Fail("damping is a fraction, 0 to 1");
            c.m_gravity = static_cast<float>(b.Number("gravity", c.m_gravity));
            c.m_anglePower = static_cast<float>(b.Number("anglePower", c.m_anglePower));
            c.m_positionPower = static_cast<float>(b.Number("positionPower", c.m_positionPower));
            c.m_simulatedAngle = static_cast<float>(b.Number("simulatedAngle", c.m_simulatedAngle));
            // A spring stiffer than the step can follow at 60 frames a second swings wider every frame.
            const float step = 1.0f / 60.0f, kept = 1 - c.m_damping;
            // With a time scale of 100 and no damping, a spring of 150 gives 150 * 100 / 3600 =
            // 4.17, above the limit of 2 * (1 + 1) = 4, and fails, while 140 gives 3.89 and
            // passes. Damping of 0.5 halves the left side to 2.08 and lowers the limit to 3, so
            // 150 passes. With damping 1 the left side is 0 and no stiffness fails. The mass plays
            // no part in this test.
            if (c.m_spring * inertia.m_timeScale * step * step * kept >= 2 * (1 + kept)) b["spring"].Fail("the spring is too stiff: the swing would diverge");
            inertia.m_bones.push_back(c);
        }
    });
    // Dresses the skeleton on the same object from a skin storage, filtered when attachments are listed.
    registry.Register("ApplySkin", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "storage", "applyOnStart", "defaultOnStart", "disabledAttachments"});
        auto* skeleton = node.GetComponent<engine::skeleton::SkeletonComponent>();
        if (!skeleton) p.Fail("a skin goes on an object with a Skeleton, after it");
        auto storage = context.Asset<const meta::SkinStorage>(SKINS, p["storage"]);
        // The default skins are a list of the combined storage, so just there can they be compared
        // with the skeleton. Another kind of storage is taken without this check.
        if (auto* combined = dynamic_cast<const meta::CombinedSkinStorage*>(storage.get())) {
            for (const auto& name : combined->m_defaultSkins) {
                if (!skeleton->Data()->FindSkin(name)) p["storage"].Fail("the skeleton has no skin \"" + name + "\" (a default of the storage)");
            }
        }
        meta::ApplySkin* apply = nullptr;
        // The presence of the key decides which component is added: an empty list still gives the
        // filtered one. Both are then set up through the same base pointer, so the settings below
        // are written once.
        if (auto disabled = p.Find("disabledAttachments")) {
            auto& filtered = node.AddComponent<meta::ApplyFilteredSkin>();
            for (const auto& a : disabled->Items()) filtered.m_disabledAttachments.push_back(a.AsString());
            apply = &filtered;
        } else {
            apply = &node.AddComponent<meta::ApplySkin>();
        }
        apply->m_skinStorage = storage;
        apply->m_skeleton = engine::Ref<engine::skeleton::AnimatedSkeleton>(skeleton);
        apply->m_applyOnStart = p.Bool("applyOnStart", true);
        apply->m_defaultOnStart = p.Bool("defaultOnStart", false);
    });
    // Shows the character on the same object off by firing its state machine's trigger for `shopType`.
    registry.Register("PlayerSkinShop", [](engine::Node& node, const JsonNode& p, SceneFileContext&) {
        p.AllowOnly({"type", "shopType"});
        auto* skeleton = node.GetComponent<engine::skeleton::SkeletonComponent>();
        if (!skeleton) p.Fail("a skin shop goes on an object with a Skeleton, after it");
        auto& shop = node.AddComponent<meta::PlayerSkinShop>();
        shop.type = p.Int("shopType");
        shop._animator = engine::Ref<engine::skeleton::AnimatedSkeleton>(skeleton);
        // A shop type without a trigger skips both checks, so its skeleton needs no state machine.
        if (auto trigger = meta::PlayerSkinShop::TriggerFor(shop.type)) {
            const auto& machine = skeleton->Data()->StateMachine();
            // Comes first, because the trigger on the next line is looked up in this machine.
            if (!machine) p["shopType"].Fail("the skeleton has no state machine to fire \"" + std::string(*trigger) + "\" in");
            if (!machine->HasTrigger(*trigger)) p["shopType"].Fail("the skeleton's state machine has no trigger \"" + std::string(*trigger) + "\"");
        }
    });
    registry.Register("Vibrator", [](engine::Node& node, const JsonNode& p, SceneFileContext&) {
        p.AllowOnly({"type"});
        node.AddComponent<meta::Vibrator>();
    });
    // The icon and numbers are set at once. The thinker and the bubble's objects are named as
    // scene objects, which may stand later in the file, so they wait for the deferred step.
    registry.Register("SpeechBubble", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "thinker", "icon", "duration", "bone", "objects"});
        auto& bubble = node.AddComponent<SpeechBubbleAnimation>();
        if (auto icon = p.Find("icon")) bubble.m_bubbleIcon = context.Asset<const engine::ui::Sprite>(SPRITES, *icon);
        bubble.m_duration = static_cast<float>(p.Number("duration", 2.0));
        bubble.m_boneName = p.String("bone", "bone_Head_Main");
        engine::Ref<SpeechBubbleAnimation> ref(&bubble);
        const auto thinker = p.Find("thinker");
        const auto objects = p.Find("objects");
        context.Defer([ref, thinker, objects, &context] {
            // The reference is tested because the step runs later, when the component may no
            // longer be there.
            if (!ref) return;
            if (thinker) ref->m_thinker = ComponentAt<engine::skeleton::SkeletonComponent>(*thinker, context);
            if (objects) {
                // An entry here may be an object of whatever kind, while the thinker above must
                // have a Skeleton component.
                for (const auto& o : objects->Items()) ref->m_bubbleObjects.push_back(engine::Ref<engine::Node>(&context.ResolveNode(o)));
            }
        });
    });
    // Builds a page-based level. The Level, its pages and options are made right here in file
    // order, with cutscenes looked up among the timelines already read; the director alone waits
    // for the deferred step. A file with a wrong page fails as a whole, so no level is left with
    // part of its pages.
    registry.Register("LevelComponent", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "director", "music", "reviveActor", "winDance", "pages", "gameOverScreen", "reviveScreen"});
        auto& component = node.AddComponent<LevelComponent>();
        auto places = PlacesOf(context);
        places->Note(&component, p.Place());
        // Shares the list instead of copying it, so the places noted after this line, such as
        // those of the pages below, reach the component too.
        component.m_places = places;
        auto level = std::make_shared<Level>();
        if (auto actor = p.Find("reviveActor")) {
            level->m_reviveActor = ReadEnum<ReviveActor>(*actor, {{"Zub", ReviveActor::Zub}, {"ZuvoDizo", ReviveActor::ZuvoDizo}, {"Maniac", ReviveActor::Maniac}});
        }
        if (auto dance = p.Find("winDance")) level->m_winDance = ReadWinDance(*dance, context);
        auto cutscene = [&context](const JsonNode& n) { return context.Asset<TimelineAsset>(TIMELINES, n); };
        const auto pages = p["pages"].Items();
        if (pages.empty()) p["pages"].Fail("a page-based level needs pages");
        for (const auto& pageNode : pages) {
            const std::string type = pageNode.String("type");
            if (type == "Transition") {
                pageNode.AllowOnly({"type", "cutscene"});
                auto page = std::make_shared<TransitionPage>();
                page->Init(*level, cutscene(pageNode["cutscene"]));
                places->Note(page.get(), pageNode.Place());
                level->m_pages.push_back(page);
            } else if (type == "Choice") {
                pageNode.AllowOnly({"type", "intro", "outro", "options"});
                auto page = std::make_shared<ChoicePage>();
                // The intro goes first and the outro second. Both have the same type, so the
                // compiler would not notice a swap.
                page->Init(*level, cutscene(pageNode["intro"]), cutscene(pageNode["outro"]));
                const auto options = pageNode["options"].Items();
                if (options.empty() || options.size() > 3) pageNode["options"].Fail("a choice has one to three options");
                bool good = false;
                for (const auto& o : options) {
                    o.AllowOnly({"icon", "outcome", "cutscene"});
                    auto option = std::make_shared<ChoiceOption>();
                    option->Init(*page, cutscene(o["cutscene"]));
                    option->Icon(context.Asset<const engine::ui::Sprite>(SPRITES, o["icon"]));
                    option->Type(ReadOutcome(o["outcome"]));
                    // The text itself is a valid outcome, so ReadOutcome lets it through and the
                    // refusal has to come here.
                    if (option->Type() == OutcomeType::OneTimeSpecial) o["outcome"].Fail("page-based levels use only Good, Bad and Special options");
                    // Turns true with the first option that is not Bad and stays so. Bad, Bad,
                    // Special makes the page passable; Bad, Bad does not.
                    good = good || option->Type() != OutcomeType::Bad;
                    page->m_choiceOptions.push_back(option);
                }
                // Every page must be passable, or the level could never be won.
                if (!good) pageNode["options"].Fail("a choice page needs an option that is not Bad");
                places->Note(page.get(), pageNode.Place());
                level->m_pages.push_back(page);
            } else {
                pageNode["type"].Fail("unknown page type \"" + type + "\" (Transition, Choice)");
            }
        }
        component.m_level = level;
        if (auto music = p.Find("music")) component.m_music = context.Asset<const engine::AudioClip>(AUDIO, *music);
        // The fallback names of both screens are the same as in the LevelPlayer reader below; keep
        // them in step.
        component.m_gameOverScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(p.String("gameOverScreen", "GameOverScreen"), false);
        component.m_reviveScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(p.String("reviveScreen", "ReviveScreen"), false);
        engine::Ref<LevelComponent> ref(&component);
        const auto director = p["director"];
        // The timeline player may belong to an object further on in the file, so it is looked up
        // once the scene is read.
        context.Defer([ref, director, &context] {
            if (ref) ref->m_director = ComponentAt<engine::timeline::TimelinePlayer>(director, context);
        });
    });
    // Sets up a timeline level: timelines, music and screens at once, and the components it works
    // with in a deferred step. The markers on the timelines were already made by ReadTimelines, so
    // nothing of the story is built here.
    registry.Register("LevelPlayer", [](engine::Node& node, const JsonNode& p, SceneFileContext& context) {
        p.AllowOnly({"type", "timelines", "music", "director", "vibrator", "bubble", "gameOverScreen", "reviveScreen"});
        auto& level = node.AddComponent<LevelPlayer>();
        auto places = PlacesOf(context);
        places->Note(&level, p.Place());
        level.m_places = places;
        // Takes the timelines of the whole file, whether or not "timelines" lists them. A jump may
        // lead to one that is not listed, and without this list nothing in the level would own it.
        for (const auto& name : context.AssetNames(TIMELINES)) level.m_sceneTimelines.push_back(context.FindAsset<TimelineAsset>(TIMELINES, name));
        // This list is what Awake builds the level's details from, and ChoiceCount answers from
        // those. Naming timelines here therefore narrows what is counted, while leaving the key
        // out takes in every timeline of the file.
        if (auto timelines = p.Find("timelines")) {
            for (const auto& t : timelines->Items()) level.m_timelines.push_back(context.Asset<TimelineAsset>(TIMELINES, t));
        } else {
            for (const auto& name : context.AssetNames(TIMELINES)) level.m_timelines.push_back(context.FindAsset<TimelineAsset>(TIMELINES, name));
        }
        if (auto music = p.Find("music")) level.m_music = context.Asset<const engine::AudioClip>(AUDIO, *music);
        level.m_gameOverScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(p.String("gameOverScreen", "GameOverScreen"), false);
        level.m_reviveScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(p.String("reviveScreen", "ReviveScreen"), false);
        engine::Ref<LevelPlayer> ref(&level);
        const auto director = p["director"];
        // The vibrator and the bubble are optional and kept as found or not; the director has no
        // such choice.
        const auto vibrator = p.Find("vibrator");
        const auto bubble = p.Find("bubble");
        // The level component wakes after the whole scene is read, so its references are set first.
        context.Defer([ref, director, vibrator, bubble, &context] {
            if (!ref) return;
            ref->m_director = ComponentAt<engine::timeline::TimelinePlayer>(director, context);
            // When the file names no vibrator or bubble, the reference stays as it was made, and
            // PlayLevel passes it on to its scenario like that.
            if (vibrator) ref->m_vibrator = ComponentAt<meta::Vibrator>(*vibrator, context);
            if (bubble) ref->m_bubble = ComponentAt<SpeechBubbleAnimation>(*bubble, context);
        });
    });
}

} // namespace story
