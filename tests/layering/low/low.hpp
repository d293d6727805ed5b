#pragma once

// A lower folder reaching up into a higher one: the include check must reject this file.
#include <vector>

#include "high/high.hpp"
#include "low/other.hpp"
