#pragma once
// Adverts: the calls the menus make to show adverts. The game ships with no advertising network:
// the implementation in use logs each call and shows nothing; a build for a store may put a
// real one in its place.

#include <memory>
#include <string>
#include <string_view>

namespace voxisle {

enum class AdvertKind : unsigned {
    Interstitial = 1,
    SkippableVideo = 2,
    NonSkippableVideo = 4,
    AnyFullScreen = Interstitial | SkippableVideo | NonSkippableVideo,
};

class Adverts {
public:
    static constexpr const char* HOME_SCREEN = "Home Screen";  // the location the menu uses

    virtual ~Adverts() = default;
    virtual void SetAutoCache(AdvertKind kinds, bool on) = 0;
    virtual void ConfirmKind(AdvertKind kind) = 0;
    virtual void Initialize(std::string_view appKey, AdvertKind kinds) = 0;
    virtual void ShowFullScreen(AdvertKind kinds) = 0;
    virtual void ShowInterstitialAt(std::string_view location) = 0;
    virtual void ShowMoreAppsAt(std::string_view location) = 0;

    static Adverts& Current();                              // the logging one unless replaced
    static void Replace(std::unique_ptr<Adverts> adverts);  // null puts the logging one back
};

// Writes one log line per call ("adverts: ShowFullScreen 7") and shows nothing.
class LoggingAdverts : public Adverts {
public:
    void SetAutoCache(AdvertKind kinds, bool on) override;
    void ConfirmKind(AdvertKind kind) override;
    void Initialize(std::string_view appKey, AdvertKind kinds) override;
    void ShowFullScreen(AdvertKind kinds) override;
    void ShowInterstitialAt(std::string_view location) override;
    void ShowMoreAppsAt(std::string_view location) override;
};

}  // namespace voxisle
