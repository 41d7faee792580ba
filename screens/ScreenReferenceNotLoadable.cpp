/*
 * Throws from each loading operation, so pushing or replacing with an unregistered screen fails in
 * Load.
 */
#include "screens/ScreenReferenceNotLoadable.h"

#include "engine/core/Errors.h"

namespace screens {

bool ScreenReferenceNotLoadable::IsLoaded() { throw engine::NotImplementedError(); }

void ScreenReferenceNotLoadable::Load(Callback) { throw engine::NotImplementedError(); }

void ScreenReferenceNotLoadable::Unload() { throw engine::NotImplementedError(); }

} // namespace screens
