#pragma once
// One adapter per control kind: it makes the control's widget, wires the widget's input back to
// the control, and brings the widget up to the control's properties.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/toolkit.h"

class QColor;
class QObject;
class QPalette;
class QWidget;

namespace tk::qt {

// What the adapters need of the backend.
struct AdapterEnv {
    tk::Application* app = nullptr;
    std::shared_ptr<bool> alive;  // false once the form's widgets are going
    QObject* context = nullptr;   // owns the signal connections of the form's widgets
    const bool* syncing = nullptr;  // the backend is applying the model: widget signals are echoes
    std::function<QPixmap(const std::string& id, QSize size)> picture;
};

class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    // The widget that draws the control (null for timers).
    QWidget* widget() const { return widget_; }
    // Geometry, enabling, font and colours, then the kind's own properties and visibility.
    virtual void apply(const tk::Font& formFont);
    // At every sync, after apply when that ran: content with a revision of its own (grid cells).
    virtual void refresh() {}
    // The control now needs another widget (a text box that became multi-line).
    virtual bool stale() const { return false; }
    // The control is gone from its form: its widget goes too.
    virtual void discard();

protected:
    ControlAdapter(tk::Control& control, QWidget* widget);
    // The kind's own properties; pal holds the application's palette, fore the text colour.
    virtual void applyKind(QPalette& pal, const QColor& fore) = 0;
    // A left click on a widget without a clicked() signal clicks the control.
    void clickOnRelease(const AdapterEnv& env, QWidget* also = nullptr);

    tk::Control& control_;
    QWidget* widget_;
};

// The adapter of the control's kind with its widget under parent; null for a file dialog, which
// has no widget.
std::unique_ptr<ControlAdapter> makeAdapter(tk::Control& control, QWidget* parent, const AdapterEnv& env);

}  // namespace tk::qt
