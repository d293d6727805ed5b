#pragma once

#include "platform/engine/component.hpp"

/// A background that shows the stored theme's picture, chosen when its scene starts.
class BackGroundTheme : public platform::Component {
public:
    /// Reloads the background from the stored theme.
    void Rafrich();

protected:
    void Start() override;
};
