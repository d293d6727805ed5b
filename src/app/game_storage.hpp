#pragma once

#include <optional>
#include <string>

/// Installs the process's preferences and the store of its match in progress. Only the window keeps the
/// player's preferences by default (`prefs` names another file); headless work starts as a fresh install,
/// so its results do not depend on what a player chose, and saves no match. The match is kept beside the
/// preferences, only where they can be saved, and never written outside their folder; stale temporary
/// files of killed saves there are removed.
void installGameStorage(const std::optional<std::string>& prefs, bool window);
