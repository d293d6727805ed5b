#pragma once

#include <string>

#include "platform/engine/component.hpp"

/// The more-games button: a tap opens `moreGamesLink`.
class MoreGamesLink : public platform::Component {
public:
    std::string moreGamesLink;

    void Clicked();

protected:
    void Update() override;
};
