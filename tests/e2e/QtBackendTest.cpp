// The Qt backend on forms of its own: widgets mirror the model, user input goes through the
// toolkit, activation follows the window system, the file dialog and the timers are real.

#include <gtest/gtest.h>

#include <QPointer>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "support/QtApp.h"
#include "support/WorkDir.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/qt/Screenshots.h"
#include "toolkit/toolkit.h"

namespace {

// Every handler of both form classes appends here, so one list shows the order of events across
// windows. Activations land here as well, so a test clears it after showing its forms and before
// the actions it compares.
std::vector<std::string> gLog;

// Carries the control kinds the tests exercise, with handlers that do nothing but record. The
// controls are members with initialisers, so they all exist before the constructor body places
// them and hooks them up.
struct frmQ : tk::Form {
    static constexpr const char* kName = "frmQ";
    // The name is a parameter so that a derived form can reuse the whole layout under another
    // name. Entries built with name() then tell the two windows apart.
    explicit frmQ(tk::Application& a, const char* formName = kName) : tk::Form(a, formName) {
        setCaption("Backend Check");
        setBackColor({0, 0, 128});
        // Measures are in twips, 15 to a pixel: 9000 by 6000 gives the 600 by 400 pixel client
        // area the mirror test expects.
        move(1500, 1500, 9000, 6000);
        Label1.move(150, 150, 3000, 600);
        Label1.setBackColor({0, 0, 128});
        Label1.setForeColor({255, 255, 255});
        Text1.move(150, 900, 1500, 300);
        Command1.move(150, 1350, 1200, 375);
        Command1.setCaption("Go");
        Check1.move(150, 1800, 1500, 300);
        Check1.setCaption("Check");
        // 975 by 615 twips is 65 by 41 pixels, too narrow for the caption on one line but high
        // enough for two, which is what the wrapping check relies on.
        comDD.move(1500, 1200, 975, 615);
        comDD.setCaption("Double Down");
        comDD.setFont({"Courier", 9.75});
        chkUpgrade.move(1500, 1800, 975, 495);
        chkUpgrade.setCaption("Enable Upgrade");
        Frame1.move(3300, 150, 2400, 1500);
        Frame1.setCaption("Decks");
        Frame1.setBackColor({0, 128, 0});
        Frame1.setForeColor({255, 255, 255});
        // The second button sits at 300 + 450 = 750 twips and reads "4 Decks". Passing Frame1 as
        // container is what makes its widget the parent of theirs.
        for (int i = 0; i < 2; ++i) {
            tk::OptionButton& o = optDecks.add(*this, "optDecks", &Frame1);
            o.move(150, 300 + 450 * i, 1800, 300);
            o.setCaption(std::to_string(2 * i + 2) + " Decks");
            o.setBackColor({0, 128, 0});
            o.setForeColor({255, 255, 255});
        }
        HScroll1.move(150, 2250, 3000, 255);
        HScroll1.setMax(10);
        // 1335 by 1815 twips come out as 89 by 121 pixels. The picture id is the one the fixture's
        // provider paints red.
        Picture1.move(6000, 150, 1335, 1815);
        Picture1.setPicture({"card.hearts.1"});
        Grid1.move(150, 2700, 8400, 2400);
        Grid1.setColWidth(0, 1500);
        // Ten milliseconds keeps the timer test short. It starts disabled, so ticks stays at 0
        // until a test enables it.
        Timer1.setInterval(10);
        Timer1.setEnabled(false);

        // The form's name goes into this entry because the activation test clicks the button on
        // one of two forms and must see which one answered.
        Command1.onClick = [this] { gLog.push_back(name() + ".Command1"); };
        Text1.onChange = [this] { gLog.push_back("Text1=" + Text1.text()); };
        Text1.onClick = [this] { gLog.push_back("Text1.Click"); };
        Label1.onClick = [this] { gLog.push_back("Label1.Click"); };
        Check1.onClick = [this] { gLog.push_back("Check1=" + std::to_string(Check1.value())); };
        optDecks.onClick([this](int i) { gLog.push_back("optDecks" + std::to_string(i)); });
        HScroll1.onChange = [this] { gLog.push_back("HScroll1=" + std::to_string(HScroll1.value())); };
        mnuOpen.onClick = [this] { gLog.push_back("mnuOpen"); };
        mnuHelp.onClick = [this] { gLog.push_back("mnuHelp"); };
        // Ticks are counted, not logged, so a running timer cannot disturb a comparison of the
        // log.
        Timer1.onTimer = [this] { ++ticks; };
        CommonDialog1.setDialogTitle("Select a Strategy File");
        CommonDialog1.setDescription("Strategy Files");
    }
    void Form_Activate() override { gLog.push_back(name() + ".Activate"); }
    void Form_Deactivate() override { gLog.push_back(name() + ".Deactivate"); }

