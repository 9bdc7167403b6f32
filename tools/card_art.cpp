// The small and the large card pictures.
#include "card_art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "art.h"

namespace karvelon {

namespace {

const QColor kText(0x2a, 0x1d, 0x10);

// Catalogue data is held as parallel arrays indexed by card id. There is no bounds check, so the
// id must have a row in the catalogue.
std::size_t at(CardId card) {
    return static_cast<std::size_t>(card);
}

QString text_of(const std::string& s) {
    return QString::fromStdString(s);
}

// Ids from kNumCards upward have catalogue rows but are not real cards. The large picture leaves
// out their age line and gives their symbols more height, and the description words them as a
// board's resource.
bool is_pseudo_card(CardId card) {
    return card >= kNumCards;
}

Symbol resource_symbol(int r) {
    return {Symbol::Kind::kResource, r};
}
Symbol coin(int n) {
    return {Symbol::Kind::kCoin, n};
}
Symbol points(int n) {
    return {Symbol::Kind::kVictoryPoints, n};
}
// The chip takes its colour from the same lookup that colours a card's name band, so it matches
// the cards it counts. The 0 fills the number field, which a chip does not use here.
Symbol card_chip(std::string_view colour, Counted counted) {
    return {Symbol::Kind::kCardChip, 0, card_colours(colour).band, counted};
}
Symbol stage_chip(Counted counted) {
    return {Symbol::Kind::kStageChip, 0, {}, counted};
}
Symbol plain(Symbol::Kind kind) {
    return {kind};
}

// The effects the catalogue gives only as text, in symbols, by card name.
Strip text_effect_symbols(std::string_view name) {
    using K = Symbol::Kind;
    using C = Counted;
    // The match is on the exact catalogue name. A card renamed there but not here falls through to
    // the empty strip and loses these symbols, though its text is still printed on the large
    // picture.
    if (name == "Tavern")
        return {coin(5)};
    if (name == "East Trading Post")
        return {coin(1), plain(K::kRawGroup), plain(K::kArrowRight)};
    if (name == "West Trading Post")
        return {plain(K::kArrowLeft), plain(K::kRawGroup), coin(1)};
    // Arrows stand on the side they point to: before the group for the left neighbour, after it
    // for the right, and here on both sides.
    if (name == "Marketplace") {
        return {plain(K::kArrowLeft), plain(K::kGoodsGroup), plain(K::kArrowRight), coin(1)};
    }
    if (name == "Vineyard")
        return {coin(1), card_chip("Brown", C::kAll)};
    if (name == "Bazar")
        return {coin(2), card_chip("Gray", C::kAll)};
    // Coins and points come before the chip and are counted once for each thing the chip stands
    // for: here one coin and one point per brown card of the owner.
    if (name == "Haven")
        return {coin(1), points(1), card_chip("Brown", C::kOwn)};
    if (name == "Lighthouse")
        return {coin(1), points(1), card_chip("Yellow", C::kOwn)};
    if (name == "Chamber of Commerce")
        return {coin(2), points(2), card_chip("Gray", C::kOwn)};
    if (name == "Arena")
        return {coin(3), points(1), stage_chip(C::kOwn)};
    if (name == "Workers Guild")
        return {points(1), card_chip("Brown", C::kNeighbours)};
    if (name == "Craftsmens Guild")
        return {points(2), card_chip("Gray", C::kNeighbours)};
    if (name == "Traders Guild")
        return {points(1), card_chip("Yellow", C::kNeighbours)};
    if (name == "Philosophers Guild")
        return {points(1), card_chip("Green", C::kNeighbours)};
    if (name == "Spies Guild")
        return {points(1), card_chip("Red", C::kNeighbours)};
    if (name == "Strategists Guild") {
        return {points(1), {Symbol::Kind::kDefeatChip, 0, {}, C::kNeighbours}};
    }
    if (name == "Shipowners Guild") {
        return {points(1), card_chip("Brown", C::kOwn), card_chip("Gray", C::kOwn),
                card_chip("Purple", C::kOwn)};
    }
    if (name == "Scientists Guild")
        return {{Symbol::Kind::kScience, 0, {}, C::kOwn, ""}};
    if (name == "Magistrates Guild")
        return {points(1), card_chip("Blue", C::kNeighbours)};
    if (name == "Builders Guild")
        return {points(1), stage_chip(C::kAll)};
    return {};
}

// Coins become a single numbered symbol, while resources are repeated once per unit: a cost of 1
// coin and 2 of one resource gives three symbols. A free card gives an empty strip, which both
// pictures test before drawing any cost background.
Strip cost_symbols(const Catalogue& cat, CardId card) {
    Strip strip;
    if (cat.card_coin_cost[at(card)] > 0) {
        strip.push_back(coin(cat.card_coin_cost[at(card)]));
    }
    for (int r = 0; r < kNumResources; ++r) {
        for (int n = 0; n < cat.card_cost[at(card)][static_cast<std::size_t>(r)]; ++n) {
            strip.push_back(resource_symbol(r));
        }
    }
    return strip;
}

// The order of the blocks is the order on the picture, and the first symbol that is not an arrow
// also becomes the faint mark on the large card.
Strip effect_symbols(const Catalogue& cat, CardId card) {
    Strip strip;
    const ResourceRow& made = cat.card_production[at(card)];
    for (int r = 0; r < kNumResources; ++r) {
        const int units = made[static_cast<std::size_t>(r)];
        if (units == 0) {
            continue;
        }
        // Production is handled first, so a strip that is not empty can only hold an earlier
        // resource, and the separator falls between alternatives: three choices of one unit give
        // five symbols. Adding anything to the strip before this loop would put a separator in
        // front of the first resource.
        if (cat.card_is_choice[at(card)] != 0 && !strip.empty()) {
            strip.push_back(plain(Symbol::Kind::kOr));
        }
        for (int n = 0; n < units; ++n) {
            strip.push_back(resource_symbol(r));
        }
    }
    if (cat.card_vp[at(card)] > 0) {
        strip.push_back(points(cat.card_vp[at(card)]));
    }
    for (int n = 0; n < cat.card_shields[at(card)]; ++n) {
        strip.push_back(plain(Symbol::Kind::kShield));
    }
    if (!cat.card_science[at(card)].empty()) {
        strip.push_back({Symbol::Kind::kScience, 0, {}, Counted::kOwn, cat.card_science[at(card)]});
    }
    for (const Symbol& s : text_effect_symbols(cat.card_name[at(card)])) {
        strip.push_back(s);
    }
    return strip;
}

QString roman(int age) {
    switch (age) {
        case 1:
            return "I";
        case 2:
            return "II";
        case 3:
            return "III";
        default:
            return QString::number(age);
    }
}

// One picture serves every real card of a name ("Loom" in ages 1 and 2), so it names them all.
QString age_caption(const Catalogue& cat, CardId card) {
    QStringList ages;
    // Only real cards are searched. A real card matches at least itself, so the list has an entry
    // for takeLast below; a pseudo card might match nothing, which is why the caller skips this
    // caption for it.
    for (int i = 0; i < kNumCards; ++i) {
        if (cat.card_name[static_cast<std::size_t>(i)] == cat.card_name[at(card)]) {
            const QString age = roman(cat.card_age[static_cast<std::size_t>(i)]);
            // Several copies of a card in one age must name that age only once.
            if (!ages.contains(age)) {
                ages << age;
            }
        }
    }
    if (ages.size() == 1) {
        return "Age " + ages.front();
    }
    const QString last = ages.takeLast();
    return "Ages " + ages.join(", ") + " and " + last;
}

QString resource_list(const Catalogue& cat, CardId card, const QString& last_word) {
    QStringList names;
    for (int r = 0; r < kNumResources; ++r) {
        if (cat.card_production[at(card)][static_cast<std::size_t>(r)] > 0) {
            names << text_of(cat.resource_name[static_cast<std::size_t>(r)]);
        }
    }
    // One name needs no joining word, and with no names there is nothing for takeLast to remove.
    if (names.size() < 2) {
        return names.join("");
    }
    const QString last = names.takeLast();
    return names.join(", ") + " " + last_word + " " + last;
}

// What the card does, in words, for the large picture.
QStringList description(const Catalogue& cat, CardId card) {
    QStringList lines;
    const ResourceRow& made = cat.card_production[at(card)];
    if (is_pseudo_card(card)) {
        lines << "The resource of your wonder board.";
    }
    // The choice flag changes how the production row is read: its resources are alternatives for
    // one unit, not amounts that add up, so they share one line instead of getting a line each.
    if (cat.card_is_choice[at(card)] != 0) {
        lines << "One " + resource_list(cat, card, "or") + " each turn.";
    } else {
        for (int r = 0; r < kNumResources; ++r) {
            if (made[static_cast<std::size_t>(r)] > 0) {
                lines << QString("%1 %2 each turn.")
                             .arg(made[static_cast<std::size_t>(r)])
                             .arg(text_of(cat.resource_name[static_cast<std::size_t>(r)]));
            }
        }
    }
    if (cat.card_vp[at(card)] > 0) {
        lines << QString("%1 victory points.").arg(cat.card_vp[at(card)]);
    }
    if (cat.card_shields[at(card)] > 0) {
        lines << QString(cat.card_shields[at(card)] == 1 ? "%1 shield." : "%1 shields.")
                     .arg(cat.card_shields[at(card)]);
    }
    if (!cat.card_science[at(card)].empty()) {
        lines << "Science symbol: " + text_of(cat.card_science[at(card)]) + ".";
    }
    if (!cat.card_text[at(card)].empty()) {
        lines << text_of(cat.card_text[at(card)]);
    }
    return lines;
}

// Entries 1 and 2 of a chain row name the cards this one makes free, and an empty entry means no
// target. Entry 0 is not read here.
QStringList chain_targets(const Catalogue& cat, CardId card) {
    QStringList names;
    for (std::size_t k = 1; k <= 2; ++k) {
        if (!cat.card_chain[at(card)][k].empty()) {
            names << text_of(cat.card_chain[at(card)][k]);
        }
    }
    return names;
}

// The cards whose owner builds this one for free.
QStringList chain_sources(const Catalogue& cat, CardId card) {
    QStringList names;
    // Rows store only the cards they lead to, so the sources are found by searching every real
    // card's targets for this card's name.
    for (int i = 0; i < kNumCards; ++i) {
        for (std::size_t k = 1; k <= 2; ++k) {
            const QString source = text_of(cat.card_name[static_cast<std::size_t>(i)]);
            if (cat.card_chain[static_cast<std::size_t>(i)][k] == cat.card_name[at(card)] &&
                !names.contains(source)) {
                names << source;
            }
        }
    }
    return names;
}

// The image has kPictureScale real pixels for each display pixel. A new QImage holds undefined
// pixels, so it is filled before anything is drawn.
QImage blank_picture(QSize display_size) {
    QImage image(display_size * kPictureScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Must run before any drawing: the scale matches the enlarged image, which lets the layout code
// work in display pixels throughout.
void prepare(QPainter& p) {
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(kPictureScale, kPictureScale);
}

void fill_band(QPainter& p, const QRectF& box, const QColor& colour) {
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour.darker(112));
    p.fillRect(box, shade);
}

}  // namespace

// The name band takes the top 15 pixels, and the cost and effect share one row centred in the
// rest. Later steps paint over earlier ones, so the backgrounds come first and the outline last.
QImage draw_small_card(const Catalogue& cat, CardId card) {
    QImage image = blank_picture(kSmallCardSize);
    QPainter p(&image);
    prepare(p);
    const qreal w = kSmallCardSize.width();
    const qreal h = kSmallCardSize.height();
    const CardColours colours = card_colours(cat.card_color[at(card)]);
    const qreal band_h = 15;

    p.fillRect(QRectF(0, 0, w, h), colours.body);
    fill_band(p, QRectF(0, 0, w, band_h), colours.band);

    const QString name = text_of(cat.card_name[at(card)]);
    p.setFont(fitted_font(condensed_font(10, true), name, w - 6, 7));
    p.setPen(colours.ink);
    p.drawText(QRectF(3, 0, w - 6, band_h), Qt::AlignCenter, name);

    // Cost on the left, what the card gives on the right, sized to share the row.
    const Strip cost = cost_symbols(cat, card);
    const Strip effect = effect_symbols(cat, card);
    const qreal margin = 3;
    const qreal row_y = band_h + (h - band_h) / 2;
    const qreal gap = cost.empty() ? 0 : 5;
    qreal cost_h = 0;
    qreal cost_w = 0;
    qreal effect_h = 0;
    // Long costs give way first, so that what the card gives stays large.
    for (const qreal size : {13.0, 11.0, 9.0, 8.0}) {
        cost_h = size;
        cost_w = cost.empty() ? 0 : strip_width(cost, cost_h);
        effect_h = fitted_height(effect, w - 2 * margin - cost_w - gap, 20);
        // An effect height of 13 is enough to stop shrinking the cost. If no size reaches it, the
        // values of the last pass stand: a cost 8 high and whatever effect height fits beside it.
        if (effect_h >= 13) {
            break;
        }
    }
    if (!cost.empty()) {
        // The well reaches 1.5 pixels beyond the strip on each side, hence the 3 added to both
        // dimensions: a cost 13 high gets a well 16 high.
        const QRectF well(margin - 1.5, row_y - cost_h / 2 - 1.5, cost_w + 3, cost_h + 3);
        p.setPen(Qt::NoPen);
        p.setBrush(colours.body.darker(112));
        p.drawRoundedRect(well, 3, 3);
        draw_strip(p, cost, margin, row_y, cost_h);
    }
    // The effect is centred in the space the cost leaves, not on the card. Without a cost, both
    // cost_w and gap are 0 and this is the full width inside the margins.
    const qreal area_left = margin + cost_w + gap;
    const qreal area_w = w - margin - area_left;
    const qreal effect_w = strip_width(effect, effect_h);
    draw_strip(p, effect, area_left + (area_w - effect_w) / 2, row_y, effect_h);

    p.setPen(QPen(colours.dark, 1));
    // Without this the outline would be filled with the brush left from the cost well and cover
    // the picture. The half-pixel inset below keeps the one-pixel line wholly inside the image.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage draw_big_card(const Catalogue& cat, CardId card) {
    QImage image = blank_picture(kBigCardSize);
    QPainter p(&image);
    prepare(p);
    const qreal w = kBigCardSize.width();
    const qreal h = kBigCardSize.height();
    const CardColours colours = card_colours(cat.card_color[at(card)]);
    const qreal frame = 6;

    // Frame, parchment, and the name band across the top.
    p.fillRect(QRectF(0, 0, w, h), colours.band);
    const QRectF body(frame, frame, w - 2 * frame, h - 2 * frame);
    QLinearGradient parchment(body.topLeft(), body.bottomLeft());
    parchment.setColorAt(0, colours.body.lighter(106));
    parchment.setColorAt(1, colours.body.darker(104));
    p.setPen(QPen(colours.dark, 1));
    p.setBrush(parchment);
    p.drawRoundedRect(body, 6, 6);
    const QRectF band(frame, frame, w - 2 * frame, 40);
    p.save();
    p.setClipRect(band);
    p.setPen(Qt::NoPen);
    fill_band(p, band, colours.band.darker(108));
    p.restore();
    p.setPen(QPen(colours.dark, 1));
    p.drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));

