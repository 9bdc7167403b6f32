// The card detail's label: lines of plain text, wrapped to its width and set one pixel closer
// than the font's own line spacing, so that the longest description (a board of four stages,
// twelve lines) shows whole at the label's size. The text is laid out once, when it changes,
// and not at every repaint.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QTextLayout;

namespace karvelon {

class DetailLabel : public QLabel {
    Q_OBJECT

  public:
    explicit DetailLabel(QWidget* parent);
    ~DetailLabel() override;

    // Where the text's lines are drawn, within the label's contents less its margin.
    QRectF text_rect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The text's area: the contents less the margin.
    QRect text_area() const;
    void lay_out() const;

    // The text as laid out last, one layout per line of the text.
    struct LaidOut {
        QString text;
        QFont font;
        int width = -1;
        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
        QRectF extent;
    };
    mutable LaidOut laid_out_;
};

}  // namespace karvelon
