#include "platform/web.h"

#include <SDL.h>

namespace {

bool IsWebAddress(std::string_view address) {
    // As unsigned char, the bytes of UTF-8 letters count as visible; as negative chars they would
    // be refused.
    const auto isVisible = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, isVisible);
}

}  // namespace

Browser::Browser() : opener([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }) {}

bool OpenWebAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogError("Not a web address: {}", address);
        return false;
    }
    const bool opened = The<Browser>().opener(address);
    if (!opened) LogError("No browser could open {}", address);
    return opened;
}