    tk::Label Label1{*this, "Label1"};
    tk::TextBox Text1{*this, "Text1"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::CheckBox Check1{*this, "Check1"};
    tk::CommandButton comDD{*this, "comDD"};
    tk::CheckBox chkUpgrade{*this, "chkUpgrade"};
    tk::Frame Frame1{*this, "Frame1"};
    tk::ControlArray<tk::OptionButton> optDecks;
    tk::ScrollBar HScroll1{*this, "HScroll1", tk::Orientation::Horizontal};
    tk::PictureBox Picture1{*this, "Picture1"};
    // 89 rows by 20 columns, with one fixed row and one fixed column; the grid test looks for grey
    // in the fixed row only.
    tk::Grid Grid1{*this, "Grid1", 89, 20, 1, 1};
    tk::Timer Timer1{*this, "Timer1"};
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};
    // Members are built in the order they are declared, so the parent menu has to stand before
    // mnuOpen, which takes its address.
    tk::MenuItem mnuFile{*this, "mnuFile", "&File"};
    tk::MenuItem mnuOpen{*this, "mnuOpen", "&Open", &mnuFile};
    tk::MenuItem mnuHelp{*this, "mnuHelp", "Help"};
    int ticks = 0;
};

// A second form class lets two windows be open together under different names. It derives from
// frmQ, so a test may cast the shown form to frmQ and use the same controls.
struct frmOther : frmQ {
    static constexpr const char* kName = "frmOther";
    explicit frmOther(tk::Application& a) : frmQ(a, kName) {}
};

// The order of the members matters: the QApplication must exist before any widget, and backend
// holds on to app, so it is declared after it and destroyed before it.
class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() : backend(app) {}
    void SetUp() override {
        gLog.clear();
        app.registerForm<frmQ>();
        // Plain colours replace card art: red for the id Picture1 uses, grey for any other. A
        // single pixel of a screenshot then proves that the right id reached the provider.
        backend.setPictureProvider([](const std::string& id, QSize size) {
            QPixmap p(size);
            p.fill(id == "card.hearts.1" ? Qt::red : Qt::gray);
            return p;
        });
    }
    QWidget* w(const tk::Control& c) { return backend.widget(c); }

    QApplication& qt = testsupport::qtApp();
    testsupport::WorkDir dir{"bj_e2e"};
    tk::Application app;
    tk::qt::QtBackend backend;
};

