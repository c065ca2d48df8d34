#pragma once
// WebLink: opens a web address in the system's browser. Only http and https addresses are
// handed on; anything else (and an empty address) is refused with a log line.

#include <string>
#include <string_view>

namespace engine {

class WebLink {
public:
    static bool IsOpenable(std::string_view address);  // http:// or https://, no spaces
    static bool Open(std::string_view address);        // false when refused or SDL failed
    // Percent-encodes everything but unreserved characters (RFC 3986), for a query value.
    static std::string EscapeQueryValue(std::string_view value);
};

}  // namespace engine
