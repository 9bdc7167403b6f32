// The program's own folder, where its pictures, settings and saved games live.
#pragma once

#include <QString>

namespace karvelon {

// The folder of the running program's file, with links resolved. It may be asked before the
// application object exists: start-up reads the pictures while that is being made.
QString program_folder();

}  // namespace karvelon