TEST_F(QtBackendTest, WidgetsMirrorTheModelInPixels) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    QWidget* win = backend.window(f);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return win->isVisible(); }));
    EXPECT_EQ(win->windowTitle(), "Backend Check");

    // qobject_cast gives null for a widget of another class, so the null check also proves which
    // kind of widget the backend made.
    auto* label = qobject_cast<QLabel*>(w(f.Label1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(10, 10, 200, 40));  // 15 twips a pixel
    EXPECT_EQ(label->parentWidget()->size(), QSize(600, 400));  // the design size is the client area
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0, 0, 128));
    ASSERT_NE(qobject_cast<QLineEdit*>(w(f.Text1)), nullptr);
    ASSERT_NE(qobject_cast<QPushButton*>(w(f.Command1)), nullptr);
    EXPECT_EQ(static_cast<QPushButton*>(w(f.Command1))->text(), "Go");
    // Captions wrap at blanks where the design made room for two lines.
    EXPECT_EQ(static_cast<QPushButton*>(w(f.comDD))->text(), "Double\nDown");
    EXPECT_EQ(static_cast<QCheckBox*>(w(f.chkUpgrade))->text(), "Enable\nUpgrade");
    auto* opt = qobject_cast<QRadioButton*>(w(f.optDecks[1]));
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(opt->parentWidget(), w(f.Frame1));  // option buttons live in their frame
    EXPECT_NE(qobject_cast<QGroupBox*>(w(f.Frame1)), nullptr);
    EXPECT_EQ(w(f.Timer1), nullptr);
    // The 1335 by 1815 twips of the design, each divided by 15.
    EXPECT_EQ(w(f.Picture1)->size(), QSize(89, 121));

    // The menu bar: an item with children is a menu, one without acts by itself.
    auto* bar = win->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    ASSERT_NE(bar->actions()[0]->menu(), nullptr);
    EXPECT_EQ(bar->actions()[0]->menu()->actions()[0]->text(), "&Open");
    EXPECT_EQ(bar->actions()[1]->menu(), nullptr);

    // Changes show at the end of the event, not before.
    app.runEvent([&] {
        // The caption uses a carriage return and line feed, and the label must end up with the
        // line feed alone. The check inside this event still finds the old, empty text, as the
        // widgets are updated when runEvent finishes.
        f.Label1.setCaption("One\r\nTwo");
        f.Command1.setEnabled(false);
        f.Check1.setVisible(false);
        f.mnuHelp.setEnabled(false);
        f.optDecks[0].setValue(true);
        EXPECT_EQ(label->text(), "");
    });
    EXPECT_EQ(label->text(), "One\nTwo");
    EXPECT_FALSE(w(f.Command1)->isEnabled());
    EXPECT_FALSE(w(f.Check1)->isVisible());
    EXPECT_FALSE(bar->actions()[1]->isEnabled());
    EXPECT_TRUE(static_cast<QRadioButton*>(w(f.optDecks[0]))->isChecked());
}

