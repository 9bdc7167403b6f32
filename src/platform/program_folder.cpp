// The program's own folder.
#include "platform/program_folder.h"

#include <QCoreApplication>

namespace karvelon {

QString program_folder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace karvelon
