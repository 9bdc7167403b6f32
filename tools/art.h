// The drawing kit of the picture set: card colours, fonts, and the game's symbols (resource
// tokens, coins, victory points, shields, science symbols) laid out in strips.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string_view>
#include <vector>

namespace karvelon {

// Everything is drawn in display pixels with the painter scaled; the files hold this many
// pixels per display pixel, so the pictures stay sharp on high-density screens.
inline constexpr int kPictureScale = 2;

struct CardColours {
    QColor band;  // the colour of the card
    QColor dark;  // its frame and outlines
    QColor body;  // the parchment under the symbols, tinted by the colour
    QColor ink;   // text written on the band
};

// By card_color; the empty colour of the pseudo-cards gives a neutral bronze.
CardColours card_colours(std::string_view colour);

QColor resource_colour(int resource);
// The letter the game writes for a resource unit: W S C O L G P.
QChar resource_letter(int resource);

// The DejaVu fonts, loaded from the system's font folder so that every build draws alike.
// Returns the file that could not be loaded, or an empty text.
QString load_fonts();
QFont sans_font(qreal pixels, bool bold);
QFont condensed_font(qreal pixels, bool bold);
QFont serif_font(qreal pixels, bool bold);
QFont serif_italic_font(qreal pixels);
// The font made smaller, down to min_pixels, until text fits into width.
QFont fitted_font(QFont font, const QString& text, qreal width, qreal min_pixels);

// Paints text centred in box with a thin dark rim, so that it reads on any colour.
void draw_rimmed_text(QPainter& painter, const QRectF& box, const QString& text, const QColor& ink,
                      const QColor& rim);

// Who a "for each" symbol counts: the player, the two neighbours, or all three.
enum class Counted { kOwn, kNeighbours, kAll };

struct Symbol {
    enum class Kind {
        kResource,       // value = resource index
        kOr,             // the slash between the resources of an either-or card
        kCoin,           // value = coins, 0 for a plain coin
        kVictoryPoints,  // value = points
        kShield,
        kScience,     // science = "Compass", "Gear", "Tablet", or "" for any of them
        kCardChip,    // a small card of `colour`, counted as `counted`
        kStageChip,   // a built wonder stage, counted as `counted`
        kDefeatChip,  // a -1 conflict token, counted as `counted`
        kRawGroup,    // the four raw materials
        kGoodsGroup,  // the three manufactured goods
        kArrowLeft,
        kArrowRight,
    };
    Symbol(Kind kind, int value = 0, QColor colour = {}, Counted counted = Counted::kOwn,
           std::string_view science = {})
        : kind(kind), value(value), colour(colour), counted(counted), science(science) {}

    Kind kind;
    int value;
    QColor colour;
    Counted counted;
    std::string_view science;
};

using Strip = std::vector<Symbol>;

// A row of symbols: its width at a given height, and painting it with its left end at `left`
// and its middle on `centre_y`.
qreal strip_width(const Strip& strip, qreal height);
void draw_strip(QPainter& painter, const Strip& strip, qreal left, qreal centre_y, qreal height);
// The largest height, at most max_height, at which the strip fits into width.
qreal fitted_height(const Strip& strip, qreal width, qreal max_height);

void draw_resource_token(QPainter& painter, QPointF centre, qreal diameter, int resource);
void draw_coin(QPainter& painter, QPointF centre, qreal diameter, int value);
void draw_victory_points(QPainter& painter, QPointF centre, qreal diameter, int points);
void draw_shield(QPainter& painter, const QRectF& box);

}  // namespace karvelon
