#include "engine/skeleton/SkeletonJson.h"

#include "engine/assets/JsonDocument.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/StateMachineData.h"

#include <cmath>

namespace engine::skeleton {

namespace {

float Float(const JsonNode& node, const std::string& key, float fallback) {
    if (!node.Has(key)) return fallback;
    const JsonNode value = node[key];
    const double v = value.AsNumber();
    if (!std::isfinite(v)) value.Fail("expected a finite number");
    return static_cast<float>(v);
}

float Time(const JsonNode& key) {
    const JsonNode value = key["time"];
    const float t = static_cast<float>(value.AsNumber());
    if (!(t >= 0)) value.Fail("a key time must be 0 or more");
    return t;
}

Color ReadColor(const JsonNode& node, const std::string& key) {
    if (!node.Has(key)) return Color::White();
    const JsonNode value = node[key];
    auto items = value.Items();
    if (items.size() != 3 && items.size() != 4) value.Fail("a colour has 3 or 4 channels");
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < items.size(); ++i) {
        c[i] = static_cast<float>(items[i].AsNumber());
        if (!(c[i] >= 0 && c[i] <= 1)) items[i].Fail("a colour channel lies in 0..1");
    }
    return {c[0], c[1], c[2], c[3]};
}

CurveType ReadCurve(const JsonNode& key) {
    const std::string curve = key.String("curve", std::string("linear"));
    if (curve == "linear") return CurveType::Linear;
    if (curve == "stepped") return CurveType::Stepped;
    key["curve"].Fail("unknown curve \"" + curve + "\" (linear or stepped)");
}

// Keys of one timeline must come in increasing time order.
void CheckOrder(const JsonNode& key, float time, float& last) {
    if (time <= last) key["time"].Fail("keys must come in increasing time order");
    last = time;
}

void ReadBoneTimelines(const JsonNode& bones, const SkeletonData& data, Animation& animation) {
    for (auto& [boneName, timelines] : bones.Members()) {
        const int bone = data.FindBoneIndex(boneName);
        if (bone < 0) timelines.Fail("unknown bone \"" + boneName + "\"");
        timelines.AllowOnly({"translate", "rotate", "scale"});
        for (auto& [kind, keys] : timelines.Members()) {
            float last = -1;
            for (auto& key : keys.Items()) {
                const float time = Time(key);
                CheckOrder(key, time, last);
                const CurveType curve = ReadCurve(key);
                if (kind == "rotate") {
                    key.AllowOnly({"time", "angle", "curve"});
                    animation.KeyRotate(bone, time, Float(key, "angle", 0), curve);
                } else if (kind == "translate") {
                    key.AllowOnly({"time", "x", "y", "curve"});
                    animation.KeyTranslate(bone, time, Float(key, "x", 0), Float(key, "y", 0), curve);
                } else {
                    key.AllowOnly({"time", "x", "y", "curve"});
                    animation.KeyScale(bone, time, Float(key, "x", 1), Float(key, "y", 1), curve);
                }
            }
        }
    }
}

void ReadAnimation(const std::string& name, const JsonNode& node, SkeletonData& data) {
    node.AllowOnly({"duration", "bones", "slots", "events"});
    Animation& animation = data.AddAnimation(name);
    if (auto bones = node.Find("bones")) ReadBoneTimelines(*bones, data, animation);
    if (auto slots = node.Find("slots")) {
        for (auto& [slotName, timelines] : slots->Members()) {
            const int slot = data.FindSlotIndex(slotName);
            if (slot < 0) timelines.Fail("unknown slot \"" + slotName + "\"");
            timelines.AllowOnly({"attachment"});
            float last = -1;
            for (auto& key : timelines["attachment"].Items()) {
                key.AllowOnly({"time", "name"});
                const float time = Time(key);
                CheckOrder(key, time, last);
                std::string attachment = key["name"].Value().is_null() ? std::string() : key["name"].AsString();
                animation.KeyAttachment(slot, time, std::move(attachment));
            }
        }
    }
    if (auto events = node.Find("events")) {
        for (auto& key : events->Items()) {
            key.AllowOnly({"time", "name"});
            const std::string eventName = key["name"].AsString();
            const int event = data.FindEventIndex(eventName);
            if (event < 0) key["name"].Fail("unknown event \"" + eventName + "\"");
            animation.KeyEvent(Time(key), event);
        }
    }
    if (auto duration = node.Find("duration")) {
        const double d = duration->AsNumber();
        if (!(d >= 0)) duration->Fail("a duration must be 0 or more");
        animation.SetDuration(static_cast<float>(d));
    }
}

// The state machine comes after the animations its states play.
std::shared_ptr<StateMachineData> ReadStateMachine(const JsonNode& node, const SkeletonData& data) {
    node.AllowOnly({"entry", "triggers", "states", "transitions"});
    auto machine = std::make_shared<StateMachineData>();
    if (auto triggers = node.Find("triggers")) {
        for (auto& trigger : triggers->Items()) {
            const std::string name = trigger.AsString();
            if (name.empty()) trigger.Fail("a trigger needs a name");
            if (machine->HasTrigger(name)) trigger.Fail("a second trigger named \"" + name + "\"");
            machine->AddTrigger(name);
        }
    }
    const auto states = node["states"].Members();
    if (states.empty()) node["states"].Fail("a state machine needs at least one state");
    for (auto& [name, state] : states) {
        state.AllowOnly({"animation", "loop"});
        const std::string animation = state.String("animation", name);
        if (!data.FindAnimation(animation)) (state.Has("animation") ? state["animation"] : state).Fail("unknown animation \"" + animation + "\"");
        machine->AddState(name, animation, state.Bool("loop", true));
    }
    const JsonNode entry = node["entry"];
    if (machine->FindState(entry.AsString()) < 0) entry.Fail("unknown state \"" + entry.AsString() + "\"");
    machine->SetEntry(entry.AsString());
    if (auto transitions = node.Find("transitions")) {
        for (auto& t : transitions->Items()) {
            t.AllowOnly({"from", "to", "trigger", "mix"});
            const std::string from = t.String("from", std::string());
            if (t.Has("from") && machine->FindState(from) < 0) t["from"].Fail("unknown state \"" + from + "\"");
            const std::string to = t["to"].AsString();
            if (machine->FindState(to) < 0) t["to"].Fail("unknown state \"" + to + "\"");
            const std::string trigger = t.String("trigger", std::string());
            if (t.Has("trigger") && !machine->HasTrigger(trigger)) t["trigger"].Fail("unknown trigger \"" + trigger + "\" (not in /stateMachine/triggers)");
            if (trigger.empty() && from.empty()) t.Fail("a transition from any state needs a trigger");
            const float mix = Float(t, "mix", -1);
            if (t.Has("mix") && mix < 0) t["mix"].Fail("a mix duration must be 0 or more");
            machine->AddTransition(from, to, trigger, mix);
        }
    }
    return machine;
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Load(const std::filesystem::path& file, const SpriteResolver& resolver) {
    auto document = JsonDocument::Load(file);
    return Read(document->Root(), resolver);
}

std::shared_ptr<SkeletonData> SkeletonJson::Parse(const std::string& text, const std::string& fileName, const SpriteResolver& resolver) {
    auto document = JsonDocument::Parse(text, fileName);
    return Read(document->Root(), resolver);
}

std::shared_ptr<SkeletonData> SkeletonJson::Read(const JsonNode& root, const SpriteResolver& resolver) {
    root.AllowOnly({"name", "pixelsPerUnit", "defaultMix", "bones", "slots", "skins", "events", "animations", "mixes", "stateMachine"});
    auto data = std::make_shared<SkeletonData>(root.String("name", std::string()));
    if (root.Has("pixelsPerUnit")) {
        const float pixels = Float(root, "pixelsPerUnit", SkeletonData::DEFAULT_PIXELS_PER_UNIT);
        if (!(pixels > 0)) root["pixelsPerUnit"].Fail("pixels per world unit must be more than 0");
        data->SetPixelsPerUnit(pixels);
    }
    if (root.Has("defaultMix")) {
        const float mix = Float(root, "defaultMix", 0);
        if (mix < 0) root["defaultMix"].Fail("a mix duration must be 0 or more");
        data->SetDefaultMix(mix);
    }

    const auto bones = root["bones"].Items();
    if (bones.empty()) root["bones"].Fail("a skeleton needs at least one bone");
    for (auto& node : bones) {
        node.AllowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        const std::string name = node["name"].AsString();
        if (name.empty()) node["name"].Fail("a bone needs a name");
        if (data->FindBone(name)) node["name"].Fail("a second bone named \"" + name + "\"");
        const std::string parent = node.String("parent", std::string());
        if (!parent.empty() && !data->FindBone(parent))
            node["parent"].Fail("unknown parent \"" + parent + "\" (parents come before their children)");
        if (parent.empty() && !data->Bones().empty()) node.Fail("only the first bone may be without a parent");
        BoneData& bone = data->AddBone(name, parent);
        bone.x = Float(node, "x", 0);
        bone.y = Float(node, "y", 0);
        bone.rotation = Float(node, "rotation", 0);
        bone.scaleX = Float(node, "scaleX", 1);
        bone.scaleY = Float(node, "scaleY", 1);
        bone.length = Float(node, "length", 0);
    }

    if (auto slots = root.Find("slots")) {
        for (auto& node : slots->Items()) {
            node.AllowOnly({"name", "bone", "attachment", "color"});
            const std::string name = node["name"].AsString();
            if (data->FindSlot(name)) node["name"].Fail("a second slot named \"" + name + "\"");
            const std::string bone = node["bone"].AsString();
            if (!data->FindBone(bone)) node["bone"].Fail("unknown bone \"" + bone + "\"");
            SlotData& slot = data->AddSlot(name, bone, node.String("attachment", std::string()));
            slot.color = ReadColor(node, "color");
        }
    }

    if (auto skins = root.Find("skins")) {
        for (auto& [skinName, slotsNode] : skins->Members()) {
            Skin& skin = data->AddSkin(skinName);
            for (auto& [slotName, attachments] : slotsNode.Members()) {
                const int slot = data->FindSlotIndex(slotName);
                if (slot < 0) attachments.Fail("unknown slot \"" + slotName + "\"");
                for (auto& [attachmentName, node] : attachments.Members()) {
                    node.AllowOnly({"image", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
                    const std::string image = node.String("image", attachmentName);
                    ui::SpritePtr sprite = resolver ? resolver(image) : ui::MakeSprite(image);
                    if (!sprite) node.Fail("unknown image \"" + image + "\"");
                    auto attachment = std::make_shared<Attachment>(attachmentName, sprite);
                    attachment->x = Float(node, "x", 0);
                    attachment->y = Float(node, "y", 0);
                    attachment->rotation = Float(node, "rotation", 0);
                    attachment->scaleX = Float(node, "scaleX", 1);
                    attachment->scaleY = Float(node, "scaleY", 1);
                    const Vec2 size = sprite->Size();
                    attachment->width = Float(node, "width", size.x);
                    attachment->height = Float(node, "height", size.y);
                    attachment->color = ReadColor(node, "color");
                    skin.SetAttachment(slot, attachmentName, std::move(attachment));
                }
            }
        }
    }

    if (auto events = root.Find("events")) {
        for (auto& [name, node] : events->Members()) {
            node.AllowOnly({"int", "float", "string"});
            EventData& event = data->AddEvent(name);
            event.intValue = node.Int("int", 0);
            event.floatValue = Float(node, "float", 0);
            event.stringValue = node.String("string", std::string());
        }
    }

    if (auto animations = root.Find("animations")) {
        for (auto& [name, node] : animations->Members()) ReadAnimation(name, node, *data);
    }

    if (auto mixes = root.Find("mixes")) {
        for (auto& node : mixes->Items()) {
            node.AllowOnly({"from", "to", "duration"});
            const std::string from = node["from"].AsString(), to = node["to"].AsString();
            if (!data->FindAnimation(from)) node["from"].Fail("unknown animation \"" + from + "\"");
            if (!data->FindAnimation(to)) node["to"].Fail("unknown animation \"" + to + "\"");
            const float duration = Float(node, "duration", 0);
            if (duration < 0) node["duration"].Fail("a mix duration must be 0 or more");
            data->SetMix(from, to, duration);
        }
    }
    if (auto machine = root.Find("stateMachine")) data->SetStateMachine(ReadStateMachine(*machine, *data));
    return data;
}

} // namespace engine::skeleton
