#pragma once
// Between the toolkit's values and Qt's: colours, texts, twips, captions broken into lines.

#include <QColor>
#include <QFontMetrics>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <string>

#include "toolkit/toolkit.h"

namespace tk::qt {

// The classic face of buttons, frames and labels, and the window colour of text boxes and grids.
inline constexpr tk::Color kButtonFace{192, 192, 192};
inline constexpr tk::Color kWindow{255, 255, 255};
inline constexpr tk::Color kText{0, 0, 0};
inline const QColor kGrayText(128, 128, 128);

inline QColor qc(const tk::Color& c) { return QColor(c.r, c.g, c.b); }
inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Texts keep the design's CR LF line breaks; Qt draws LF.
inline QString displayText(const std::string& s) {
    QString q = qs(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}
inline std::string modelText(const QString& q, bool multiLine) {
    QString t = q;
    if (multiLine) t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
}

inline int px(int twips) { return tk::twipsToPixels(twips); }

// Breaks a caption into lines at blanks so that each fits the width, as the classic buttons and
// boxes do; a word longer than the width stays whole. Lines the caption holds already are kept.
inline QString wrapCaption(const QString& text, const QFontMetrics& fm, int width) {
    if (width <= 0) return text;
    QStringList out;
    for (const QString& para : text.split(QChar('\n'))) {
        QString line;
        for (const QString& word : para.split(QChar(' '), Qt::KeepEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QChar(' ') + word;
            QString plain = candidate;
            plain.remove(QChar('&'));
            if (!line.isEmpty() && fm.horizontalAdvance(plain) > width) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        out << line;
    }
    return out.join(QChar('\n'));
}

inline void setTextColors(QPalette& pal, QPalette::ColorRole role, const QColor& c) {
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    pal.setColor(QPalette::Disabled, role, kGrayText);
}
inline Qt::Alignment qtAlign(tk::Alignment a) {
    switch (a) {
        case tk::Alignment::Right: return Qt::AlignRight;
        case tk::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

}  // namespace tk::qt
