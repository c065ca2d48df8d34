/*
 * Keeps the one advert implementation in use and supplies the default, which turns each call into
 * a log line. Calls go through Current to whatever Slot holds, and Replace swaps that object.
 */
#include "game/ads/adverts.h"

#include "engine/core/log.h"

namespace voxisle {
namespace {

// Built on the first call, so it is ready however early Current is used. Replace never stores
// null, which is why Current can dereference without a check.
std::unique_ptr<Adverts>& Slot() {
    static std::unique_ptr<Adverts> adverts = std::make_unique<LoggingAdverts>();
    return adverts;
}

std::string Kinds(AdvertKind kinds) { return std::to_string(static_cast<unsigned>(kinds)); }

void Say(const std::string& what) { engine::Log::Info("adverts: " + what); }

}  // namespace

Adverts& Adverts::Current() { return *Slot(); }

void Adverts::Replace(std::unique_ptr<Adverts> adverts) {
    // The assignment destroys the previous implementation, so a reference taken earlier from
    // Current must not be used after this.
    Slot() = adverts ? std::move(adverts) : std::make_unique<LoggingAdverts>();
}

void LoggingAdverts::SetAutoCache(AdvertKind kinds, bool on) {
    Say("SetAutoCache " + Kinds(kinds) + (on ? " on" : " off"));
}
void LoggingAdverts::ConfirmKind(AdvertKind kind) { Say("ConfirmKind " + Kinds(kind)); }
void LoggingAdverts::Initialize(std::string_view appKey, AdvertKind kinds) {
    // The key is a secret of the deployment: name only whether there is one.
    Say("Initialize " + Kinds(kinds) + (appKey.empty() ? " without a key" : " with a key"));
}
void LoggingAdverts::ShowFullScreen(AdvertKind kinds) { Say("ShowFullScreen " + Kinds(kinds)); }
void LoggingAdverts::ShowInterstitialAt(std::string_view location) {
    Say("ShowInterstitialAt " + std::string(location));
}
void LoggingAdverts::ShowMoreAppsAt(std::string_view location) {
    Say("ShowMoreAppsAt " + std::string(location));
}

}  // namespace voxisle
