/*
 * Paints playing card faces and a card back with QPainter, at whatever pixel size the caller asks
 * for. renderImage turns a picture id into either the back or a suit and rank, prepares a
 * transparent image and hands its painter down through drawFace or drawBack; renderPicture wraps
 * the result as a pixmap. Positions are fractions of the width and height passed along, with pixel
 * minimums where strokes or text would get too thin. The helpers share one painter: some leave
 * their pen and brush set, so each shape sets what it needs, while transforms and clips are undone
 * with save and restore.
 */
#include "assets/CardArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "assets/PictureIds.h"

namespace bj::assets {
namespace {

const QColor kRed(0xc8, 0x10, 0x20);
const QColor kBlack(0x14, 0x14, 0x14);
const QColor kGold(0xd9, 0xa4, 0x1e);
const QColor kCardEdge(0x70, 0x70, 0x70);

// Suits are numbered 1 hearts, 2 clubs, 3 diamonds, 4 spades, as in suitPath; the odd ones are
// red.
bool isRed(int suit) { return suit == 1 || suit == 3; }

// A suit symbol filling the unit square (0..1 both ways), point of a heart downwards.
QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

// The subpath is closed so that the outline is a complete area that can be united with the
// ellipses.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// A suit symbol filling the unit square (0..1 both ways), point of a heart downwards. The parts
// are united, not merely overlaid, so no winding direction can punch holes in the shape.
QPainterPath suitPath(int suit) {
    switch (suit) {
        case 1:  // hearts
            return ellipse({0.275, 0.30}, 0.245, 0.25)
                .united(ellipse({0.725, 0.30}, 0.245, 0.25))
                .united(polygon({{0.045, 0.38}, {0.955, 0.38}, {0.5, 0.98}}));
        case 2:  // clubs
            // The three circles leave a gap between them: (0.5, 0.5) is 0.25 from the top centre,
            // beyond the radius of 0.22. The four-cornered piece fills it before the stem is
            // added.
            return ellipse({0.5, 0.25}, 0.22, 0.22)
                .united(ellipse({0.25, 0.57}, 0.22, 0.22))
                .united(ellipse({0.75, 0.57}, 0.22, 0.22))
                .united(polygon({{0.3, 0.5}, {0.5, 0.3}, {0.7, 0.5}, {0.5, 0.7}}))
                .united(polygon({{0.45, 0.45}, {0.55, 0.45}, {0.68, 1.0}, {0.32, 1.0}}));
        case 3:  // diamonds
            return polygon({{0.5, 0.0}, {0.88, 0.5}, {0.5, 1.0}, {0.12, 0.5}});
        case 4: {  // spades: a heart upside down on a stem
            return ellipse({0.275, 0.58}, 0.235, 0.22)
                .united(ellipse({0.725, 0.58}, 0.235, 0.22))
                .united(polygon({{0.5, 0.0}, {0.06, 0.52}, {0.94, 0.52}}))
                .united(polygon({{0.47, 0.62}, {0.53, 0.62}, {0.68, 1.0}, {0.32, 1.0}}));
        }
        // An unknown suit gives an empty path, so drawSuit paints nothing for it.
        default: return {};
    }
}

// Draws a suit symbol of width w centred on c; upside down when flipped.
void drawSuit(QPainter& g, int suit, QPointF c, double w, bool flipped = false) {
    // The transforms apply to the path in reverse order: it is centred on the origin, scaled,
    // turned and then moved to c, so a flip turns the symbol about its own centre. With w = 100
    // the heart's tip at (0.5, 0.98) lands 48 below c, or 48 above it when flipped.
    g.save();
    g.translate(c);
    if (flipped) g.rotate(180);
    g.scale(w, w);
    g.translate(-0.5, -0.5);
    // An outline would be scaled by w along with the path, so the symbol is filled without one.
    g.setPen(Qt::NoPen);
    g.setBrush(isRed(suit) ? kRed : kBlack);
    g.drawPath(suitPath(suit));
    g.restore();
}

QString rankText(int rank) {
    switch (rank) {
        case 1: return QStringLiteral("A");
        case 11: return QStringLiteral("J");
        case 12: return QStringLiteral("Q");
        case 13: return QStringLiteral("K");
        default: return QString::number(rank);
    }
}

QFont pixelFont(const char* family, double px, bool bold) {
    QFont f(QString::fromLatin1(family));
    // Rounded to whole pixels and kept at 1 or more, because Qt takes only positive pixel sizes
    // and a very small card could round to 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The white card with its rounded edge; returns the corner radius used.
double drawBlankCard(QPainter& g, double w, double h) {
    // A card 100 wide gets a radius of 7; one 20 wide would get 1.4 and is raised to 2.
    const double r = std::max(2.0, w * 0.07);
    // Inset by half a pixel so that the one-pixel edge, which is centred on the outline, lies
    // wholly inside the image.
    QRectF box(0.5, 0.5, w - 1.0, h - 1.0);
    g.setPen(QPen(kCardEdge, 1.0));
    g.setBrush(Qt::white);
    g.drawRoundedRect(box, r, r);
    return r;
}

// Rank and suit in the top-left corner and, turned round, in the bottom-right one.
void drawIndices(QPainter& g, int suit, int rank, double w, double h) {
    const QColor ink = isRed(suit) ? kRed : kBlack;
    const double colW = w * 0.17;
    const double rankPx = h * 0.135;
    const QFont f = pixelFont("DejaVu Sans", rankPx, true);
    for (int side = 0; side < 2; ++side) {
        g.save();
        if (side == 1) {
            // Moving to the far corner and turning by 180 degrees maps (x, y) to (w - x, h - y),
            // so the same drawing code serves both corners.
            g.translate(w, h);
            g.rotate(180);
        }
        QFont rf = f;
        // Ten is the one rank with two characters; the condensed face helps it fit the narrow
        // column.
        if (rank == 10) rf.setStretch(QFont::Condensed);
        g.setFont(rf);
        g.setPen(ink);
        const QRectF rankBox(w * 0.035, h * 0.025, colW, rankPx * 1.1);
        g.drawText(rankBox, Qt::AlignHCenter | Qt::AlignTop, rankText(rank));
        // The suit hangs below the rank box on the same centre line. On a card of 100 by 140 the
        // box ends at about y = 24.3 and the symbol, 12 wide, is centred at (12, 31.8).
        drawSuit(g, suit, QPointF(rankBox.center().x(), rankBox.bottom() + w * 0.075), w * 0.12);
        g.restore();
    }
}

// Pip places of the cards 2..10 in the pip field, as (column, row) fractions; rows below the
// middle are drawn upside down, as on a real card.
const std::vector<QPointF>& pipLayout(int rank) {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. Entries 0 and 1 stay empty, and the index is not checked: callers
    // must keep rank within 0..10.
    static const std::array<std::vector<QPointF>, 11> layouts = [] {
        std::array<std::vector<QPointF>, 11> a;
        const double L = 0.0, M = 0.5, R = 1.0;
        a[2] = {{M, 0}, {M, 1}};
        a[3] = {{M, 0}, {M, 0.5}, {M, 1}};
        a[4] = {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        a[5] = {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}};
        a[6] = {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        a[7] = {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        a[8] = {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}};
        // Nine and ten have four rows in the outer columns, at thirds of the height, where the
        // lower cards have at most three.
        a[9] = {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {M, 0.5},
                {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
        // The two middle pips sit halfway between neighbouring rows: 1/6 lies between 0 and 1/3,
        // and 5/6 between 2/3 and 1.
        a[10] = {{L, 0}, {R, 0}, {M, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
                 {L, 2.0 / 3}, {R, 2.0 / 3}, {M, 5.0 / 6}, {L, 1}, {R, 1}};
        return a;
    }();
    return layouts[static_cast<std::size_t>(rank)];
}

void drawPips(QPainter& g, int suit, int rank, double w, double h) {
    // The ace has no entry in pipLayout; it gets a single large symbol in the middle.
    if (rank == 1) {
        drawSuit(g, suit, QPointF(w / 2, h / 2), w * 0.42);
        return;
    }
    const double pip = w * 0.18;
    // The field bounds the pip centres, not their edges, so pips reach half their width beyond it.
    // At 100 by 140 the columns are centred at x = 33, 50 and 67 and the rows run from y = 26.6 to
    // 113.4.
    const QRectF field(w * 0.33, h * 0.19, w * 0.34, h * 0.62);
    for (const QPointF& f : pipLayout(rank)) {
        const QPointF c(field.left() + f.x() * field.width(), field.top() + f.y() * field.height());
        // The comparison is strict, so pips exactly on the middle row stay upright.
        drawSuit(g, suit, c, pip, f.y() > 0.5);
    }
}

// Half of a court figure (the card is double-headed): head and headwear at the top of the
// frame, shoulders towards the middle. Drawn in a box of width fw and height fh.
void drawCourtHalf(QPainter& g, int suit, int rank, double fw, double fh) {
    // Robe and trim swap the same red and blue between red and black suits, so the trim stands out
    // against the robe.
    const QColor robe = isRed(suit) ? QColor(0xb0, 0x1c, 0x2a) : QColor(0x22, 0x3c, 0x8c);
    const QColor trim = isRed(suit) ? QColor(0x22, 0x3c, 0x8c) : QColor(0xb0, 0x1c, 0x2a);
    const QColor skin(0xf3, 0xcf, 0xa8);
    const QColor hair = rank == 12 ? QColor(0xd8, 0xa0, 0x30) : QColor(0x5a, 0x36, 0x1c);
    const QPen line(kBlack, std::max(0.8, fw * 0.012));

    // Shoulders and robe.
    QPainterPath body;
    // The parts are painted from back to front, each covering some of the one before: robe, hair,
    // head, face, headwear. The robe's flat bottom edge lies at fh, where the two halves of the
    // card meet.
    body.moveTo(fw * 0.06, fh);
    body.cubicTo(fw * 0.08, fh * 0.70, fw * 0.25, fh * 0.60, fw * 0.5, fh * 0.60);
    body.cubicTo(fw * 0.75, fh * 0.60, fw * 0.92, fh * 0.70, fw * 0.94, fh);
    body.closeSubpath();
    g.setPen(line);
    g.setBrush(robe);
    g.drawPath(body);
    // Collar and a band down the front.
    QPolygonF collar;
    collar << QPointF(fw * 0.34, fh * 0.62) << QPointF(fw * 0.5, fh * 0.80) << QPointF(fw * 0.66, fh * 0.62);
    g.setBrush(Qt::white);
    g.drawPolygon(collar);
    g.setBrush(trim);
    g.drawRect(QRectF(fw * 0.45, fh * 0.80, fw * 0.10, fh * 0.20));
    g.setBrush(kGold);
    g.drawEllipse(QPointF(fw * 0.5, fh * 0.88), fw * 0.035, fw * 0.035);

    // Hair behind the head.
    g.setBrush(hair);
    // The queen's hair reaches down to 0.68 of the height, past the chin at 0.60; the others'
    // stops at 0.58, behind the head.
    if (rank == 12)
        g.drawEllipse(QRectF(fw * 0.28, fh * 0.22, fw * 0.44, fh * 0.46));
    else
        g.drawEllipse(QRectF(fw * 0.32, fh * 0.24, fw * 0.36, fh * 0.34));
    // Head.
    g.setBrush(skin);
    const QRectF head(fw * 0.36, fh * 0.28, fw * 0.28, fh * 0.32);
    g.drawEllipse(head);
    // Eyes and mouth.
    g.setBrush(kBlack);
    g.setPen(Qt::NoPen);
    const double eye = std::max(0.8, fw * 0.022);
    g.drawEllipse(QPointF(fw * 0.45, fh * 0.42), eye, eye);
    g.drawEllipse(QPointF(fw * 0.55, fh * 0.42), eye, eye);
    g.setPen(QPen(kRed, std::max(0.8, fw * 0.015)));
    g.drawLine(QPointF(fw * 0.46, fh * 0.52), QPointF(fw * 0.54, fh * 0.52));
    if (rank == 13) {  // the king's beard
        g.setPen(line);
        g.setBrush(hair);
        QPainterPath beard;
        // Two curves between the same end points enclose the beard. In the middle the upper one
        // passes at 0.25 * 0.48 + 0.5 * 0.58 + 0.25 * 0.48 = 0.53, just under the mouth at 0.52,
        // and the lower one at 0.60.
        beard.moveTo(fw * 0.37, fh * 0.48);
        beard.quadTo(fw * 0.5, fh * 0.72, fw * 0.63, fh * 0.48);
        beard.quadTo(fw * 0.5, fh * 0.58, fw * 0.37, fh * 0.48);
        g.drawPath(beard);
    }

    // Headwear.
    g.setPen(line);
    if (rank == 13) {  // crown with three points and jewels
        QPolygonF crown;
        crown << QPointF(fw * 0.33, fh * 0.30) << QPointF(fw * 0.31, fh * 0.08) << QPointF(fw * 0.41, fh * 0.18)
              << QPointF(fw * 0.5, fh * 0.03) << QPointF(fw * 0.59, fh * 0.18) << QPointF(fw * 0.69, fh * 0.08)
              << QPointF(fw * 0.67, fh * 0.30);
        g.setBrush(kGold);
        g.drawPolygon(crown);
        g.setBrush(trim);
        g.drawEllipse(QPointF(fw * 0.5, fh * 0.23), fw * 0.035, fw * 0.035);
    } else if (rank == 12) {  // rounded tiara with an orb
        QPainterPath tiara;
        tiara.moveTo(fw * 0.34, fh * 0.30);
        // The control point at 0.02 only pulls the curve: its top is at 0.16, which leaves the orb
        // at 0.08 above it.
        tiara.quadTo(fw * 0.5, fh * 0.02, fw * 0.66, fh * 0.30);
        tiara.closeSubpath();
        g.setBrush(kGold);
        g.drawPath(tiara);
        g.setBrush(trim);
        g.drawEllipse(QPointF(fw * 0.5, fh * 0.08), fw * 0.04, fw * 0.04);
    } else {  // the jack's flat cap with a feather
        g.setBrush(trim);
        g.drawRect(QRectF(fw * 0.32, fh * 0.20, fw * 0.36, fh * 0.10));
        QPainterPath feather;
        feather.moveTo(fw * 0.62, fh * 0.22);
        feather.quadTo(fw * 0.86, fh * 0.02, fw * 0.80, fh * 0.16);
        feather.quadTo(fw * 0.74, fh * 0.24, fw * 0.62, fh * 0.22);
        g.setBrush(kGold);
        g.drawPath(feather);
    }
}

void drawCourt(QPainter& g, int suit, int rank, double w, double h) {
    const QRectF frame(w * 0.22, h * 0.12, w * 0.56, h * 0.76);
    g.setPen(QPen(isRed(suit) ? kRed : kBlack, std::max(1.0, w * 0.015)));
    g.setBrush(QColor(0xfb, 0xf1, 0xd0));
    g.drawRect(frame);
    g.save();
    // The clip lies one pixel inside the frame, so the figures don't paint over its border. The
    // restore after the loop lifts it for the line and the pips.
    g.setClipRect(frame.adjusted(1, 1, -1, -1));
    for (int half = 0; half < 2; ++half) {
        g.save();
        if (half == 0) {
            g.translate(frame.topLeft());
        } else {
            // From the bottom-right corner, turned by 180 degrees, the second half grows up and to
            // the left and meets the first at the frame's middle.
            g.translate(frame.bottomRight());
            g.rotate(180);
        }
        drawCourtHalf(g, suit, rank, frame.width(), frame.height() / 2);
        g.restore();
    }
    g.restore();
    // The dividing line and a pip of the suit on each half.
    g.setPen(QPen(kGold, std::max(1.0, w * 0.012)));
    g.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    // The two pips mirror each other through the frame's centre: at 100 by 140 they sit near (31,
    // 25.3) and (69, 114.7).
    drawSuit(g, suit, QPointF(frame.left() + frame.width() * 0.16, frame.top() + frame.height() * 0.08), w * 0.09);
    drawSuit(g, suit, QPointF(frame.right() - frame.width() * 0.16, frame.bottom() - frame.height() * 0.08),
             w * 0.09, true);
}

void drawFace(QPainter& g, int suit, int rank, double w, double h) {
    // The blank card comes first because its white fill would cover anything already drawn.
    drawBlankCard(g, w, h);
    drawIndices(g, suit, rank, w, h);
    if (rank >= 11)
        drawCourt(g, suit, rank, w, h);
    else
        drawPips(g, suit, rank, w, h);
}

// The back: a lattice in deep blue inside a white margin, with the kestrel logo in the middle.
void drawBack(QPainter& g, double w, double h) {
    const double r = drawBlankCard(g, w, h);
    const double m = std::max(2.0, w * 0.06);
    const QRectF field(m, m, w - 2 * m, h - 2 * m);
    QPainterPath clip;
    clip.addRoundedRect(field, r * 0.6, r * 0.6);
    g.save();
    // The lattice lines run past the field on purpose; the clip trims them to its rounded shape.
    g.setClipPath(clip);
    g.fillRect(field, QColor(0x17, 0x2f, 0x6b));
    g.setPen(QPen(QColor(0x4a, 0x6c, 0xc0), std::max(0.8, w * 0.012)));
    // The minimum of 4 pixels keeps the loop below advancing and the lines apart on tiny cards.
    const double step = std::max(4.0, w * 0.09);
    // Each line moves sideways by the field's height, so it runs at 45 degrees. Starting at -h
    // brings in the lines that begin left of the field and cross its lower or upper left part.
    for (double d = -h; d < w + h; d += step) {
        g.drawLine(QPointF(field.left() + d, field.top()), QPointF(field.left() + d + field.height(), field.bottom()));
        g.drawLine(QPointF(field.left() + d, field.bottom()), QPointF(field.left() + d + field.height(), field.top()));
    }
    // The clip must go before the gold border is drawn, or it would cut off the outer half of the
    // stroke.
    g.restore();
    g.setPen(QPen(kGold, std::max(1.0, w * 0.015)));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(field, r * 0.6, r * 0.6);

    // Medallion.
    const QPointF c(w / 2, h / 2);
    const double rx = w * 0.32, ry = h * 0.26;
    g.setBrush(QColor(0xfb, 0xf1, 0xd0));
    g.setPen(QPen(kGold, std::max(1.5, w * 0.03)));
    g.drawEllipse(c, rx, ry);
    // A kestrel in flight: swept wings and a fanned tail.
    g.save();
    // The origin is raised to leave room for the lettering. At 100 by 140 the tail ends about 5.4
    // below the card's centre and the text box starts 9.1 below it.
    g.translate(c.x(), c.y() - ry * 0.22);
    // Both axes scale by rx, so the bird keeps its proportions in the oval; its wing tips reach
    // 0.88 of the half width.
    g.scale(rx, rx);
    QPainterPath bird;
    bird.moveTo(0.0, -0.30);                              // head
    bird.quadTo(0.10, -0.28, 0.08, -0.12);
    bird.quadTo(0.45, -0.35, 0.88, -0.18);                // right wing, leading edge
    bird.quadTo(0.50, -0.05, 0.12, 0.08);                 // right wing, trailing edge
    bird.lineTo(0.20, 0.42);                              // tail
    bird.lineTo(-0.20, 0.42);
    bird.lineTo(-0.12, 0.08);
    bird.quadTo(-0.50, -0.05, -0.88, -0.18);              // left wing
    bird.quadTo(-0.45, -0.35, -0.08, -0.12);
    bird.quadTo(-0.10, -0.28, 0.0, -0.30);
    // The medallion's pen is still set and would be scaled by rx too, giving a huge outline.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x9c, 0x4a, 0x1a));
    g.drawPath(bird);
    g.restore();
    g.setPen(QColor(0x17, 0x2f, 0x6b));
    g.setFont(pixelFont("DejaVu Serif", std::max(5.0, w * 0.085), true));
    g.drawText(QRectF(c.x() - rx, c.y() + ry * 0.25, 2 * rx, ry * 0.6), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("KESTRIN"));
}

// Parses "card.<suit>.<rank>"; false when the id is not a card face.
bool parseCardId(const std::string& id, int& suit, int& rank) {
    // suit and rank are written only on success. Once a suit's prefix matches, a bad rank ends the
    // search at once, since the id has already named its suit.
    for (int s = 1; s <= 4; ++s) {
        const std::string prefix = std::string("card.") + suitName(s) + ".";
        if (id.rfind(prefix, 0) != 0) continue;
        const std::string tail = id.substr(prefix.size());
        // At most two characters, so the number built below cannot exceed 99.
        if (tail.empty() || tail.size() > 2) return false;
        int r = 0;
        for (char ch : tail) {
            if (ch < '0' || ch > '9') return false;
            r = r * 10 + (ch - '0');
        }
        // The id built again from suit and rank must equal the input, so a different spelling of
        // the same number is refused.
        if (r < 1 || r > 13 || cardPictureId(s, r) != id) return false;
        suit = s;
        rank = r;
        return true;
    }
    return false;
}

}  // namespace

QImage renderImage(const std::string& id, QSize size) {
    // A size without area or an unknown id yields a null image, which callers can test with
    // isNull.
    if (size.width() <= 0 || size.height() <= 0) return {};
    int suit = 0, rank = 0;
    const bool back = id == kLogoPictureId;
    if (!back && !parseCardId(id, suit, rank)) return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Filling it with transparency also keeps the area
    // outside the rounded corners see-through.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const double w = size.width(), h = size.height();
    if (back)
        drawBack(g, w, h);
    else
        drawFace(g, suit, rank, w, h);
    // Painting ends explicitly because the painter's destructor would run only after the return
    // value has been set up.
    g.end();
    return img;
}

QPixmap renderPicture(const std::string& id, QSize size) {
    const QImage img = renderImage(id, size);
    // Failure is passed on as a null pixmap, without attempting a conversion.
    if (img.isNull()) return {};
    return QPixmap::fromImage(img);
}

}  // namespace bj::assets
