/*
 * Renders a form's window into an image through its Qt widget, and can write that image to disk.
 */
#include "toolkit/qt/Screenshots.h"

#include <QWidget>

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/QtBackend.h"

namespace tk::qt {

QImage grabForm(tk::Form& form) {
    auto* backend = dynamic_cast<QtBackend*>(form.app().backend());
    if (!backend) return QImage();
    backend->sync();
    QWidget* w = backend->window(form);
    if (!w) return QImage();
    // A window not shown yet may lack its final style and font; polishing settles them before the
    // grab.
    if (!w->isVisible()) w->ensurePolished();
    return w->grab().toImage();
}

bool saveScreenshot(tk::Form& form, const std::string& path) {
    const QImage img = grabForm(form);
    if (img.isNull()) return false;
    return img.save(qs(path), "PNG");
}

}  // namespace tk::qt