    const QString name = text_of(cat.card_name[at(card)]);
    p.setFont(fitted_font(serif_font(19, true), name, band.width() - 12, 11));
    // The rim contrasts with the ink: dark around white letters, a light tint of the band around
    // others.
    draw_rimmed_text(p, band, name, colours.ink,
                     colours.ink == QColor(Qt::white) ? colours.dark : colours.band.lighter(130));

    // The age line, the cost ribbon and the plate are all placed from this height. With the frame
    // of 6 and the band of 40 it is 50.
    qreal top = band.bottom() + 4;
    if (!is_pseudo_card(card)) {
        p.setFont(serif_italic_font(10));
        p.setPen(kText);
        p.drawText(QRectF(body.left() + 8, top, body.width() - 16, 14),
                   Qt::AlignRight | Qt::AlignVCenter, age_caption(cat, card));
    }

    // The cost runs down the left edge, as on a printed card.
    const Strip cost = cost_symbols(cat, card);
    const qreal token = 20;
    qreal content_left = body.left() + 8;
    qreal cost_bottom = 0;
    if (!cost.empty()) {
        const qreal column_x = body.left() + 5;
        // Each symbol takes 22 pixels and the ends add 4, so three symbols make a ribbon 70 high.
        // The step of y in the loop below must stay equal to that 22.
        const QRectF ribbon(column_x, top, token + 6,
                            static_cast<qreal>(cost.size()) * (token + 2) + 4);
        p.setPen(QPen(colours.dark, 0.8));
        p.setBrush(colours.band.lighter(150));
        p.drawRoundedRect(ribbon, 5, 5);
        qreal y = top + 3 + token / 2;
        for (const Symbol& s : cost) {
            draw_strip(p, {s}, column_x + 3, y, token);
            y += token + 2;
        }
        // The plate starts to the right of the ribbon; without a cost it keeps the body's own
        // inset.
        content_left = ribbon.right() + 6;
        cost_bottom = ribbon.bottom();
    }

