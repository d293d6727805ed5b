#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// A box or circle on an object that taps can hit. Disabled targets, and targets on inactive objects,
/// are never returned by the scene-wide query.
class TapTarget : public Component {
public:
    enum class Shape { Box, Circle };

    static TapTarget& box(SceneObject& object, Vec2 size, int order = 0);
    static TapTarget& circle(SceneObject& object, float radius, int order = 0);

    Shape shape = Shape::Box;
    Vec2 size{1, 1};    // box size in the object's local units (scaled with the object)
    float radius = 0.5; // circle radius in local units
    Vec2 offset{};
    int order = 0;           // higher order lies above
    std::uint32_t layer = 1; // bit of the layer mask
    /// Keeps its size while its object is scaled: a dialog's blocker covers the view from the frame the
    /// dialog is shown, however small its opening animation starts.
    bool keepsSize = false;
    bool focusable = true; // the keyboard's focus may rest on it (not on a dialog's backdrop)

    /// The target's own point test at a world point.
    bool OverlapPoint(Vec2 world) const;
    /// Whether the current press may act on this target: a target shown (or enabled) while a press was
    /// already down answers only from the next press on, so the press that opens a dialog, and its
    /// release, never act on the dialog's own controls. It still covers what lies beneath it.
    bool answersCurrentPress() const;

protected:
    void OnEnable() override;

private:
    long long shownAtPress_ = -1;
};

} // namespace platform
