#pragma once

#include "engine/core/Event.h"
#include "screens/Request.h"

namespace screens {

// A screen's Requested event: raised with the request a show was given.
class RequestEvent : public engine::Event<RequestPtr> {};

} // namespace screens
