#pragma once

#include <cstdint>

/// Who sits at a seat: a human on this device, nobody, or the computer player.
enum class PlayerState : std::int32_t { User = 0, None = 1, Cpu = 2 };
