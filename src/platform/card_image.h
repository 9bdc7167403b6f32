// An image control: a picture drawn over the whole control, a tag that says which card or board
// it shows (-1 for none), a click and the mouse moving over it. The main window and the
// discard-pile window show their cards in it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "platform/pictures.h"

namespace karvelon {

class CardImage : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kNoTag = -1;

    CardImage(const QString& name, QRect geometry, QWidget* parent);

    int tag() const { return tag_; }
    // A new tag; the picture stays.
    void set_tag(int tag) { tag_ = tag; }
    const QPixmap& picture() const;
    // The size a picture for it is asked for: its size in device pixels.
    QSize device_size() const;
    // Shows `picture` and takes `tag`; the picture comes at device_size() with the control's
    // device pixel ratio.
    void set_picture(int tag, QPixmap picture);
    // Shows the picture that `fetch` gives and takes `tag`; `fetch` runs when the picture is
    // first drawn or read, so that a picture being decoded ahead has until then to be ready.
    void set_picture_later(int tag, std::function<QPixmap()> fetch);
    // Shows the small picture of `card` and takes its id as the tag.
    void show_card(CardId card, const CardPictures& pictures);

  signals:
    void clicked();
    // The pointer at (x, y) inside the control, or beyond it while a button holds it, with what
    // a handler reads of the control: its tag, its width and its height. In twips, as the game
    // gives its places.
    void mouse_moved(int tag, double x, double y, double width, double height);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    int tag_ = kNoTag;
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> fetch_;
    // A click is a press and its release; the second press of a double click is no click.
    bool pressed_ = false;
};

}  // namespace karvelon
