#pragma once
// The whole program on real Qt windows (offscreen unless a platform is set) in a fresh working
// directory: every window registered, the card pictures drawn by our art, the clock's seed fixed.
// Header only, like Screenshot.h: the binaries that use it link the windows, the Qt backend and
// the card art already, and each names its own BJ_SCREENSHOT_DIR.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>

#include "assets/CardArt.h"
#include "forms.h"
#include "support/QtApp.h"
#include "support/Screenshot.h"
#include "support/WorkDir.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace testsupport {

class QtProgram : public ::testing::Test {
protected:
    explicit QtProgram(std::uint64_t clockSeed = 20261221) : backend(app) {
        backend.setPictureProvider([](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
        bj::registerAllForms(app);
        app.clockSeed = [clockSeed] { return clockSeed; };
    }

    // The form's window as drawn, saved as `file` in the binary's screenshot folder too.
    QImage shot(tk::Form& f, const std::string& file) {
        const QImage img = screenshot(f, std::string(BJ_SCREENSHOT_DIR) + "/" + file);
        EXPECT_FALSE(img.isNull()) << file;
        return img;
    }

    // The main window shown, as the program starts.
    tk::Form* showMainWindow() {
        tk::Form* main = app.show("frmBJMain");
        EXPECT_NE(main, nullptr);
        flushEvents();
        return main;
    }

    // A click on the item of a window's menu bar with this caption, as a user opens a window.
    void clickMenu(tk::Form& form, const std::string& caption) {
        for (tk::MenuItem* m : form.menuBar())
            if (m->caption() == caption) {
                m->click();
                break;
            }
        flushEvents();
    }

    QApplication& qt = qtApp();
    WorkDir dir;
    tk::Application app;
    tk::qt::QtBackend backend;
};

}  // namespace testsupport
