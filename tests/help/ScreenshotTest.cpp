// The help window as a real Qt window under the offscreen platform: the topic shows line by line
// in a text box that fills the window, and a screenshot is saved for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>

#include "help/Register.h"
#include "help/frmBJHelp.h"
#include "support/QtApp.h"
#include "support/WorkDir.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/qt/Screenshots.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

TEST(HelpWindowOnScreen, ShowsTheShippedTopic) {
    testsupport::qtApp();
    testsupport::WorkDir dir{"bj_help_screen"};
    fs::copy_file(BJ_HELP_FILE, dir.path() / "BJHelp.dat");
    {
        tk::Application app;
        tk::qt::QtBackend backend(app);
        bj::registerHelpForms(app);
        app.state().HelpTopic = "#Casino#";
        auto* help = static_cast<bj::frmBJHelp*>(app.show("frmBJHelp"));
        ASSERT_NE(help, nullptr);
        testsupport::flushEvents();

        auto* edit = qobject_cast<QPlainTextEdit*>(backend.widget(help->Text1));
        ASSERT_NE(edit, nullptr);
        const QString shown = edit->toPlainText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Casino\n\nThe Casino window"))) << shown.left(80).toStdString();
        EXPECT_FALSE(shown.contains(QChar('\r')));
        EXPECT_NE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // The box fills the window, with the same margin all round.
        QWidget* win = backend.window(*help);
        ASSERT_NE(win, nullptr);
        const QRect box = edit->geometry();
        const QPoint inWindow = edit->mapTo(win, QPoint(0, 0));
        EXPECT_EQ(inWindow.x(), win->width() - (inWindow.x() + box.width()));
        EXPECT_EQ(inWindow.y(), win->height() - (inWindow.y() + box.height()));

        EXPECT_TRUE(tk::qt::saveScreenshot(*help, std::string(BJ_SCREENSHOT_DIR) + "/help.png"));
    }
}
