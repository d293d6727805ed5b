#pragma once

#include <string>

#include "platform/engine/component.hpp"

/// On a dialog: each time it opens, its texts (title, body, then its buttons' captions) are said on
/// the board's caption and to the narration sink, so a person who cannot see it knows what it offers.
class DialogAnnouncement : public platform::Component {
public:
    /// The dialog's shown texts in reading order: "Paused: Resume, Restart, Menu, Quit game".
    std::string Sentence() const;

protected:
    void OnEnable() override;
};
