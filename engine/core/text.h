#pragma once
// Small text helpers shared by the readers of names people type (scripts, options).

#include <algorithm>
#include <string_view>

namespace engine {

// ASCII letters compared without their case; other bytes as they are.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace engine
