/*
 * Looks up the handler for a transition type in a map built on first use, and runs it with the
 * screens, the request and the callback moved in.
 */
#include "screens/Transitions.h"

#include "engine/core/Errors.h"

namespace screens {

const std::map<TransitionType, TransitionHandler>& Transitions::Table() {
    static const std::map<TransitionType, TransitionHandler> table = {
        {TransitionType::Simultaneous, &TransitionHandlers::Simultaneous},
        {TransitionType::HideThenShow, &TransitionHandlers::HideThenShow},
        {TransitionType::ShowThenHide, &TransitionHandlers::ShowThenHide},
        {TransitionType::OnlyShow, &TransitionHandlers::OnlyShow},
        {TransitionType::OnlyHide, &TransitionHandlers::OnlyHide},
    };
    return table;
}

void Transitions::Run(TransitionType type, engine::Ref<IScreen> from, engine::Ref<IScreen> to, RequestPtr request,
                      std::function<void()> callback) {
    const auto& table = Table();
    auto it = table.find(type);
    // An enum value cast from an arbitrary integer can lie outside the table, so the lookup is
    // checked before the iterator is used.
    if (it == table.end()) throw engine::ArgumentOutOfRangeError("type");
    it->second(std::move(from), std::move(to), std::move(request), std::move(callback));
}

} // namespace screens
