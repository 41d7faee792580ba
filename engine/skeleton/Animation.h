#pragma once

#include "engine/core/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::skeleton {

// How a key moves towards the next one.
enum class CurveType { Linear, Stepped };

enum class BoneProperty { Translate, Rotate, Scale };

// Keys of one property of one bone. Translate keys are offsets from the setup
// position, rotate keys are degrees added to the setup rotation (in `x`), scale
// keys multiply the setup scale.
struct BoneTimeline {
    struct Key {
        float time;
        float x, y;
        CurveType curve;
    };
    int bone = 0;
    BoneProperty property = BoneProperty::Translate;
    std::vector<Key> keys;

    // The keyed value at a time (held before the first and after the last key).
    Vec2 Sample(float time) const;
};

// Which attachment a slot shows from each key on (empty: none).
struct AttachmentTimeline {
    struct Key {
        float time;
        std::string name;
    };
    int slot = 0;
    std::vector<Key> keys;
    // The key in effect at a time, or null before the first key.
    const Key* At(float time) const;
};

struct EventKey {
    float time;
    int event; // index into the skeleton data's events
};

// A named animation of a skeleton, keyed per bone, with slot attachment keys
// and named events. Keys of one timeline must come in increasing time order.
class Animation {
public:
    explicit Animation(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The explicit duration, or the time of the last key when none was set.
    float Duration() const;
    void SetDuration(float seconds) { duration_ = seconds; }

    void KeyTranslate(int bone, float time, float x, float y, CurveType curve = CurveType::Linear);
    void KeyRotate(int bone, float time, float degrees, CurveType curve = CurveType::Linear);
    void KeyScale(int bone, float time, float x, float y, CurveType curve = CurveType::Linear);
    void KeyAttachment(int slot, float time, std::string attachment);
    void KeyEvent(float time, int event);

    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    const std::vector<AttachmentTimeline>& AttachmentTimelines() const { return attachments_; }
    const std::vector<EventKey>& Events() const { return events_; }

private:
    void AddKey(int bone, BoneProperty property, BoneTimeline::Key key);

    std::string name_;
    float duration_ = -1;
    std::vector<BoneTimeline> bones_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<EventKey> events_;
};

} // namespace engine::skeleton
