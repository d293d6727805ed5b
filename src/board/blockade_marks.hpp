#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

/// Rings the cells of the blockades that stand, each in its colour, so a blockade reads at a glance.
/// It watches the blockade table frame by frame and moves its rings only when the table changes.
class BlockadeMarks : public platform::Component {
public:
    /// Hidden rings, used in order for the table's blockades; more blockades than rings go unmarked.
    std::vector<platform::SceneObject*> rings;

protected:
    void Start() override;
    void Update() override;

private:
    const std::vector<int>* table_ = nullptr;
    std::vector<int> shown_;
};
