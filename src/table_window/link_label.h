// A label that looks like a link and opens its web page when clicked.
#pragma once

#include "table_window/links.h"
#include "table_window/plain_label.h"

namespace karvelon {

class LinkLabel : public PlainLabel {
    Q_OBJECT

  public:
    LinkLabel(const Link& link, QWidget* parent);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString address_;
};

}  // namespace karvelon
