#pragma once

#include <stdexcept>
#include <string>

namespace page_baker {

// A file the baker cannot make a good page of; the message gives the reason.
class BakeRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace page_baker
