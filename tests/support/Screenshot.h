#pragma once
// Screenshots of the program's windows: saved in the build tree for a person to look at, and read
// back for the tests to check colours at known places. (Header only: the binaries that use it
// link the Qt backend already.)

#include <QColor>
#include <QImage>
#include <QWidget>
#include <string>

#include "toolkit/qt/Screenshots.h"
#include "toolkit/toolkit.h"

namespace testsupport {

// The form's window as drawn, also saved as a PNG at `path` for a person to look at; a null image
// when either failed. The checks read the drawn image, not the file, which another run of the same
// test may be writing at the same moment.
inline QImage screenshot(tk::Form& form, const std::string& path) {
    const QImage img = tk::qt::grabForm(form);
    if (img.isNull() || !img.save(QString::fromStdString(path), "PNG")) return {};
    return img;
}

// The shot's colour at a point of one of the window's widgets, in that widget's coordinates.
inline QColor colourAt(const QImage& shot, const QWidget& window, const QWidget& widget, QPoint at) {
    return shot.pixelColor(widget.mapTo(&window, at));
}

// The share of a widget's pixels in the shot that are clearly red (a red suit's ink).
inline double redShare(const QImage& shot, const QWidget& window, const QWidget& widget) {
    int red = 0;
    const int n = widget.width() * widget.height();
    for (int y = 0; y < widget.height(); ++y)
        for (int x = 0; x < widget.width(); ++x) {
            const QColor c = colourAt(shot, window, widget, QPoint(x, y));
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
        }
    return n ? static_cast<double>(red) / n : 0.0;
}

inline const QColor kTableGreen{0, 128, 0};

}  // namespace testsupport
