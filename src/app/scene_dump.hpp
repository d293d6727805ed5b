#pragma once

#include <nlohmann/json.hpp>

/// Scene `number` after its first frame on the headless backend, as
/// `{"scene": N, "objects": [{"name", "tag", "active", "parent", "position": [x, y, z], "components": [...]}]}`:
/// every live object in creation order, with its own active flag, its parent's name (null for a root),
/// its world position and the class names of its components. An unknown scene gives
/// `{"scene": N, "error": "..."}`.
nlohmann::json dumpScene(int number);