TEST_F(QtBackendTest, UserInputGoesThroughTheToolkit) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    ASSERT_TRUE(testsupport::waitFor([&] { return backend.window(f)->isVisible(); }));
    // Showing the form has already logged its activation; without this the expected list would
    // need that entry first.
    gLog.clear();
    QTest::mouseClick(w(f.Command1), Qt::LeftButton);
    QTest::mouseClick(w(f.Check1), Qt::LeftButton);
    QTest::mouseClick(w(f.optDecks[1]), Qt::LeftButton);
    QTest::mouseClick(w(f.optDecks[1]), Qt::LeftButton);  // stays on: the toolkit decides
    QTest::mouseClick(w(f.Text1), Qt::LeftButton);
    QTest::mouseClick(w(f.Label1), Qt::LeftButton);
    // Each key changes the text once, so two keys give two entries, "a" and then "ab".
    QTest::keyClicks(w(f.Text1), "ab");
    static_cast<QScrollBar*>(w(f.HScroll1))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Index 1 is mnuHelp: mnuOpen lives inside the File menu and takes no place on the bar.
    backend.window(f)->findChild<QMenuBar*>()->actions()[1]->trigger();
    EXPECT_EQ(gLog, (std::vector<std::string>{"frmQ.Command1", "Check1=1", "optDecks1", "optDecks1", "Text1.Click",
                                              "Label1.Click", "Text1=a",
                                              "Text1=ab", "HScroll1=1", "mnuHelp"}));
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_TRUE(static_cast<QRadioButton*>(w(f.optDecks[1]))->isChecked());
    EXPECT_EQ(f.Text1.text(), "ab");

    // A disabled control does nothing, whatever the widget would do.
    f.Command1.setEnabled(false);
    gLog.clear();
    QTest::mouseClick(w(f.Command1), Qt::LeftButton);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(QtBackendTest, ActivationFollowsTheWindowSystemAndMousePressesActivateFirst) {
    app.registerForm<frmOther>();
    frmQ& a = static_cast<frmQ&>(*app.show("frmQ"));
    frmQ& b = static_cast<frmQ&>(*app.show("frmOther"));
    QWidget* wa = backend.window(a);
    QWidget* wb = backend.window(b);
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == wb; }));
    gLog.clear();
    // The window system answers later, so the test waits until the toolkit's active form has
    // changed before it reads the log.
    wa->activateWindow();  // the user switched windows
    ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() == &a; }));
    testsupport::letEventsRun(50);  // no stray event comes after
    EXPECT_EQ(gLog, (std::vector<std::string>{"frmOther.Deactivate", "frmQ.Activate"}));

    // A click on the other window activates it before the button acts.
    gLog.clear();
    // The click is delivered to the widget directly, and the log is compared at once without
    // waiting. The toolkit must therefore switch forms during the press itself, not when the
    // window system reports the change.
    QTest::mouseClick(w(b.Command1), Qt::LeftButton);
    EXPECT_EQ(gLog, (std::vector<std::string>{"frmQ.Deactivate", "frmOther.Activate", "frmOther.Command1"}));
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == wb; }));
    testsupport::letEventsRun(50);  // no stray event comes after
    EXPECT_EQ(app.activeForm(), &b);
    EXPECT_EQ(gLog.size(), 3u);  // Qt's own deactivation of the old window fired nothing
}

TEST_F(QtBackendTest, CloseBoxUnloadsAndTheLastWindowEndsTheProgram) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    // QPointer turns null when the widget is destroyed, so the test can watch for the deletion
    // without touching a dead window.
    QPointer<QWidget> win = backend.window(f);
    ASSERT_TRUE(testsupport::waitFor([&] { return win->isVisible(); }));
    win->close();
    // The form is gone as soon as close() returns, while its widget may live a little longer
    // because it is still inside its own close event.
    EXPECT_EQ(app.find<frmQ>(), nullptr);
    EXPECT_TRUE(app.finished());
    EXPECT_TRUE(testsupport::waitFor([&] { return win.isNull(); }));  // the window went after its own event
}

TEST_F(QtBackendTest, GridShowsItsCellsAndOnlyChangedCellsAreRewritten) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    app.runEvent([&] {
        for (int r = 0; r < f.Grid1.rows(); ++r)
            for (int c = 0; c < f.Grid1.cols(); ++c) {
                f.Grid1.setRow(r);
                f.Grid1.setCol(c);
                // setRow and setCol pick the cell that setText writes. With fewer than 100
                // columns, r * 100 + c differs for every cell: row 88, column 19 holds 8819.
                f.Grid1.setText(std::to_string(r * 100 + c));
            }
    });
    auto* t = qobject_cast<QTableWidget*>(w(f.Grid1));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount(), 89);
    EXPECT_EQ(t->columnCount(), 20);
    EXPECT_EQ(t->item(88, 19)->text(), "8819");
    EXPECT_EQ(t->columnWidth(0), 100);
    EXPECT_EQ(t->item(0, 5)->background().color(), QColor(192, 192, 192));  // fixed row
    EXPECT_NE(t->item(5, 5)->background().color(), QColor(192, 192, 192));
    // An empty list after the event shows that the backend has taken over the changes, so the next
    // event starts with nothing left to rewrite.
    EXPECT_TRUE(f.Grid1.dirtyCells().empty());
    // This goes into the widget behind the model's back as a marker. The model still holds "303"
    // here, so a rebuild of the grid would bring that back.
    t->item(3, 3)->setText("touched by hand");
    app.runEvent([&] { f.Grid1.setCellText(4, 4, "new"); });
    EXPECT_EQ(t->item(4, 4)->text(), "new");
    EXPECT_EQ(t->item(3, 3)->text(), "touched by hand");  // not rebuilt
}

