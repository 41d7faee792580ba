#pragma once

#include <string>

namespace engine {

// A piece of sound content, known by its asset name and length.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

} // namespace engine
