#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

/// The system's web browser.
class Browser : public System {
public:
    Browser();

    /// Hands an address to the system, and tells whether it was taken. Tests put their own here.
    std::function<bool(const std::string& address)> opener;
};

/// Shows an http or https address in the browser. Anything else is refused; a failure is logged as an error.
bool OpenWebAddress(const std::string& address);
