// Opening a web address in the default browser.
#pragma once

#include <QString>

namespace karvelon {

// Hands the address to the desktop's default browser without waiting for it; a failure is
// ignored, as there is nothing the game could do about it.
void open_web_address(const QString& address);

}  // namespace karvelon
