#pragma once
// myAds: starts the adverts when the main menu first opens and lives on across scenes. Only one
// ever runs: a copy made by a later visit to the menu removes itself at once.

#include <string>

#include "engine/core/component.h"

namespace voxisle {

class myAds : public engine::Component {
public:
    std::string appKey;  // the advertising network's key for this application

    static myAds* Running() { return running; }

protected:
    void OnStart() override;
    void OnGone() override;

private:
    static inline myAds* running = nullptr;
};

}  // namespace voxisle
