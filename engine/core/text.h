#pragma once
// Small text helpers shared by the readers of what people type (scripts, options, data files).

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/platform.h"

namespace engine {

// ASCII letters compared without their case; other bytes as they are.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The number the whole word spells (no sign of its own for unsigned types, no spaces, nothing
// after it); nothing when it spells none or one out of T's range.
template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    T value{};
    const auto [end, error] = FromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace engine
