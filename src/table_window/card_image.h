// The image control moved to platform/card_image.h, as both windows show cards in it; this
// stands for the click benchmark, which still includes it here.
#pragma once

#include "platform/card_image.h"