    // What the card gives, large, on a plate.
    const Strip effect = effect_symbols(cat, card);
    const qreal plate_right = body.right() - 8;
    // The 17 pixels above the plate leave room for the age line, which is 14 high.
    const QRectF plate(content_left, top + 17, plate_right - content_left, 100);
    p.setPen(QPen(colours.band, 1.5));
    p.setBrush(QColor(0xff, 0xfb, 0xee));
    p.drawRoundedRect(plate, 8, 8);
    const qreal effect_h =
        fitted_height(effect, plate.width() - 16, is_pseudo_card(card) ? 76 : 54);
    draw_strip(p, effect, plate.center().x() - strip_width(effect, effect_h) / 2,
               plate.center().y(), effect_h);

    // The card's leading symbol, faint and large, fills the lower half as a printed card's
    // artwork would.
    const auto leading = std::find_if(effect.begin(), effect.end(), [](const Symbol& s) {
        // Arrows only show a direction, so they are passed over: "West Trading Post" starts with
        // an arrow, and its mark is the raw materials group.
        return s.kind != Symbol::Kind::kArrowLeft && s.kind != Symbol::Kind::kArrowRight;
    });
    if (leading != effect.end()) {
        const Strip mark = {*leading};
        const qreal mark_h = 120;
        // Saving and restoring keeps the faint opacity away from the words and chains drawn
        // afterwards.
        p.save();
        p.setOpacity(0.07);
        draw_strip(p, mark, body.center().x() - strip_width(mark, mark_h) / 2,
                   body.bottom() - 20 - mark_h / 2, mark_h);
        p.restore();
    }

