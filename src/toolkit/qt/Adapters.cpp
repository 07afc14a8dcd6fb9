// Each adapter wires its widget's input back through the control (so the toolkit's rules hold:
// activation first, nothing on a disabled control, Change only on a real change) and applies the
// control's properties to the widget when the backend finds the control's revision moved.

#include "toolkit/qt/Adapters.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/GridWidget.h"
#include "toolkit/qt/Widgets.h"

namespace tk::qt {

// The widget is hidden explicitly, because Qt would otherwise show a child along with its parent
// before any property was applied; the last step of apply makes it visible. A null widget is
// allowed for a kind that draws nothing, and such a kind must override apply, which uses widget_
// unchecked.
ControlAdapter::ControlAdapter(tk::Control& control, QWidget* widget) : control_(control), widget_(widget) {
    if (!widget_) return;
    widget_->setObjectName(qs(control.name()));
    widget_->setVisible(false);
}

// The order matters: geometry and font are set before applyKind, since the button and toggle
// adapters measure the widget's width and font there to wrap their captions. Visibility comes
// last, so the widget never appears half set up.
void ControlAdapter::apply(const tk::Font& formFont) {
    tk::Control& c = control_;
    QWidget* w = widget_;
    // A control of zero size, or one that rounds down to zero pixels, still gets a widget of one
    // pixel each way.
    w->setGeometry(px(c.left()), px(c.top()), std::max(1, px(c.width())), std::max(1, px(c.height())));
    w->setEnabled(c.enabled());
    w->setFont(mapFont(c.font().value_or(formFont)));
    // Each pass starts from a fresh application palette, so a colour the control has since given
    // up does not linger from the pass before.
    QPalette pal = QApplication::palette();
    applyKind(pal, qc(c.foreColor().value_or(kText)));
    w->setVisible(c.visible());
}

// Hides the widget at once but leaves its deletion to the event loop, because the call may come
// from a handler that one of the widget's own signals started. Clearing widget_ makes a second
// call harmless; apply must not run afterwards.
void ControlAdapter::discard() {
    if (!widget_) return;
    widget_->hide();
    widget_->deleteLater();
    widget_ = nullptr;
}

// One filter serves both widgets. The second is needed for scroll areas such as QPlainTextEdit,
// where mouse events go to the viewport and not to the outer widget.
void ControlAdapter::clickOnRelease(const AdapterEnv& env, QWidget* also) {
    auto* filter = new ClickFilter(widget_, env.alive, &control_);
    widget_->installEventFilter(filter);
    if (also) also->installEventFilter(filter);
}

namespace {

// The box colour of a control, the classic button face unless it has its own.
QColor face(const tk::Control& c) { return qc(c.backColor().value_or(kButtonFace)); }

class LabelAdapter : public ControlAdapter {
public:
    LabelAdapter(tk::Label& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new QLabel(parent)), m_(m) {
        auto* l = static_cast<QLabel*>(widget_);
        // Left to guess, QLabel would render a caption that looks like markup as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        clickOnRelease(env);
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* l = static_cast<QLabel*>(widget_);
        const QString text = displayText(m_.caption());
        if (l->text() != text) l->setText(text);
        l->setAlignment(qtAlign(m_.alignment()) | Qt::AlignTop);
        l->setFrameStyle(m_.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        pal.setColor(QPalette::Window, face(m_));
        setTextColors(pal, QPalette::WindowText, fore);
        l->setPalette(pal);
        // A transparent label leaves its background unpainted, so the parent shows through and the
        // Window colour set above has no visible effect.
        l->setAutoFillBackground(!m_.transparent());
    }

private:
    tk::Label& m_;
};

// Text boxes of one line and of many are different widgets; a box that changes between them
// gets a new adapter.
class TextBoxAdapter : public ControlAdapter {
public:
    // The widget class is chosen once, from the value multiLine_ kept at construction, so a later
    // change of the model's setting can only be met by a new adapter.
    bool stale() const override { return m_.multiLine() != multiLine_; }

protected:
    TextBoxAdapter(tk::TextBox& m, QWidget* w) : ControlAdapter(m, w), m_(m), multiLine_(m.multiLine()) {}
    void textPalette(QPalette& pal, const QColor& fore) {
        pal.setColor(QPalette::Base, qc(m_.backColor().value_or(kWindow)));
        setTextColors(pal, QPalette::Text, fore);
    }
    tk::TextBox& m_;
    const bool multiLine_;
};

class LineTextAdapter : public TextBoxAdapter {
public:
    LineTextAdapter(tk::TextBox& m, QWidget* parent, const AdapterEnv& env) : TextBoxAdapter(m, new LineEdit(parent)) {
        auto* e = static_cast<QLineEdit*>(widget_);
        // textEdited fires for the user's typing but not for setText, so unlike the multi-line box
        // this handler needs no syncing check. The flag alive is captured as a shared pointer, so
        // it can still be read after the adapter is gone.
        QObject::connect(e, &QLineEdit::textEdited, env.context, [alive = env.alive, t = &m](const QString& s) {
            if (*alive) t->userSetText(s.toStdString());
        });
        clickOnRelease(env);
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* e = static_cast<QLineEdit*>(widget_);
        const QString text = displayText(m_.text());
        // Setting the text moves the cursor to the end and drops the undo history, so it is
        // skipped when the box already shows it, as it does after the user's own typing.
        if (e->text() != text) e->setText(text);
        e->setReadOnly(m_.locked());
        e->setAlignment(qtAlign(m_.alignment()) | Qt::AlignVCenter);
        textPalette(pal, fore);
        e->setPalette(pal);
    }
};

class MultiLineTextAdapter : public TextBoxAdapter {
public:
    MultiLineTextAdapter(tk::TextBox& m, QWidget* parent, const AdapterEnv& env)
        : TextBoxAdapter(m, new QPlainTextEdit(parent)) {
        auto* e = static_cast<QPlainTextEdit*>(widget_);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves on to the next control instead of entering a tab character.
        e->setTabChangesFocus(true);
        // textChanged also fires when applyKind calls setPlainText; without the syncing check that
        // echo would reach the model as user input. The text returns with CR LF breaks: "a\r\nb"
        // is shown as "a\nb" and goes back as "a\r\nb".
        QObject::connect(e, &QPlainTextEdit::textChanged, env.context,
                         [alive = env.alive, syncing = env.syncing, t = &m, e] {
                             if (!*alive || *syncing) return;
                             t->userSetText(modelText(e->toPlainText(), true));
                         });
        clickOnRelease(env, e->viewport());
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* e = static_cast<QPlainTextEdit*>(widget_);
        const QString text = displayText(m_.text());
        // Comparing in display form, with LF breaks, keeps an unchanged text from being set again,
        // which would reset the cursor and the undo history.
        if (e->toPlainText() != text) e->setPlainText(text);
        e->setReadOnly(m_.locked());
        e->setVerticalScrollBarPolicy(m_.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        textPalette(pal, fore);
        e->setPalette(pal);
    }
};

class CommandButtonAdapter : public ControlAdapter {
public:
    CommandButtonAdapter(tk::CommandButton& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new QPushButton(parent)), m_(m) {
        auto* b = static_cast<QPushButton*>(widget_);
        // In a QDialog an auto-default button can be pressed by Enter; this keeps the button out
        // of that.
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, env.context, [alive = env.alive, c = &m] {
            if (*alive) c->click();
        });
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* b = static_cast<QPushButton*>(widget_);
        // The width left for the caption: a button 100 pixels wide with a style margin of 6 leaves
        // 100 - 12 - 4 = 84. A result of zero or less makes wrapCaption return the text unbroken.
        const int room = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) - 4;
        b->setText(wrapCaption(displayText(m_.caption()), b->fontMetrics(), room));
        pal.setColor(QPalette::Button, face(m_));
        setTextColors(pal, QPalette::ButtonText, fore);
        b->setPalette(pal);
    }

private:
    tk::CommandButton& m_;
};

// Check boxes and option buttons: Qt toggles the box on a click by itself, and the model then
// decides what it shows.
template <class Model, class Button, QStyle::PixelMetric Indicator, QStyle::PixelMetric Spacing>
class ToggleAdapter : public ControlAdapter {
public:
    ToggleAdapter(Model& m, QWidget* parent, const AdapterEnv& env) : ControlAdapter(m, new Button(parent)), m_(m) {
        auto* b = static_cast<Button*>(widget_);
        b->setAutoExclusive(false);  // exclusivity is the toolkit's, including "none on"
        // The model's click may run handlers that destroy this button or end the form, so after it
        // both alive and this guard are tested again before the button is touched.
        QPointer<Button> guard(b);
        QObject::connect(b, &Button::clicked, env.context, [alive = env.alive, mp = &m, guard] {
            if (!*alive) return;
            mp->click();
            // Puts back what the model says. With auto-exclusion off, Qt unchecks an option button
            // that is clicked while on; if the model keeps it on, this checks it again. setChecked
            // does not emit clicked, so there is no loop.
            if (*alive && guard) guard->setChecked(mp->value() != 0);
        });
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* b = static_cast<Button*>(widget_);
        // The caption gets what the indicator and its spacing leave: 120 pixels with an indicator
        // of 13 and a spacing of 6 give 120 - 13 - 6 - 2 = 99.
        const int room = b->width() - b->style()->pixelMetric(Indicator, nullptr, b) -
                         b->style()->pixelMetric(Spacing, nullptr, b) - 2;
        b->setText(wrapCaption(displayText(m_.caption()), b->fontMetrics(), room));
        // Any value other than 0 shows as checked; there is no third state on the widget.
        b->setChecked(m_.value() != 0);
        pal.setColor(QPalette::Window, face(m_));
        pal.setColor(QPalette::Button, face(m_));
        setTextColors(pal, QPalette::WindowText, fore);
        b->setPalette(pal);
        b->setAutoFillBackground(true);
    }

private:
    Model& m_;
};
using CheckBoxAdapter =
    ToggleAdapter<tk::CheckBox, QCheckBox, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing>;
using OptionButtonAdapter = ToggleAdapter<tk::OptionButton, QRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
                                          QStyle::PM_RadioButtonLabelSpacing>;

class FrameAdapter : public ControlAdapter {
public:
    FrameAdapter(tk::Frame& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new FrameBox(parent)), m_(m) {
        clickOnRelease(env);
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* g = static_cast<QGroupBox*>(widget_);
        g->setTitle(qs(m_.caption()));
        pal.setColor(QPalette::Window, face(m_));
        setTextColors(pal, QPalette::WindowText, fore);
        g->setPalette(pal);
    }

private:
    tk::Frame& m_;
};

class ShapeAdapter : public ControlAdapter {
public:
    ShapeAdapter(tk::Shape& m, QWidget* parent) : ControlAdapter(m, new ShapeWidget(parent)), m_(m) {}

protected:
    // The shape takes its colours straight from the model and ignores the palette. The widget's
    // fields are plain data, so update() is needed to have them painted.
    void applyKind(QPalette&, const QColor&) override {
        auto* s = static_cast<ShapeWidget*>(widget_);
        s->filled = m_.filled();
        s->fill = qc(m_.backColor().value_or(kWindow));
        s->border = qc(m_.borderColor().value_or(kText));
        s->borderWidth = m_.borderWidth();
        s->update();
    }

private:
    tk::Shape& m_;
};

class ScrollBarAdapter : public ControlAdapter {
public:
    ScrollBarAdapter(tk::ScrollBar& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new ScrollBarWidget(m.orientation() == tk::Orientation::Horizontal ? Qt::Horizontal
                                                                                               : Qt::Vertical,
                                                parent)),
          m_(m) {
        QPointer<QScrollBar> guard(static_cast<QScrollBar*>(widget_));
        // True only while the form lives, the widget exists and the backend is not applying the
        // model. applyKind's setRange and setValue can emit valueChanged, and this keeps those
        // echoes from the model.
        auto live = [alive = env.alive, syncing = env.syncing, guard] { return *alive && !*syncing && guard; };
        QObject::connect(guard, &QScrollBar::valueChanged, env.context, [live, mp = &m, guard](int value) {
            // The second argument is true while the user holds the slider, which tells a drag in
            // progress from a finished step.
            if (live()) mp->userScroll(value, guard->isSliderDown());
        });
        // Letting go of the slider need not change the value, so valueChanged may stay silent;
        // this reports the final position with the drag flag off.
        QObject::connect(guard, &QScrollBar::sliderReleased, env.context, [live, mp = &m, guard] {
            if (live()) mp->userScroll(guard->value(), false);
        });
    }

protected:
    void applyKind(QPalette&, const QColor&) override {
        auto* s = static_cast<QScrollBar*>(widget_);
        // Qt wants the lower bound first. A bar from 100 to 0 gets the range 0 to 100 with its
        // appearance inverted, so 100 stands where the minimum normally does, and keys and wheel
        // are turned round to match.
        const bool reversed = m_.min() > m_.max();
        s->setRange(std::min(m_.min(), m_.max()), std::max(m_.min(), m_.max()));
        s->setInvertedAppearance(reversed);
        s->setInvertedControls(reversed);
        s->setSingleStep(std::max(1, m_.smallChange()));
        s->setPageStep(std::max(1, m_.largeChange()));
        // The value must follow the range, since Qt clamps it to the range in force at the time.
        if (s->value() != m_.value()) s->setValue(m_.value());
    }

private:
    tk::ScrollBar& m_;
};

class PictureBoxAdapter : public ControlAdapter {
public:
    PictureBoxAdapter(tk::PictureBox& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new PictureWidget(parent, env.picture)), m_(m) {
        clickOnRelease(env);
    }

protected:
    void applyKind(QPalette&, const QColor&) override {
        auto* p = static_cast<PictureWidget*>(widget_);
        p->id = m_.picture().id;
        // Without a colour of its own the box must clear the widget's optional one, or an earlier
        // colour would stay.
        if (m_.backColor())
            p->back = qc(*m_.backColor());
        else
            p->back.reset();
        p->update();
    }

private:
    tk::PictureBox& m_;
};

// A timer has no widget: a QTimer that ticks the control.
class TimerAdapter : public ControlAdapter {
public:
    // The QTimer belongs to env.context, which may delete it before this adapter goes; timer_ is a
    // QPointer so that it then reads as null.
    TimerAdapter(tk::Timer& m, const AdapterEnv& env) : ControlAdapter(m, nullptr), m_(m), timer_(new QTimer(env.context)) {
        QObject::connect(timer_, &QTimer::timeout, env.context, [alive = env.alive, mp = &m] {
            if (*alive) mp->tick();
        });
    }
    ~TimerAdapter() override {
        if (timer_) timer_->stop();
    }
    // Replaces the base version entirely, as there is no widget to set up. Interval and running
    // state are touched only when they differ, because setting the interval of an active timer or
    // starting it again restarts the countdown, and unrelated property changes would then delay
    // the tick.
    void apply(const tk::Font&) override {
        if (!timer_) return;
        // An interval of 0 means stopped here, whereas a QTimer of 0 would fire on every pass of
        // the event loop. The QTimer then holds 1 but does not run.
        const bool run = m_.enabled() && m_.interval() > 0;
        if (timer_->interval() != std::max(1, m_.interval())) timer_->setInterval(std::max(1, m_.interval()));
        if (run && !timer_->isActive()) timer_->start();
        if (!run && timer_->isActive()) timer_->stop();
    }
    void discard() override {
        if (!timer_) return;
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }

protected:
    // Required by the base class; this adapter's apply does not call it.
    void applyKind(QPalette&, const QColor&) override {}

private:
    tk::Timer& m_;
    QPointer<QTimer> timer_;
};

class GridAdapter : public ControlAdapter {
public:
    GridAdapter(tk::Grid& m, QWidget* parent, const AdapterEnv& env)
        : ControlAdapter(m, new GridWidget(m.rows(), m.cols(), m.fixedRows(), m.fixedCols(), parent)), m_(m) {
        // Clicks on the fixed panes arrive here too, as GridWidget passes them on as cellClicked.
        // The current cell is moved first, so a Click handler sees the cell that was clicked;
        // alive is tested again in between because moving the cell may run handlers that end the
        // form.
        QObject::connect(static_cast<GridWidget*>(widget_), &QTableWidget::cellClicked, env.context,
                         [app = env.app, alive = env.alive, mp = &m](int r, int col) {
                             if (!*alive) return;
                             app->runEvent([mp, r, col] {
                                 mp->setRow(r);
                                 mp->setCol(col);
                             });
                             if (*alive) mp->click();
                         });
    }
    // Cell texts have their own revision, so changing one does not require colours, widths and
    // scroll bars to be applied again.
    void refresh() override {
        if (!built_ || rev_ != m_.cellsRevision()) applyCells();
    }

protected:
    void applyKind(QPalette& pal, const QColor& fore) override {
        auto* t = static_cast<GridWidget*>(widget_);
        pal.setColor(QPalette::Base, qc(m_.backColor().value_or(kWindow)));
        pal.setColor(QPalette::Window, qc(kButtonFace));
        pal.setColor(QPalette::Mid, QColor(128, 128, 128));
        pal.setColor(QPalette::Dark, QColor(128, 128, 128));
        setTextColors(pal, QPalette::Text, fore);
        t->setPalettes(pal);
        // Follows the font that apply has just set: a font 14 pixels high gives rows of 18.
        // GridWidget passes the height on to its fixed panes.
        t->setRowHeight(QFontMetrics(t->font()).height() + 4);
        for (int col = 0; col < m_.cols(); ++col) {
            const int cw = m_.colWidth(col);
            // A negative width stands for the default, 64 pixels; others are converted from twips.
            t->setColumnWidth(col, cw >= 0 ? px(cw) : 64);
        }
        const auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
        const tk::GridScrollBars sb = m_.scrollBars();
        t->setHorizontalScrollBarPolicy(policy(sb == tk::GridScrollBars::Horizontal || sb == tk::GridScrollBars::Both));
        t->setVerticalScrollBarPolicy(policy(sb == tk::GridScrollBars::Vertical || sb == tk::GridScrollBars::Both));
    }

private:
    // Every cell the first time, then only the cells the model marked.
    void applyCells() {
        auto* t = static_cast<GridWidget*>(widget_);
        const int cols = m_.cols();
        // Holds back painting until all cells are set, so a large change is drawn once. It must be
        // turned on again below, or the table would stay frozen.
        t->setUpdatesEnabled(false);
        if (!built_) {
            for (int r = 0; r < m_.rows(); ++r)
                for (int c = 0; c < cols; ++c) setCell(*t, r, c);
            built_ = true;
        } else if (cols > 0) {
            // Undoes the model's row * cols + col numbering: with 5 columns, 13 is row 13 / 5 = 2,
            // column 13 % 5 = 3. The check on cols above rules out division by zero.
            for (int i : m_.dirtyCells()) setCell(*t, i / cols, i % cols);
        }
        m_.clearDirtyCells();
        // Read after the list is cleared, so the next refresh compares against the revision as it
        // stands once this work is done.
        rev_ = m_.cellsRevision();
        t->setUpdatesEnabled(true);
    }
    // Numbers stand at the right of their cells, texts at the left; fixed cells are grey.
    void setCell(QTableWidget& t, int r, int c) {
        const QString text = qs(m_.cellText(r, c));
        QTableWidgetItem* item = t.item(r, c);
        // Items are made on first use and belong to the table after setItem. The grey of fixed
        // cells is set only then, which suffices because the grid offers no way to change its
        // fixed counts.
        if (!item) {
            item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled);
            if (r < m_.fixedRows() || c < m_.fixedCols()) item->setBackground(QBrush(qc(kButtonFace)));
            t.setItem(r, c, item);
        } else if (item->text() != text) {
            item->setText(text);
        }
        bool number = false;
        text.trimmed().toDouble(&number);
        item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }

