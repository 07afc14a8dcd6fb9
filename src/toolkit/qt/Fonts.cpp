#include "toolkit/qt/Fonts.h"

#include "toolkit/qt/Convert.h"

namespace tk::qt {

QFont mapFont(const tk::Font& font) {
    const QString name = qs(font.name).trimmed().toLower();
    QFont q;
    if (name.startsWith(QStringLiteral("courier"))) {
        q.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        q.setStyleHint(QFont::Monospace);
    } else if (name.startsWith(QStringLiteral("copperplate"))) {
        q.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        q.setStyleHint(QFont::Serif);
        q.setCapitalization(QFont::AllUppercase);
        q.setBold(true);
    } else if (name.isEmpty() || name == QStringLiteral("ms sans serif") || name.contains(QStringLiteral("sans")) ||
               name == QStringLiteral("arial")) {
        q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        q.setStyleHint(QFont::SansSerif);
    } else {
        q.setFamilies({qs(font.name), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    double size = font.size > 0 ? font.size : 8.25;
    // The design's sans serif was a narrow screen font: at 94 % Liberation Sans sets the design's
    // captions in the same widths, so they stay on the lines the design gave them.
    if (q.styleHint() == QFont::SansSerif) size *= 0.94;
    q.setPointSizeF(size);
    if (font.bold) q.setBold(true);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    return q;
}

}  // namespace tk::qt
