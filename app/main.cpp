// The program: Qt's application, our toolkit with its Qt backend, every window registered by name,
// and the main window shown. The toolkit says when the program is over.

#include <QApplication>

#include "assets/CardArt.h"
#include "forms.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Blackjack Simulation"));

    tk::Application app;
    tk::qt::QtBackend backend(app);
    backend.setPictureProvider(
        [](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
    bj::registerAllForms(app);

    app.show("frmBJMain");
    return backend.exec();
}
