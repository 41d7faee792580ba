#pragma once

#include "screens/TransitionHandlers.h"
#include "screens/TransitionType.h"

#include <functional>
#include <map>

namespace screens {

using TransitionHandler = std::function<void(engine::Ref<IScreen>, engine::Ref<IScreen>, RequestPtr, std::function<void()>)>;

// The table from transition type to its handler.
class Transitions {
public:
    static const std::map<TransitionType, TransitionHandler>& Table();
    // A type outside the five fails with an argument-out-of-range error.
    static void Run(TransitionType type, engine::Ref<IScreen> from, engine::Ref<IScreen> to, RequestPtr request,
                    std::function<void()> callback);
};

} // namespace screens
