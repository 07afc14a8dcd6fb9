// The help window as a real Qt window under the offscreen platform: the topic shows line by line
// in a text box that fills the window, and a screenshot is saved for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "help/Register.h"
#include "help/frmBJHelp.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

TEST(HelpWindowOnScreen, ShowsTheShippedTopic) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "help_tests";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);

    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("bj_help_screen_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(BJ_HELP_FILE, dir / "BJHelp.dat", fs::copy_options::overwrite_existing);
    fs::current_path(dir);

    {
        tk::Application app;
        tk::qt::QtBackend backend(app);
        bj::registerHelpForms(app);
        app.state().HelpTopic = "#Casino#";
        auto* help = static_cast<bj::frmBJHelp*>(app.show("frmBJHelp"));
        ASSERT_NE(help, nullptr);
        QApplication::processEvents();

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
    fs::current_path(old);
    fs::remove_all(dir);
}