TEST_F(QtBackendTest, TimerTicksInTheEventLoopOnlyWhileEnabled) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    app.runEvent([&] { f.Timer1.setEnabled(true); });
    ASSERT_TRUE(testsupport::waitFor([&] { return f.ticks >= 3; }));
    app.runEvent([&] { f.Timer1.setEnabled(false); });
    const int n = f.ticks;
    testsupport::letEventsRun(60);  // six intervals without a tick
    EXPECT_EQ(f.ticks, n);
}

// Answers the next file dialog once it is up: notes what it shows, waits for its folder to be
// listed, then types the path into the dialog's own file-name box and accepts, or cancels. The
// name goes into the box itself because selectFile() leaves the box alone while it has the focus,
// and the dialog takes the focus as it comes up. The poll belongs to this object and ends with it;
// should no dialog come, or not go, within a few seconds, it closes whatever modal window stands,
// so the test fails rather than hangs.
class DialogAnswer {
public:
    // Copied while the dialog is up, so the test can check it after the dialog has gone.
    struct Seen {
        QString title;
        QStringList filters;
        bool nonNative = false;
        bool listsUpperCase = false;
    };

    DialogAnswer(bool accept, QString path, QString listed)
        : accept_(accept), path_(std::move(path)), listed_(std::move(listed)) {
        // The clock runs from construction, and so does the watchdog. Build this object right
        // before the call that opens the dialog; that call returns only when the dialog closes,
        // and the timer fires in the event loop it runs.
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }

    const Seen& seen() const { return seen_; }
    bool answered() const { return answered_; }

private:
    static constexpr int kWatchdogMs = 5000;

    // Looks only at the rows under the view's root, which is the folder on show, and compares the
    // name with its letter case. False also covers a view that does not exist yet; poll() simply
    // tries again.
    bool folderListed(QFileDialog& dlg) const {
        auto* view = dlg.findChild<QAbstractItemView*>("listView");
        if (!view) return false;
        for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
            if (view->model()->index(i, 0, view->rootIndex()).data().toString() == listed_) return true;
        return false;
    }

    // Runs every 10 ms and moves on by one stage when it can: find the dialog, note its settings,
    // wait for the listing, answer, then stop once the dialog has gone.
    void poll() {
        if (!dialog_)
            for (QWidget* tw : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(tw); d && d->isVisible()) dialog_ = d;
        const bool up = dialog_ && dialog_->isVisible();
        // Checked before the watchdog, so an answered dialog that has closed stops the timer and
        // no later modal window gets closed by mistake.
        if (answered_ && !up) {
            timer_.stop();
            return;
        }
        if (clock_.elapsed() > kWatchdogMs) {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            timer_.stop();
            return;
        }
        if (!up || answered_) return;
        if (!noted_) {
            noted_ = true;
            seen_.title = dialog_->windowTitle();
            seen_.filters = dialog_->nameFilters();
            seen_.nonNative = dialog_->testOption(QFileDialog::DontUseNativeDialog);
        }
        // The dialog reads its folder on a thread of its own; wait for the file to show.
        if (!folderListed(*dialog_)) return;
        seen_.listsUpperCase = true;
        // Set before the dialog is told to close: should accept() run an event loop of its own,
        // the timer fires again inside it, and this flag keeps poll() from answering twice.
        answered_ = true;
        if (accept_) {
            auto* box = dialog_->findChild<QLineEdit*>("fileNameEdit");
            if (!box) return;  // the watchdog closes it: the test fails on the name
            box->setText(path_);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog_.data(), "accept");
        } else {
            dialog_->reject();
        }
    }

    const bool accept_;
    const QString path_, listed_;
    QTimer timer_;
    QElapsedTimer clock_;
    // The dialog belongs to the code that opened it and can vanish between two polls; QPointer
    // then reads as null instead of dangling.
    QPointer<QFileDialog> dialog_;
    Seen seen_;
    bool noted_ = false, answered_ = false;
};

