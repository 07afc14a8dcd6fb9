// The program's main window on real Qt windows, started as the program starts it, in a fresh
// working directory; leaves a screenshot in the build tree for a person to look at.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "forms.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "support/WorkDir.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/qt/Screenshots.h"
#include "toolkit/toolkit.h"


namespace {

class MainWindow : public testsupport::QtProgram {};

TEST_F(MainWindow, OpensMaximizedWithItsLabelAndMenusAndLooksFinished) {
    tk::Form* main = app.show("frmBJMain");
    ASSERT_NE(main, nullptr) << "frmBJMain is not registered";
    QWidget* win = backend.window(*main);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return win->isVisible() && QApplication::activeWindow() == win; }));
    testsupport::flushEvents();

    EXPECT_EQ(win->windowTitle(), "Blackjack Simulation Main");
    EXPECT_TRUE(win->isMaximized());
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMaximizeButtonHint);

    const QList<QLabel*> labels = win->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text().split('\n'),
              (QStringList{"Kestrin BlackJack - Version 9602", "   Enjoy!", "",
                           "Use the mouse and left-click on Help for more information"}));
    EXPECT_TRUE(labels[0]->isVisible());

    auto* bar = win->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList items;
    for (QAction* a : bar->actions()) {
        items << a->text();
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
        EXPECT_EQ(a->menu(), nullptr) << "top-level items act by themselves";
    }
    EXPECT_EQ(items, (QStringList{"Strategy", "Scenario", "Casino", "Simulation", "Interactive", "Help"}));

    // The first activation ran the registry step in the working directory.
    for (const char* f : {"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas", "BJCon.con"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(f))) << f;

    const std::string shot = std::string(BJ_SCREENSHOT_DIR) + "/frmBJMain.png";
    ASSERT_TRUE(tk::qt::saveScreenshot(*main, shot));
    const QImage img(QString::fromStdString(shot));
    ASSERT_FALSE(img.isNull());
    // A point of the label below its text, inside the window whatever size the screen gave it.
    const QRect shown = labels[0]->visibleRegion().boundingRect();
    const QPoint inLabel = labels[0]->mapTo(win, QPoint(shown.right() - 5, shown.center().y()));
    EXPECT_EQ(img.pixelColor(inLabel), QColor(0, 128, 0));  // the dark green label
    const QPoint client = bar->mapTo(win, QPoint(5, bar->height() + 5));
    EXPECT_EQ(img.pixelColor(client), QColor(0, 128, 0));  // and window
}

TEST_F(MainWindow, HelpOpensOverItAndClosesWhenTheMainWindowIsClicked) {
    tk::Form* main = app.show("frmBJMain");
    ASSERT_NE(main, nullptr);
    QWidget* win = backend.window(*main);
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == win; }));
    QAction* help = win->findChild<QMenuBar*>()->actions().back();
    ASSERT_EQ(help->text(), "Help");
    help->trigger();
    tk::Form* helpForm = app.findByName("frmBJHelp");
    ASSERT_NE(helpForm, nullptr) << "Help opens the help window";
    QWidget* helpWin = backend.window(*helpForm);
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == helpWin; }));
    EXPECT_EQ(app.activeForm(), helpForm);

    // A click on the main window: it becomes active first, and the help window closes on losing it.
    QTest::mouseClick(win->findChild<QLabel*>(), Qt::LeftButton);
    EXPECT_EQ(app.findByName("frmBJHelp"), nullptr);
    EXPECT_EQ(app.activeForm(), main);
    ASSERT_TRUE(testsupport::waitFor([&] { return QApplication::activeWindow() == win; }));
    testsupport::letEventsRun(50);  // no stray activation comes after
    EXPECT_EQ(app.activeForm(), main);
    EXPECT_TRUE(help->isEnabled());
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgram) {
    tk::Form* main = app.show("frmBJMain");
    ASSERT_NE(main, nullptr);
    QWidget* win = backend.window(*main);
    ASSERT_TRUE(testsupport::waitFor([&] { return win->isVisible(); }));
    win->close();
    EXPECT_TRUE(app.finished());
    EXPECT_TRUE(app.loadedForms().empty());
}

}  // namespace