    tk::Grid& m_;
    bool built_ = false;
    std::uint64_t rev_ = 0;
};

}  // namespace

// The casts are unchecked, so kind() must agree with the control's real class. Callers must be
// ready for a null result, and a new kind needs a case here; with no default label, compilers can
// warn when one is left out.
std::unique_ptr<ControlAdapter> makeAdapter(tk::Control& c, QWidget* parent, const AdapterEnv& env) {
    switch (c.kind()) {
        case tk::ControlKind::Label: return std::make_unique<LabelAdapter>(static_cast<tk::Label&>(c), parent, env);
        case tk::ControlKind::TextBox: {
            auto& t = static_cast<tk::TextBox&>(c);
            if (t.multiLine()) return std::make_unique<MultiLineTextAdapter>(t, parent, env);
            return std::make_unique<LineTextAdapter>(t, parent, env);
        }
        case tk::ControlKind::CommandButton:
            return std::make_unique<CommandButtonAdapter>(static_cast<tk::CommandButton&>(c), parent, env);
        case tk::ControlKind::CheckBox:
            return std::make_unique<CheckBoxAdapter>(static_cast<tk::CheckBox&>(c), parent, env);
        case tk::ControlKind::OptionButton:
            return std::make_unique<OptionButtonAdapter>(static_cast<tk::OptionButton&>(c), parent, env);
        case tk::ControlKind::Frame: return std::make_unique<FrameAdapter>(static_cast<tk::Frame&>(c), parent, env);
        case tk::ControlKind::Shape: return std::make_unique<ShapeAdapter>(static_cast<tk::Shape&>(c), parent);
        case tk::ControlKind::ScrollBar:
            return std::make_unique<ScrollBarAdapter>(static_cast<tk::ScrollBar&>(c), parent, env);
        case tk::ControlKind::PictureBox:
            return std::make_unique<PictureBoxAdapter>(static_cast<tk::PictureBox&>(c), parent, env);
        case tk::ControlKind::Timer: return std::make_unique<TimerAdapter>(static_cast<tk::Timer&>(c), env);
        case tk::ControlKind::Grid: return std::make_unique<GridAdapter>(static_cast<tk::Grid&>(c), parent, env);
        case tk::ControlKind::FileDialog: break;
    }
    return nullptr;
}

}  // namespace tk::qt
