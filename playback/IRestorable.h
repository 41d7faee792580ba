#pragma once

namespace story {

// Something that a level snapshot stores and restores with the play state.
class IRestorable {
public:
    virtual ~IRestorable() = default;
    virtual void OnStore() = 0;
    virtual void OnRestore() = 0;
};

} // namespace story
