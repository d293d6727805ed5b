#pragma once

#include <string>

#include "platform/component.hpp"

/// The more-games button: a tap opens `moreGamesLink`.
class MoreGamesLink : public platform::Component {
public:
    std::string moreGamesLink;

    void Clicked();

protected:
    void Update() override;
};
