// The drawing kit of the picture set: colours, fonts and the symbols.
#include "art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace karvelon {

namespace {

// draw_strip leaves this gap after each symbol and strip_width counts it between symbols, so a
// strip measures as wide as it paints. At a height of 20 it comes to 2 pixels.
constexpr qreal kGap = 0.1;  // space between the symbols of a strip, in strip heights

const QColor kInk(0x2a, 0x1d, 0x10);
const QColor kCoinGold(0xf2, 0xc2, 0x30);
const QColor kCoinRim(0x9a, 0x6a, 0x08);
const QColor kLaurel(0x3a, 0x78, 0x2c);
const QColor kParchment(0xfb, 0xf4, 0xe0);

// Weighs the channels as the eye does, green most, and calls a colour light above 0.6. Among the
// resources the split is narrow: the stone grey comes to about 0.62 and gets a dark letter, the
// glass blue to about 0.59 and gets a white one.
bool is_light(const QColor& c) {
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF() > 0.6;
}

// A disc with a soft top light and a rim: the body of every round token.
void draw_disc(QPainter& p, QPointF centre, qreal d, const QColor& fill, const QColor& rim) {
    // The gradient is centred up and to the left of the disc, which puts the highlight there; its
    // radius of 0.75 d reaches past the far edge, so the shading never runs out inside the disc.
    QRadialGradient shade(centre - QPointF(d * 0.18, d * 0.22), d * 0.75);
    shade.setColorAt(0, fill.lighter(135));
    shade.setColorAt(1, fill.darker(110));
    p.setPen(QPen(rim, std::max(0.5, d * 0.07)));
    p.setBrush(shade);
    // A pen straddles its path, so the radius gives up half the rim's width and the outer edge
    // lands on d / 2. With d = 20 the pen is 1.4 wide, the radius 9.3 and the outside 10. Below d
    // of about 7 the 0.5 minimum pen wins and the rim reaches slightly further out.
    p.drawEllipse(centre, d / 2 - d * 0.035, d / 2 - d * 0.035);
}

void draw_number(QPainter& p, QPointF centre, qreal d, int value, const QColor& ink) {
    const QString text = QString::number(value);
    // Two or more characters get a smaller font to stay inside the disc: with d = 20 a "5" is set
    // at 12 pixels and a "12" at 10. Three characters are not shrunk any further.
    QFont font = sans_font(d * (text.size() > 1 ? 0.52 : 0.62), true);
    p.setFont(font);
    p.setPen(ink);
    const QRectF box(centre.x() - d / 2, centre.y() - d / 2, d, d);
    p.drawText(box, Qt::AlignCenter, text);
}

void draw_arrow(QPainter& p, const QRectF& box, bool left) {
    // The triangle takes 80% of the box's width and half its height, so arrows next to a chip keep
    // some air around them.
    const qreal w = box.width() * 0.8;
    const qreal h = box.height() * 0.5;
    const QPointF c = box.center();
    QPolygonF tri;
    if (left) {
        tri << QPointF(c.x() - w / 2, c.y()) << QPointF(c.x() + w / 2, c.y() - h / 2)
            << QPointF(c.x() + w / 2, c.y() + h / 2);
    } else {
        tri << QPointF(c.x() + w / 2, c.y()) << QPointF(c.x() - w / 2, c.y() - h / 2)
            << QPointF(c.x() - w / 2, c.y() + h / 2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(tri);
}

// Outline, corners and dot are all sized from the box's width, so the box should be about as
// narrow as symbol_width makes it. The dot marks a count over all three players, as opposed to the
// neighbours alone.
void draw_card_chip(QPainter& p, const QRectF& box, const QColor& colour, bool with_dot) {
    const qreal r = box.width() * 0.18;
    p.setPen(QPen(colour.darker(180), std::max(0.5, box.width() * 0.09)));
    p.setBrush(colour);
    p.drawRoundedRect(box, r, r);
    if (with_dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(box.center(), box.width() * 0.18, box.width() * 0.18);
    }
}

void draw_stage_chip(QPainter& p, const QRectF& box) {
    // Three steps of a stepped pyramid.
    const QColor sand(0xd9, 0xb2, 0x62);
    p.setPen(QPen(sand.darker(200), std::max(0.5, box.height() * 0.05)));
    p.setBrush(sand);
    // Three layers of height / 3.2 fill about 94% of the box from the bottom up, leaving a sliver
    // above for the outline.
    const qreal step = box.height() / 3.2;
    for (int i = 0; i < 3; ++i) {
        // Each layer is drawn in by another 16% of the width on both sides, so the three are 100%,
        // 68% and 36% wide.
        const qreal inset = box.width() * 0.16 * i;
        const QRectF layer(box.left() + inset, box.bottom() - step * (i + 1),
                           box.width() - 2 * inset, step);
        p.drawRect(layer);
    }
}

// The text is fixed, so a symbol's value plays no part here; d sets the size of both disc and
// lettering.
void draw_defeat_chip(QPainter& p, QPointF centre, qreal d) {
    draw_disc(p, centre, d, QColor(0xb3, 0x26, 0x26), QColor(0x4a, 0x0c, 0x0c));
    QFont font = sans_font(d * 0.5, true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d), Qt::AlignCenter, "-1");
}

// A disc cut into equal sectors, one per resource: "any of these".
void draw_group(QPainter& p, QPointF centre, qreal d, std::initializer_list<int> resources) {
    // The 4% margin on each side makes room for the outer half of the outline, which is 0.07 d
    // wide.
    const QRectF box(centre.x() - d / 2 + d * 0.04, centre.y() - d / 2 + d * 0.04, d * 0.92,
                     d * 0.92);
    const int n = static_cast<int>(resources.size());
    int i = 0;
    p.setPen(Qt::NoPen);
    for (const int r : resources) {
        p.setBrush(resource_colour(r));
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock, so 90
        // is the top and a negative span runs clockwise. Three resources start at 90, -30 and -150
        // degrees and span 120 each. The division is in whole numbers: 3 and 4 come out even, but
        // a count that does not divide 360 would leave thin gaps. An empty list never gets here,
        // so n is not zero when it divides.
        p.drawPie(box, (90 - 360 * i / n) * 16, -360 * 16 / n);
        ++i;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, std::max(0.5, d * 0.07)));
    p.drawEllipse(box);
}

void draw_compass(QPainter& p, QPointF c, qreal d, const QColor& ink) {
    const qreal s = d * 0.36;
    QPen pen(ink, d * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF top(c.x(), c.y() - s);
    p.drawLine(top, QPointF(c.x() - s * 0.7, c.y() + s));
    p.drawLine(top, QPointF(c.x() + s * 0.7, c.y() + s));
    // The quadrant arc between the legs is what tells a compass from a letter A.
    const qreal r = s * 1.45;
    p.setPen(QPen(ink, d * 0.06, Qt::SolidLine, Qt::RoundCap));
    // The arc is centred on the hinge and runs from -132 to -48 degrees, which is 42 degrees to
    // either side of straight down. The legs stand only about 19 degrees off the vertical, so the
    // arc sticks out past both.
    p.drawArc(QRectF(top.x() - r, top.y() - r, 2 * r, 2 * r), -132 * 16, 84 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(top, d * 0.08, d * 0.08);
}

void draw_gear(QPainter& p, QPointF c, qreal d, const QColor& ink) {
    const int teeth = 8;
    const qreal outer = d * 0.38;
    const qreal inner = d * 0.29;
    QPainterPath gear;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four points, two on the outer radius and two on the inner. Stepping
        // back half a point centres the first tooth on angle 0: with 32 points its corners fall at
        // -5.6 and +5.6 degrees.
        const qreal angle = 2 * std::numbers::pi * (i - 0.5) / (teeth * 4);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0) {
            gear.moveTo(pt);
        } else {
            gear.lineTo(pt);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(c, d * 0.11, d * 0.11);
    // The hub circle lies inside the outline, so odd-even filling leaves it open and the disc
    // shows through.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(gear);
}

void draw_tablet(QPainter& p, QPointF c, qreal d, const QColor& ink) {
    // The shift and the tilt must be undone, or whatever is painted after the tablet would be
    // moved and turned with it. The restore also brings back the caller's pen and brush.
    p.save();
    p.translate(c);
    p.rotate(-12);
    const QRectF slab(-d * 0.24, -d * 0.33, d * 0.48, d * 0.66);
    p.setPen(QPen(ink, d * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(slab, d * 0.07, d * 0.07);
    p.setPen(QPen(ink, d * 0.05, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = -d * 0.15 + i * d * 0.14;
        p.drawLine(QPointF(-d * 0.13, y), QPointF(d * 0.13, y));
    }
    p.restore();
}

// The symbol is matched by its exact name. Anything else, the empty text included, falls through
// to the last branch, so a misspelt name shows up as all three symbols at half size.
void draw_science(QPainter& p, QPointF c, qreal d, std::string_view symbol) {
    const QColor disc(0xe4, 0xf1, 0xdc);
    const QColor ink(0x1f, 0x3d, 0x1a);
    draw_disc(p, c, d, disc, QColor(0x2e, 0x6b, 0x2a));
    if (symbol == "Compass") {
        draw_compass(p, c, d, ink);
    } else if (symbol == "Gear") {
        draw_gear(p, c, d, ink);
    } else if (symbol == "Tablet") {
        draw_tablet(p, c, d, ink);
    } else {
        // Any one of the three.
        const qreal m = d * 0.5;
        draw_compass(p, QPointF(c.x(), c.y() - d * 0.2), m, ink);
        draw_gear(p, QPointF(c.x() - d * 0.2, c.y() + d * 0.15), m, ink);
        draw_tablet(p, QPointF(c.x() + d * 0.2, c.y() + d * 0.15), m, ink);
    }
}

// The room for one arrow, in strip heights; callers double it. symbol_width and draw_symbol both
// ask here, so the space measured and the space painted cannot drift apart.
qreal arrows_width(const Symbol& s) {
    return s.counted == Counted::kOwn ? 0.0 : 0.34;
}

// Width of one symbol in strip heights.
qreal symbol_width(const Symbol& s) {
    switch (s.kind) {
        case Symbol::Kind::kOr:
            return 0.4;
        case Symbol::Kind::kShield:
            return 0.82;
        case Symbol::Kind::kArrowLeft:
        case Symbol::Kind::kArrowRight:
            return 0.42;
        case Symbol::Kind::kCardChip:
            return 0.62 + 2 * arrows_width(s);
        case Symbol::Kind::kStageChip:
            return 0.9 + 2 * arrows_width(s);
        case Symbol::Kind::kDefeatChip:
            return 0.9 + 2 * arrows_width(s);
        default:
            return 1.0;
    }
}

void draw_symbol(QPainter& p, const Symbol& s, const QRectF& box) {
    const qreal h = box.height();
    const QPointF c = box.center();
    // The counted chips carry a neighbour arrow on each side.
    QRectF chip = box;
    if (s.counted != Counted::kOwn &&
        (s.kind == Symbol::Kind::kCardChip || s.kind == Symbol::Kind::kStageChip ||
         s.kind == Symbol::Kind::kDefeatChip)) {
        // The arrows take the outer ends of the box and the chip keeps the middle. At height 20 a
        // card chip's box is 26 wide: 6.8 for each arrow and 12.4 for the chip, the same width it
        // has without arrows.
        const qreal a = arrows_width(s) * h;
        draw_arrow(p, QRectF(box.left(), box.top(), a, h), true);
        draw_arrow(p, QRectF(box.right() - a, box.top(), a, h), false);
        chip = box.adjusted(a, 0, -a, 0);
    }
    switch (s.kind) {
        case Symbol::Kind::kResource:
            draw_resource_token(p, c, h, s.value);
            break;
        case Symbol::Kind::kOr: {
            p.setPen(QPen(kInk, std::max(0.6, h * 0.09), Qt::SolidLine, Qt::RoundCap));
            // The stroke leans like a "/": it starts at the upper right and ends at the lower
            // left, within the narrow box of this kind.
            p.drawLine(QPointF(c.x() + box.width() * 0.25, c.y() - h * 0.3),
                       QPointF(c.x() - box.width() * 0.25, c.y() + h * 0.3));
            break;
        }
        case Symbol::Kind::kCoin:
            draw_coin(p, c, h, s.value);
            break;
        case Symbol::Kind::kVictoryPoints:
            draw_victory_points(p, c, h, s.value);
            break;
        case Symbol::Kind::kShield:
            draw_shield(p, box.adjusted(0, h * 0.02, 0, -h * 0.02));
            break;
        case Symbol::Kind::kScience:
            draw_science(p, c, h, s.science);
            break;
        case Symbol::Kind::kCardChip: {
            const qreal w = chip.width();
            draw_card_chip(
                p, QRectF(chip.left() + w * 0.04, chip.top() + h * 0.06, w * 0.92, h * 0.88),
                s.colour, s.counted == Counted::kAll);
            break;
        }
        case Symbol::Kind::kStageChip: {
            draw_stage_chip(p, chip.adjusted(0, h * 0.15, 0, -h * 0.12));
            if (s.counted == Counted::kAll) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                // The dot sits in the bottom step of the pyramid, the only one wide enough to
                // carry it clearly at small sizes.
                p.drawEllipse(QPointF(chip.center().x(), chip.bottom() - h * 0.22), h * 0.09,
                              h * 0.09);
            }
            break;
        }
        case Symbol::Kind::kDefeatChip:
            // The diameter comes from the width, not the height: without its arrows the chip is
            // 0.9 heights wide, so the token is a little smaller than a coin in the same strip.
            draw_defeat_chip(p, chip.center(), chip.width());
            break;
        case Symbol::Kind::kRawGroup:
            // These are resource indices in the order of the table in resource_colour; reordering
            // that table changes what both groups show.
            draw_group(p, c, h, {0, 1, 2, 3});
            break;
        case Symbol::Kind::kGoodsGroup:
            draw_group(p, c, h, {4, 5, 6});
            break;
        case Symbol::Kind::kArrowLeft:
            draw_arrow(p, box, true);
            break;
        case Symbol::Kind::kArrowRight:
            draw_arrow(p, box, false);
            break;
    }
}

}  // namespace

// Looks the name up by exact, case-sensitive match and derives the frame and the body from the
// band. An unknown name keeps the neutral colours set before the loop, just as the empty one does.
CardColours card_colours(std::string_view colour) {
    struct Entry {
        std::string_view name;
        QColor band;
        QColor ink;
    };
    static const std::array<Entry, 7> kColours = {{
        {"Brown", QColor(0x8a, 0x55, 0x2a), Qt::white},
        {"Purple", QColor(0x6c, 0x34, 0x8f), Qt::white},
        {"Gray", QColor(0x78, 0x7d, 0x82), Qt::white},
        {"Blue", QColor(0x22, 0x5c, 0xaa), Qt::white},
        {"Yellow", QColor(0xe3, 0xb0, 0x1c), QColor(0x3a, 0x26, 0x00)},
        {"Red", QColor(0xb8, 0x25, 0x25), Qt::white},
        {"Green", QColor(0x2f, 0x80, 0x3a), Qt::white},
    }};
    QColor band(0x5c, 0x4d, 0x3c);
    QColor ink = Qt::white;
    for (const Entry& e : kColours) {
        if (e.name == colour) {
            band = e.band;
            ink = e.ink;
        }
    }
    // The parchment takes a little of the card's colour.
    const QColor body = QColor::fromRgbF(kParchment.redF() * 0.86 + band.redF() * 0.14,
                                         kParchment.greenF() * 0.86 + band.greenF() * 0.14,
                                         kParchment.blueF() * 0.86 + band.blueF() * 0.14);
    return {band, band.darker(190), body, ink};
}

// The index is clamped, so -1 gives the first colour and 9 the last instead of failing. The order
// has to match kLetters in resource_letter.
QColor resource_colour(int resource) {
    static const std::array<QColor, 7> kColours = {
        QColor(0x7b, 0x4a, 0x1c),  // Wood: timber brown
        QColor(0x9c, 0xa0, 0xa4),  // Stone: light grey
        QColor(0xcf, 0x5b, 0x2e),  // Clay: terracotta
        QColor(0x3a, 0x44, 0x52),  // Ore: dark slate
        QColor(0x9b, 0x3f, 0xb5),  // Cloth: purple dye
        QColor(0x3c, 0xb8, 0xdc),  // Glass: sea blue
        QColor(0xe9, 0xd8, 0xa1),  // Papayrus: reed cream
    };
    return kColours.at(static_cast<std::size_t>(std::clamp(resource, 0, 6)));
}

QChar resource_letter(int resource) {
    static const char kLetters[] = "WSCOLGP";
    // Clamping to 6 also keeps the lookup off the zero that ends the literal.
    return QChar(kLetters[std::clamp(resource, 0, 6)]);
}

// Stops at the first file that fails and leaves the later ones unloaded, so a non-empty result
// means the set is incomplete. Qt's font database needs the application object, so create that
// first.
QString load_fonts() {
    static const char* const kFiles[] = {
        "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",
        "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
        "DejaVuSerif.ttf",         "DejaVuSerif-Bold.ttf",
        "DejaVuSerif-Italic.ttf",  "DejaVuSerifCondensed-Bold.ttf",
    };
    const QString folder = "/usr/share/fonts/truetype/dejavu/";
    for (const char* file : kFiles) {
        if (QFontDatabase::addApplicationFont(folder + file) < 0) {
            return folder + file;
        }
    }
    return {};
}

namespace {
QFont font_of(const QString& family, qreal pixels, bool bold) {
    QFont font(family);
    // Qt takes whole pixel sizes above zero only, so the size is rounded and held at 1 or more; a
    // request for 0.3 gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    // Without hinting the glyphs are not snapped to the pixel grid, so text measured in display
    // pixels keeps its proportions when the painter scales it up.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
}  // namespace

// Sizes are in display pixels; the painter's scale makes them sharp in the file.
QFont sans_font(qreal pixels, bool bold) {
    return font_of("DejaVu Sans", pixels, bold);
}
QFont condensed_font(qreal pixels, bool bold) {
    return font_of("DejaVu Sans Condensed", pixels, bold);
}
QFont serif_font(qreal pixels, bool bold) {
    // Bold text switches to the condensed family, of which load_fonts loads only the bold cut;
    // regular text stays with the normal width.
    return font_of(bold ? "DejaVu Serif Condensed" : "DejaVu Serif", pixels, bold);
}
QFont serif_italic_font(qreal pixels) {
    QFont f = font_of("DejaVu Serif", pixels, false);
    f.setItalic(true);
    return f;
}

QFont fitted_font(QFont font, const QString& text, qreal width, qreal min_pixels) {
    // Goes down one pixel at a time and measures again. At min_pixels it stops even if the text is
    // still too wide, so the caller must be able to bear an overrun. A font sized in points
    // reports a pixel size of -1 and comes back unchanged.
    while (font.pixelSize() > min_pixels && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void draw_rimmed_text(QPainter& p, const QRectF& box, const QString& text, const QColor& ink,
                      const QColor& rim) {
    // The text is measured and drawn in the painter's current font, so set that before the call.
    // Text wider than the box is not cut; it sticks out equally on both sides.
    const QFontMetricsF metrics(p.font());
    const qreal w = metrics.horizontalAdvance(text);
    const qreal x = box.left() + (box.width() - w) / 2;
    // addText places text by its baseline, so the ascent is added to the top of the centred line.
    const qreal y = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath path;
    path.addText(QPointF(x, y), p.font(), text);
    // The rim is stroked first and the fill goes over its inner half, so only the outer half shows
    // and the letters keep their weight. At 21 pixels the pen is about 3.4 wide and 1.7 of it
    // stays visible.
    p.setPen(QPen(rim, std::max(0.6, p.font().pixelSize() * 0.16), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

qreal strip_width(const Strip& strip, qreal height) {
    qreal w = 0;
    for (const Symbol& s : strip) {
        w += symbol_width(s) * height;
    }
    // The size is unsigned, so for an empty strip size - 1 would wrap to a huge number; the check
    // keeps its width at 0. Two resources with a slash between them at height 16 give (1 + 0.4 + 1
    // + 0.2) * 16 = 41.6.
    if (strip.size() > 1) {
        w += kGap * height * static_cast<qreal>(strip.size() - 1);
    }
    return w;
}

void draw_strip(QPainter& p, const Strip& strip, qreal left, qreal centre_y, qreal height) {
    qreal x = left;
    for (const Symbol& s : strip) {
        const qreal w = symbol_width(s) * height;
        draw_symbol(p, s, QRectF(x, centre_y - height / 2, w, height));
        x += w + kGap * height;
    }
}

qreal fitted_height(const Strip& strip, qreal width, qreal max_height) {
    // Width grows in proportion to height, so one measurement at height 1 is enough. Two resources
    // and a slash measure 2.6, so a width of 52 allows a height of 20. An empty strip has no width
    // to divide by and gets max_height.
    const qreal at_one = strip_width(strip, 1.0);
    if (at_one <= 0) {
        return max_height;
    }
    return std::min(max_height, width / at_one);
}

void draw_resource_token(QPainter& p, QPointF centre, qreal d, int resource) {
    const QColor fill = resource_colour(resource);
    draw_disc(p, centre, d, fill, fill.darker(200));
    QFont font = sans_font(d * 0.6, true);
    p.setFont(font);
    // The letter turns dark or white with the fill, so a changed resource colour stays readable
    // without touching this.
    p.setPen(is_light(fill) ? kInk : QColor(Qt::white));
    p.drawText(QRectF(centre.x() - d / 2, centre.y() - d / 2 + d * 0.02, d, d), Qt::AlignCenter,
               QString(resource_letter(resource)));
}

void draw_coin(QPainter& p, QPointF centre, qreal d, int value) {
    draw_disc(p, centre, d, kCoinGold, kCoinRim);
    p.setPen(QPen(kCoinRim.lighter(130), std::max(0.4, d * 0.04)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, d * 0.34, d * 0.34);
    // Zero or less leaves the coin blank, which is how a plain coin is asked for.
    if (value > 0) {
        draw_number(p, centre, d, value, QColor(0x4a, 0x30, 0x00));
    }
}

void draw_victory_points(QPainter& p, QPointF centre, qreal d, int points) {
    // A laurel wreath: two arcs of leaves around a pale disc.
    p.setPen(Qt::NoPen);
    p.setBrush(kParchment);
    p.drawEllipse(centre, d * 0.36, d * 0.36);
    // Below 18 pixels six leaves a side would run together, so small wreaths get four.
    const int leaves = d >= 18 ? 6 : 4;
    const qreal r = d * 0.40;
    p.setBrush(kLaurel);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < leaves; ++i) {
            // From the bottom, up each side, stopping short of the top.
            const qreal t = (i + 0.5) / leaves;
            // The y axis points down, so pi / 2 is the bottom of the circle, and side picks the
            // way round. With six leaves the last has t = 0.92 and sits about 135 degrees from the
            // bottom, leaving some 45 degrees open on each side of the top.
            const qreal angle = std::numbers::pi / 2 + side * t * std::numbers::pi * 0.82;
            const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            p.save();
            p.translate(at);
            // Turning by the leaf's own angle points its short axis at the centre, so the long
            // axis follows the ring.
            p.rotate(angle * 180 / std::numbers::pi);
            p.drawEllipse(QPointF(0, 0), d * 0.07, d * 0.14);
            p.restore();
        }
    }
    p.setPen(QPen(kLaurel.darker(130), std::max(0.5, d * 0.05)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, d * 0.33, d * 0.33);
    // Unlike a coin, the wreath always carries its number, zero included.
    draw_number(p, centre, d * 0.92, points, QColor(0x1e, 0x3d, 0x17));
}

void draw_shield(QPainter& p, const QRectF& box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath shield;
    // The outline runs clockwise from the top middle, and the left half mirrors the right. All
    // points are fractions of the box, so the shield stretches with it; a change to one side needs
    // its twin on the other.
    shield.moveTo(box.left() + w * 0.5, box.top());
    shield.cubicTo(box.left() + w * 0.7, box.top() + h * 0.1, box.right(), box.top() + h * 0.1,
                   box.right(), box.top() + h * 0.12);
    shield.cubicTo(box.right(), box.top() + h * 0.6, box.left() + w * 0.8, box.top() + h * 0.85,
                   box.left() + w * 0.5, box.bottom());
    shield.cubicTo(box.left() + w * 0.2, box.top() + h * 0.85, box.left(), box.top() + h * 0.6,
                   box.left(), box.top() + h * 0.12);
    shield.cubicTo(box.left(), box.top() + h * 0.1, box.left() + w * 0.3, box.top() + h * 0.1,
                   box.left() + w * 0.5, box.top());
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, QColor(0xe0, 0x45, 0x3a));
    shade.setColorAt(1, QColor(0x9a, 0x17, 0x17));
    p.setPen(QPen(QColor(0x4a, 0x0a, 0x0a), std::max(0.5, w * 0.08), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(shield);
    // The boss down the middle.
    p.setPen(QPen(QColor(0xff, 0xd8, 0xb0), std::max(0.4, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + w * 0.5, box.top() + h * 0.2),
               QPointF(box.left() + w * 0.5, box.top() + h * 0.78));
}

}  // namespace karvelon