    // The effect in words, then the build chains.
    const QStringList sources = chain_sources(cat, card);
    const QStringList targets = chain_targets(cat, card);
    // Reserves 16 for the sources line and 20 for the targets ribbon, 36 for both. These must
    // agree with the drawing at the end, or the words would run into the chains.
    const qreal chain_h = (sources.isEmpty() ? 0 : 16) + (targets.isEmpty() ? 0 : 20);
    // Below a long cost the words keep clear of it; otherwise they take the card's width.
    const qreal words_top = plate.bottom() + 9;
    // The words start at 176. Five cost symbols end at 164 and leave the full width; six end at
    // 186, so the words move right of the ribbon.
    const qreal words_left = cost_bottom > words_top ? content_left : body.left() + 8;
    const QRectF words(words_left, words_top, plate_right - words_left,
                       body.bottom() - 8 - chain_h - words_top);
    QFont font = sans_font(13, false);
    const QString text = description(cat, card).join("\n");
    // Long texts step down a size rather than overflow.
    while (font.pixelSize() > 8 &&
           QFontMetricsF(font)
                   .boundingRect(words, Qt::TextWordWrap | Qt::AlignHCenter, text)
                   .height() > words.height()) {
        // The text is measured again after each one-pixel step. At 8 the loop stops, and the text
        // is drawn at that size whatever its height.
        font.setPixelSize(font.pixelSize() - 1);
    }
    p.setFont(font);
    p.setPen(kText);
    p.drawText(words, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, text);

    // The words box ends 2 pixels above this point.
    qreal y = body.bottom() - 6 - chain_h;
    if (!sources.isEmpty()) {
        p.setFont(fitted_font(serif_italic_font(10), "Free with: " + sources.join(", "),
                              body.width() - 12, 7));
        p.setPen(kText);
        p.drawText(QRectF(body.left() + 6, y, body.width() - 12, 14), Qt::AlignCenter,
                   "Free with: " + sources.join(", "));
        // Moves on only when the sources line was drawn, so the ribbon ends 8 pixels above the
        // body's bottom edge with or without it.
        y += 16;
    }
    if (!targets.isEmpty()) {
        const QRectF ribbon(body.left() + 6, y, body.width() - 12, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(colours.dark);
        p.drawRoundedRect(ribbon, 4, 4);
        const QString chain = "Free: " + targets.join(", ");
        p.setFont(fitted_font(condensed_font(11, true), chain, ribbon.width() - 10, 7));
        p.setPen(Qt::white);
        p.drawText(ribbon, Qt::AlignCenter, chain);
    }
    return image;
}

}  // namespace karvelon
