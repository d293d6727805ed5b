#pragma once

#include <vector>

#include "core/pawn_type.hpp"
#include "platform/engine/component.hpp"

/// Notes, frame by frame, the order in which colours finish the match on this board: the order of their
/// announcements. It lives as long as the board, so each match starts with an empty list.
class FinishingOrder : public platform::Component {
public:
    /// The colours that have finished, first first; a colour whose finish ended the match in this frame
    /// comes last.
    std::vector<PawnType> Finished() const;

protected:
    void Update() override;

private:
    std::vector<PawnType> noted_;
};