TEST_F(QtBackendTest, FileDialogIsNonNativeWithTitleAndPatternAndReturnsSlashPaths) {
    // Upper case on disk against the lower-case pattern "*.str": the file is listed only if the
    // filter ignores case.
    std::ofstream(dir.file("TIGHT.STR")) << "x";
    std::ofstream(dir.file("loose.scn")) << "x";
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    const std::string chosen = dir.file("tight.str");
    {
        // The block ends this helper before the next one starts, so two polls never compete for
        // one dialog.
        DialogAnswer answer(true, QString::fromStdString(chosen), "TIGHT.STR");
        // A pattern in the file name acts as the filter: with the description it becomes "Strategy
        // Files (*.str)".
        f.CommonDialog1.setFileName("*.str");
        f.CommonDialog1.showOpen();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.seen().title, "Select a Strategy File");
        EXPECT_EQ(answer.seen().filters, QStringList{"Strategy Files (*.str)"});
        EXPECT_TRUE(answer.seen().nonNative);
        EXPECT_TRUE(answer.seen().listsUpperCase);  // the filter ignores letter case, as file names do here
        EXPECT_EQ(f.CommonDialog1.fileName(), chosen);
    }
    {
        DialogAnswer answer(false, {}, "TIGHT.STR");
        // Set again because the accepted dialog replaced the pattern with the chosen path.
        // Cancelling must leave this value as it is.
        f.CommonDialog1.setFileName("*.str");
        f.CommonDialog1.showSave();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(f.CommonDialog1.fileName(), "*.str");
    }
}

TEST(QtFonts, DesignFontsMapToInstalledFamilies) {
    testsupport::qtApp();
    // QFontInfo reports the font really used, not the one asked for, so this check depends on the
    // families installed on the machine.
    const QFontInfo sans(tk::qt::mapFont({"MS Sans Serif", 8.25}));
    EXPECT_EQ(sans.family(), "Liberation Sans");
    const QFontInfo mono(tk::qt::mapFont({"Courier", 10}));
    EXPECT_TRUE(mono.fixedPitch());
    const QFont copper = tk::qt::mapFont({"Copperplate Gothic Bold", 12});
    EXPECT_EQ(QFontInfo(copper).family(), "DejaVu Serif");
    EXPECT_TRUE(QFontInfo(copper).bold());
    EXPECT_EQ(copper.capitalization(), QFont::AllUppercase);
}

TEST_F(QtBackendTest, ScreenshotOfAFormIsAPng) {
    frmQ& f = static_cast<frmQ&>(*app.show("frmQ"));
    app.runEvent([&] { f.Label1.setCaption("Screenshot"); });
    ASSERT_TRUE(testsupport::waitFor([&] { return backend.window(f)->isVisible(); }));
    // In the test's own directory: the file read back is the one this run wrote.
    const std::string path = dir.file("backend_check.png");
    ASSERT_TRUE(tk::qt::saveScreenshot(f, path));
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    // The point (40, 60) lies near the middle of the 89 by 121 picture, clear of its edges. It is
    // mapped to the window because the image covers the whole window.
    const QPoint inPicture = w(f.Picture1)->mapTo(backend.window(f), QPoint(40, 60));
    EXPECT_EQ(img.pixelColor(inPicture), QColor(Qt::red));
}

}  // namespace
