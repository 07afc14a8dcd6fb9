#pragma once
// The widgets the backend draws controls with where Qt has none of the classic look: shapes,
// pictures, frames, one-line text boxes, and the click of widgets that have no clicked().

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/toolkit.h"

namespace tk::qt {

// A rectangle drawn on the form, under every other control.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor fill, border;
    bool filled = false;
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (filled) p.fillRect(rect(), fill);
        if (borderWidth > 0) {
            QPen pen(border);
            pen.setWidth(borderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const int h = borderWidth / 2;
            p.drawRect(rect().adjusted(h, h, -h - (borderWidth % 2), -h - (borderWidth % 2)));
        }
    }
};

// A picture at the box's size, fetched when first painted: hidden picture stores cost nothing.
class PictureWidget : public QWidget {
public:
    using Fetch = std::function<QPixmap(const std::string&, QSize)>;
    PictureWidget(QWidget* parent, Fetch fetch) : QWidget(parent), fetch_(std::move(fetch)) {}
    std::string id;
    std::optional<QColor> back;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (back) p.fillRect(rect(), *back);
        if (id.empty()) return;
        // Drawn at the box's size in device pixels, so cards stay sharp on any screen.
        const qreal dpr = devicePixelRatioF();
        QPixmap pm = fetch_(id, size() * dpr);
        if (pm.isNull()) return;
        pm.setDevicePixelRatio(dpr);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (pm.deviceIndependentSize().toSize() == size())
            p.drawPixmap(0, 0, pm);
        else
            p.drawPixmap(rect(), pm);
    }

private:
    Fetch fetch_;
};

// A frame: background, an etched border whose top line runs through the caption's middle, and
// the caption on the frame's colour.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const QString text = title();
        const int top = text.isEmpty() ? 0 : fm.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 255, 255));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (!text.isEmpty()) {
            const QRect r(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
            p.fillRect(r, palette().color(QPalette::Window));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
};

// Click of the controls whose widgets have no clicked() signal (labels, text boxes, pictures,
// frames): a left button released inside the widget.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::shared_ptr<bool> alive, tk::Control* control)
        : QObject(parent), alive_(std::move(alive)), control_(control) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && *alive_) {
            auto* me = static_cast<QMouseEvent*>(e);
            auto* w = qobject_cast<QWidget*>(obj);
            if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) control_->click();
        }
        return false;
    }

private:
    std::shared_ptr<bool> alive_;
    tk::Control* control_;
};

// A one-line text box. Qt selects the whole text when the focus comes by the keyboard; the
// classic box shows it unselected, the caret at its end.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (hasSelectedText()) deselect();
    }
};

// A scroll bar as the classic one: a tab stop that shows when it has the focus, which the keys move a small change down by Left and
// Up and up by Right and Down, a large change by Page Up and Page Down, and to its limits by Home
// and End. The value then changes as by a click on the bar, and Change follows. Qt's own keys turn
// round by key and orientation with the flag that also turns its wheel. A reversed bar (minimum
// above maximum) shows Qt's range inverted, so toward the maximum is Qt's way down.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    // Qt's styles draw no focus on a scroll bar: the style's focus frame goes round the bar, drawn
    // when and as the style draws it round a button or a box.
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool reversed = invertedAppearance();
        const auto toward = [reversed](SliderAction up, SliderAction down) { return reversed ? down : up; };
        SliderAction a;
        switch (e->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: a = toward(SliderSingleStepSub, SliderSingleStepAdd); break;
            case Qt::Key_Right:
            case Qt::Key_Down: a = toward(SliderSingleStepAdd, SliderSingleStepSub); break;
            case Qt::Key_PageUp: a = toward(SliderPageStepSub, SliderPageStepAdd); break;
            case Qt::Key_PageDown: a = toward(SliderPageStepAdd, SliderPageStepSub); break;
            case Qt::Key_Home: a = toward(SliderToMinimum, SliderToMaximum); break;
            case Qt::Key_End: a = toward(SliderToMaximum, SliderToMinimum); break;
            default: QScrollBar::keyPressEvent(e); return;
        }
        triggerAction(a);
        e->accept();
    }
};

}  // namespace tk::qt
