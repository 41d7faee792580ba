#pragma once

#include "screens/Request.h"

namespace story_ui {

// The visit of the placeholder advert screen; it carries nothing.
class AdRequest : public screens::Request {};

} // namespace story_ui
