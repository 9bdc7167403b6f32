// The program's own folder.
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace karvelon {

QString program_folder() {
    // Where Linux names the running program, which is also where Qt looks once the
    // application object exists; that is needed only where there is no such link.
    const QFileInfo self("/proc/self/exe");
    if (self.isSymLink()) {
        return self.canonicalPath();
    }
    return QCoreApplication::applicationDirPath();
}

}  // namespace karvelon
