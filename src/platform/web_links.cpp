// Opening a web address.
#include "platform/web_links.h"

#include <QDesktopServices>
#include <QUrl>

namespace karvelon {

void open_web_address(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

}  // namespace karvelon
