#pragma once

#include "platform/engine/component.hpp"

/// Fixes the main camera's aspect ratio at 9:16 portrait, whatever the real screen's shape.
class multiRez : public platform::Component {
protected:
    void Start() override;
};
