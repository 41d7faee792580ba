#include "screens/ScreenManager.h"

namespace screens {

std::unique_ptr<ScreenManagerImpl>& ScreenManager::ImplInstance() {
    static std::unique_ptr<ScreenManagerImpl> instance;
    return instance;
}

ScreenManagerImpl& ScreenManager::Impl() {
    auto& instance = ImplInstance();
    if (!instance) instance = std::make_unique<ScreenManagerImpl>();
    return *instance;
}

void ScreenManager::Reset() { ImplInstance() = std::make_unique<ScreenManagerImpl>(); }

} // namespace screens
