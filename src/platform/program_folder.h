// The program's own folder, where its pictures, settings and saved games live.
#pragma once

#include <QString>

namespace karvelon {

// The folder of the running program's file; needs the application object to exist.
QString program_folder();

}  // namespace karvelon
