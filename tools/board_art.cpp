// The wonder board pictures: sky and ground, the wonder's outline, its resource and its stages.
#include "board_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "art.h"

namespace karvelon {

namespace {

const QColor kText(0x2a, 0x1d, 0x10);
const QColor kBronze(0x4a, 0x36, 0x20);

// The cmbWonder list lies over the board's top left corner; nothing important goes there.
constexpr qreal kListRight = 226;
// The sky ends and the ground begins here, and the outlines stand on this line. The stage slabs
// start 6 pixels below it, so raising kStageTop above it would cover the outline's foot.
constexpr qreal kHorizon = 118;
constexpr qreal kStageTop = 124;

// Turns an int index into the unsigned type the containers take. A negative index would become a
// huge one, so callers check for it first.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

struct Sky {
    QColor top;
    QColor bottom;
};

// Side A by day, side B at dusk; each board has its own light.
Sky sky_of(WonderId wonder) {
    // Two neighbouring ids share a row: id / 2 picks the light and an odd id turns it to dusk. Id
    // 5 is row 2, darkened. The rows must therefore follow the order of the ids.
    static const std::array<Sky, 7> kDay = {{
        {QColor(0x3f, 0x8f, 0xd2), QColor(0xbf, 0xe3, 0xf5)},  // Rhodes, over the sea
        {QColor(0x2a, 0x9a, 0xa8), QColor(0xc9, 0xee, 0xe6)},  // Alexandria
        {QColor(0xd9, 0x9a, 0x3a), QColor(0xf7, 0xe2, 0xb0)},  // Ephesus
        {QColor(0x6c, 0xa8, 0x52), QColor(0xe6, 0xf0, 0xc0)},  // Babylon
        {QColor(0x8a, 0x86, 0xc8), QColor(0xe8, 0xe2, 0xf4)},  // Olympia
        {QColor(0xa0, 0x5a, 0x8c), QColor(0xf2, 0xd4, 0xdc)},  // Halicarnassus
        {QColor(0xe0, 0x8a, 0x3a), QColor(0xfa, 0xdc, 0x9c)},  // Giza
    }};
    Sky sky = kDay.at(at(std::clamp(wonder / 2, 0, 6)));
    if (wonder % 2 == 1) {
        sky.top = sky.top.darker(165);
        // Dusk makes the horizon stronger in colour and 15% darker. The saturation is capped
        // because fromHsv takes nothing above 255, and the value is multiplied before it is
        // divided so that whole numbers lose little.
        sky.bottom = QColor::fromHsv(sky.bottom.hue(), std::min(255, sky.bottom.saturation() + 60),
                                     sky.bottom.value() * 85 / 100);
    }
    return sky;
}

// The outline of each wonder, standing on the horizon around x = cx.
QPainterPath wonder_outline(const QString& name, qreal cx) {
    QPainterPath path;
    const qreal g = kHorizon;
    if (name.contains("Colossus")) {
        path.addRect(cx - 22, g - 14, 44, 14);  // pedestal
        path.addRect(cx - 10, g - 46, 7, 32);   // legs
        path.addRect(cx + 3, g - 46, 7, 32);
        QPolygonF torso;
        torso << QPointF(cx - 12, g - 46) << QPointF(cx + 12, g - 46) << QPointF(cx + 14, g - 74)
              << QPointF(cx - 14, g - 74);
        path.addPolygon(torso);
        path.addEllipse(QPointF(cx, g - 81), 6.5, 7);  // head
        QPolygonF arm;                                 // raised arm and torch
        arm << QPointF(cx + 10, g - 72) << QPointF(cx + 16, g - 74) << QPointF(cx + 26, g - 98)
            << QPointF(cx + 21, g - 100);
        path.addPolygon(arm);
        path.addEllipse(QPointF(cx + 24, g - 104), 4, 6);
        QPolygonF other;
        other << QPointF(cx - 12, g - 72) << QPointF(cx - 17, g - 70) << QPointF(cx - 20, g - 50)
              << QPointF(cx - 15, g - 50);
        path.addPolygon(other);
    } else if (name.contains("Lighthouse")) {
        path.addRect(cx - 34, g - 26, 68, 26);
        QPolygonF middle;
        middle << QPointF(cx - 22, g - 26) << QPointF(cx + 22, g - 26) << QPointF(cx + 16, g - 66)
               << QPointF(cx - 16, g - 66);
        path.addPolygon(middle);
        path.addRect(cx - 11, g - 88, 22, 22);
        path.addRect(cx - 7, g - 98, 14, 10);
        path.addEllipse(QPointF(cx, g - 104), 6, 8);
    } else if (name.contains("Temple")) {
        path.addRect(cx - 62, g - 6, 124, 6);
        path.addRect(cx - 56, g - 11, 112, 5);
        for (int i = 0; i < 8; ++i) {
            // Eight columns 14.3 apart reach from cx - 52 to about cx + 55, which keeps them on
            // the upper step and under the beam.
            path.addRect(cx - 52 + i * 14.3, g - 58, 7, 47);
        }
        path.addRect(cx - 58, g - 67, 116, 9);
        QPolygonF pediment;
        pediment << QPointF(cx - 62, g - 67) << QPointF(cx + 62, g - 67) << QPointF(cx, g - 92);
        path.addPolygon(pediment);
    } else if (name.contains("Gardens")) {
        for (int i = 0; i < 4; ++i) {
            // The terraces have half widths of 70, 55, 40 and 25 and are 20 high each, so the top
            // one ends at g - 80, where the small block stands.
            const qreal half = 70 - i * 15;
            path.addRect(cx - half, g - 20 * (i + 1), 2 * half, 20);
            for (int k = 0; k < 5; ++k) {
                // Five shrubs are spread evenly along each terrace's edge: the first is 6 in from
                // the left end and, at k = 4, the last is 6 in from the right.
                path.addEllipse(QPointF(cx - half + 6 + k * (2 * half - 12) / 4, g - 20 * (i + 1)),
                                5, 4);
            }
        }
        path.addRect(cx - 8, g - 94, 16, 14);
    } else if (name.contains("Zeus")) {
        path.addRect(cx - 40, g - 10, 80, 10);  // plinth
        path.addRect(cx - 24, g - 84, 8, 74);   // throne back
        path.addRect(cx - 24, g - 38, 44, 10);  // seat
        path.addRect(cx + 10, g - 28, 10, 18);  // shins
        QPolygonF body;
        body << QPointF(cx - 16, g - 38) << QPointF(cx + 2, g - 38) << QPointF(cx, g - 72)
             << QPointF(cx - 14, g - 72);
        path.addPolygon(body);
        path.addEllipse(QPointF(cx - 7, g - 80), 6, 7);
        path.addRect(cx + 14, g - 96, 3, 58);  // sceptre
        path.addEllipse(QPointF(cx + 15.5, g - 98), 4, 4);
    } else if (name.contains("Mausoleum")) {
        path.addRect(cx - 48, g - 34, 96, 34);  // podium
        for (int i = 0; i < 7; ++i) {
            path.addRect(cx - 44 + i * 14.2, g - 58, 6, 24);
        }
        path.addRect(cx - 50, g - 62, 100, 4);
        for (int i = 0; i < 4; ++i) {
            // The roof rises in four steps of 6 from the beam at g - 62 to g - 86, each one 10
            // narrower on both sides.
            const qreal half = 46 - i * 10;
            path.addRect(cx - half, g - 68 - i * 6, 2 * half, 6);
        }
        path.addRect(cx - 10, g - 98, 20, 6);  // the chariot on top
        path.addEllipse(QPointF(cx - 6, g - 93), 3, 3);
        path.addEllipse(QPointF(cx + 6, g - 93), 3, 3);
    } else if (name.contains("Pyramids")) {
        // Each pair is the offset from cx and half the base. The height is 1.3 times that half, so
        // the middle pyramid is 62.4 tall.
        const std::array<std::array<qreal, 2>, 3> pyramids = {{{-46, 34}, {18, 48}, {70, 24}}};
        for (const auto& [dx, half] : pyramids) {
            QPolygonF tri;
            tri << QPointF(cx + dx - half, g) << QPointF(cx + dx + half, g)
                << QPointF(cx + dx, g - half * 1.3);
            path.addPolygon(tri);
        }
    }
    // The pyramids overlap and are traced in the same direction, so winding fill keeps the shared
    // parts solid. Under the default odd-even rule they would turn into holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

void draw_landscape(QPainter& p, WonderId wonder, const QString& name) {
    const qreal w = kBoardSize.width();
    const qreal h = kBoardSize.height();
    const Sky sky = sky_of(wonder);
    QLinearGradient air(0, 0, 0, kHorizon);
    air.setColorAt(0, sky.top);
    air.setColorAt(1, sky.bottom);
    p.fillRect(QRectF(0, 0, w, kHorizon), air);
    QLinearGradient ground(0, kHorizon, 0, h);
    ground.setColorAt(0, QColor(0xd8, 0xbd, 0x86));
    ground.setColorAt(1, QColor(0xa8, 0x86, 0x52));
    p.fillRect(QRectF(0, kHorizon, w, h - kHorizon), ground);

    QColor shade = sky.top.darker(260);
    // The shade is translucent and the outline is painted as one path, so overlapping parts do not
    // come out darker, as they would if drawn one by one.
    shade.setAlpha(200);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // Outlines stand on the horizon and keep below the title.
    const qreal cx = kListRight + (w - kListRight) / 2 + 40;
    const QPainterPath outline = wonder_outline(name, cx);
    const qreal room = kHorizon - 40;
    // Outlines are only ever shrunk. The Colossus is 110 tall and there is room for 78, so it is
    // drawn at about 0.71; the pyramids at 62.4 keep their size. An empty outline has height 0 and
    // takes the 1.0, so nothing is divided by zero.
    const qreal scale =
        outline.boundingRect().height() > room ? room / outline.boundingRect().height() : 1.0;
    p.save();
    // Scaling happens around the point on the horizon at cx, so a shrunk outline keeps its foot on
    // the ground and its place across the board.
    p.translate(cx, kHorizon);
    p.scale(scale, scale);
    p.translate(-cx, -kHorizon);
    p.drawPath(outline);
    p.restore();
}

void draw_title(QPainter& p, const QString& title, const QString& side) {
    const qreal w = kBoardSize.width();
    const QRectF box(kListRight + 4, 6, w - kListRight - 14, 30);
    const qreal badge = side.isEmpty() ? 0 : 26;
    // The badge's room and a margin are taken off before fitting, so a long title shrinks to leave
    // space for the side letter. At 12 pixels it stops shrinking.
    p.setFont(fitted_font(serif_font(21, true), title, box.width() - badge - 8, 12));
    const qreal text_w = QFontMetricsF(p.font()).horizontalAdvance(title);
    // Text and badge are centred as one group; without a side letter the badge counts as 0 and the
    // title alone is centred.
    const qreal left = box.left() + (box.width() - text_w - badge) / 2;
    draw_rimmed_text(p, QRectF(left, box.top(), text_w, box.height()), title, Qt::white, kBronze);
    if (!side.isEmpty()) {
        const QPointF c(left + text_w + badge / 2 + 4, box.center().y());
        p.setPen(QPen(kBronze, 1.5));
        p.setBrush(QColor(0xf4, 0xd2, 0x6a));
        p.drawEllipse(c, 11, 11);
        p.setFont(serif_font(14, true));
        p.setPen(kBronze);
        p.drawText(QRectF(c.x() - 11, c.y() - 11, 22, 22), Qt::AlignCenter, side);
    }
}

void draw_resource_plate(QPainter& p, const Catalogue& cat, WonderId wonder) {
    const std::string& resource = cat.wonder_resource[at(wonder)];
    // The catalogue gives the resource by name, while the token needs its index. A name that
    // matches none leaves r at -1, and the board gets no plate.
    int r = -1;
    for (int i = 0; i < kNumResources; ++i) {
        if (cat.resource_name[at(i)] == resource) {
            r = i;
        }
    }
    if (r < 0) {
        return;
    }
    const QString label = QString::fromStdString(resource);
    p.setFont(condensed_font(14, true));
    const qreal label_w = QFontMetricsF(p.font()).horizontalAdvance(label);
    const QRectF plate(10, 38, 48 + label_w + 12, 44);
    p.setPen(QPen(kBronze, 1.5));
    p.setBrush(QColor(0xfb, 0xf4, 0xe0, 230));
    p.drawRoundedRect(plate, 8, 8);
    draw_resource_token(p, QPointF(plate.left() + 24, plate.center().y()), 34, r);
    // draw_resource_token has set its own font and pen on the painter, so both are set again
    // before the label. The font must be the one label_w was measured with.
    p.setFont(condensed_font(14, true));
    p.setPen(kText);
    p.drawText(QRectF(plate.left() + 46, plate.top(), label_w + 8, plate.height()),
               Qt::AlignVCenter | Qt::AlignLeft, label);
}

void draw_stage(QPainter& p, const Catalogue& cat, WonderId wonder, int stage, const QRectF& box) {
    QLinearGradient slab(box.topLeft(), box.bottomLeft());
    slab.setColorAt(0, QColor(0xfb, 0xf4, 0xe0));
    slab.setColorAt(1, QColor(0xe9, 0xdc, 0xba));
    p.setPen(QPen(kBronze, 1.5));
    p.setBrush(slab);
    p.drawRoundedRect(box, 7, 7);

    // Header: the cost on the left, the stage number on the right.
    Strip cost;
    // A cost of two units gives two tokens, so a stage needing 2 of one resource and 1 of another
    // shows three in a row, in index order.
    for (int r = 0; r < kNumResources; ++r) {
        for (int n = 0; n < cat.wonder_stage_cost[at(wonder)][at(stage)][at(r)]; ++n) {
            cost.push_back({Symbol::Kind::kResource, r});
        }
    }
    // The 66 pixels are kept for the margins and the stage number. Four tokens measure 4.3 at
    // height 1, so a box 100 wide gives 34 / 4.3, about 7.9, while one 184 wide reaches the limit
    // of 16. The inner max stops a free stage, whose strip is empty, from dividing by zero.
    const qreal token =
        std::min<qreal>(16, (box.width() - 66) / std::max<qreal>(1, strip_width(cost, 1)));
    draw_strip(p, cost, box.left() + 6, box.top() + 13, token);
    p.setFont(serif_italic_font(11));
    p.setPen(kText);
    p.drawText(QRectF(box.left(), box.top() + 4, box.width() - 8, 18),
               Qt::AlignRight | Qt::AlignVCenter, QString("Stage %1").arg(stage + 1));
    p.setPen(QPen(QColor(kBronze.red(), kBronze.green(), kBronze.blue(), 90), 1));
    p.drawLine(QPointF(box.left() + 6, box.top() + 25), QPointF(box.right() - 6, box.top() + 25));

    // The rewards, then the effect in words under them.
    const int vp = cat.wonder_stage_vp[at(wonder)][at(stage)];
    const int coins = cat.wonder_stage_coins[at(wonder)][at(stage)];
    const QString text =
        QString::fromStdString(cat.wonder_stage_text[at(wonder)][at(stage)]).trimmed();
    Strip rewards;
    if (vp > 0) {
        rewards.push_back({Symbol::Kind::kVictoryPoints, vp});
    }
    if (coins > 0) {
        rewards.push_back({Symbol::Kind::kCoin, coins});
    }
    QRectF rest = box.adjusted(6, 29, -6, -5);
    if (!rewards.empty()) {
        // Rewards alone are drawn large in the middle of the slab; with text they shrink and move
        // to the top.
        const qreal size = text.isEmpty() ? 40 : 27;
        const qreal y = text.isEmpty() ? rest.center().y() : rest.top() + size / 2;
        draw_strip(p, rewards, rest.center().x() - strip_width(rewards, size) / 2, y, size);
        // Only the top edge moves, so rest becomes the space left under the rewards, and the
        // fitting below measures against that.
        rest.setTop(rest.top() + size + 3);
    }
    if (!text.isEmpty()) {
        QFont font = sans_font(11, false);
        // Wrapped text has to fit by height, which fitted_font does not check, so the wrapping is
        // measured again at each size. It stops at 8 pixels, where a very long text can still run
        // over.
        while (font.pixelSize() > 8 &&
               QFontMetricsF(font)
                       .boundingRect(rest, Qt::TextWordWrap | Qt::AlignHCenter, text)
                       .height() > rest.height()) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        p.setFont(font);
        p.setPen(kText);
        // Under rewards the text starts right below them; on its own it is centred in the slab.
        const int align = rewards.empty() ? Qt::AlignVCenter : Qt::AlignTop;
        p.drawText(rest, Qt::TextWordWrap | Qt::AlignHCenter | align, text);
    }
}

}  // namespace

QImage draw_board(const Catalogue& cat, WonderId wonder) {
    // The image holds kPictureScale pixels per display pixel and the painter is scaled to match,
    // so all coordinates after the scale call are display pixels.
    QImage image(kBoardSize * kPictureScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(kPictureScale, kPictureScale);
    const qreal w = kBoardSize.width();
    const qreal h = kBoardSize.height();

    // "The Pyramids of Giza (B)": the title and the side letter apart.
    const QString name = QString::fromStdString(cat.wonder_name[at(wonder)]);
    QString title = name;
    QString side;
    const QRegularExpressionMatch m = QRegularExpression(R"(^(.*\S)\s*\(([AB])\)$)").match(name);
    // A name without a final (A) or (B) does not match; it is then used whole as the title and no
    // badge is drawn.
    if (m.hasMatch()) {
        title = m.captured(1);
        side = m.captured(2);
    }

    // The landscape fills the entire board, so it must come first or it would cover the title, the
    // plate and the stages. It gets the full name, since the outline is found by a word within it.
    draw_landscape(p, wonder, name);
    draw_title(p, title, side);
    draw_resource_plate(p, cat, wonder);

    const int stages = cat.wonder_stages[at(wonder)];
    if (stages > 0) {
        const qreal gap = 10;
        // The slabs share the width left after 12 pixels at each edge and the gaps, but none grows
        // past 184. Three at full width take 572, and the row is centred. The check on stages
        // keeps the division from meeting a zero.
        const qreal width = std::min<qreal>(184, (w - 24 - gap * (stages - 1)) / stages);
        const qreal total = width * stages + gap * (stages - 1);
        for (int s = 0; s < stages; ++s) {
            const QRectF box((w - total) / 2 + s * (width + gap), kStageTop, width,
                             h - kStageTop - 8);
            draw_stage(p, cat, wonder, s, box);
        }
    }

    p.setPen(QPen(kBronze, 3));
    p.setBrush(Qt::NoBrush);
    // The frame goes on last, over everything at the edge. Its pen is 3 wide and inset by 1.5, so
    // it covers exactly the outer 3 pixels; the thin light line runs just inside it.
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70), 1));
    p.drawRect(QRectF(4, 4, w - 8, h - 8));
    return image;
}

}  // namespace karvelon
