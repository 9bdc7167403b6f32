// A label of one line of plain text that lays its text out once, when the text changes, and
// not at every repaint: the table repaints its labels far more often than it changes them. An
// underlined font is drawn underlined.
#pragma once

#include <QLabel>
#include <QStaticText>

#include "platform/place.h"

namespace karvelon {

class PlainLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStaticText laid_out_;
    QFont laid_out_font_;
};

// An empty label named `name` at `place` on `parent`.
PlainLabel* make_label(const QString& name, Place place, QWidget* parent);

}  // namespace karvelon
