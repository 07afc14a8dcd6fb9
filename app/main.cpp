// The program: Qt's application, our toolkit with its Qt backend, every window registered by name,
// and the main window shown. The toolkit says when the program is over.

#include <QApplication>

#include "forms.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

#if __has_include("assets/CardArt.h")
#include "assets/CardArt.h"
#define BJ_HAS_ASSETS 1
#endif

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Blackjack Simulation"));

    tk::Application app;
    tk::qt::QtBackend backend(app);
#ifdef BJ_HAS_ASSETS
    backend.setPictureProvider(
        [](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
#endif
    bj::registerAllForms(app);

    app.show("frmBJMain");
    return backend.exec();
}
