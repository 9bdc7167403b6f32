#include <gtest/gtest.h>

#include "game/position.h"

namespace karvelon {
namespace {}  // namespace
}  // namespace karvelon
