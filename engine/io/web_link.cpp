/*
 * Checks a web address and passes it to SDL to open, and separately escapes text for use inside a
 * query. Open runs IsOpenable first and logs both refusals and SDL failures; escaping is left to
 * the caller while building the address.
 */
#include "engine/io/web_link.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"

namespace engine {

bool WebLink::IsOpenable(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    if (!web) return false;
    for (const char c : address) {
        // Rejects spaces, control characters and DEL. The cast lets UTF-8 bytes above 0x7F pass;
        // as signed chars they would be negative and count as below a space.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return true;
}

bool WebLink::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        Log::Warning("web link refused: \"" + std::string(address) + "\"");
        return false;
    }
    // SDL needs a zero-terminated string, which a string_view does not promise.
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("web link " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string WebLink::EscapeQueryValue(std::string_view value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // isalnum is undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes %20, and a two-byte character C3 A9 becomes
            // %C3%A9.
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

}  // namespace engine
