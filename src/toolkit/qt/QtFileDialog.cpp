/*
 * Answers the toolkit's file requests with a modal Qt dialog. The request is turned into dialog
 * settings, run() blocks until the user is done, and the choice comes back as a cleaned path with
 * forward slashes, or as nullopt when there is none.
 */
#include "toolkit/qt/QtFileDialog.h"

#include <QDir>
#include <QFileDialog>

#include "toolkit/qt/Convert.h"
#include "toolkit/qt/QtBackend.h"

namespace tk::qt {

namespace {

class QtFileDialogService : public tk::FileDialogService {
public:
    explicit QtFileDialogService(QtBackend& backend) : backend_(backend) {}
    std::optional<std::string> run(const tk::FileDialogRequest& r) override {
        backend_.sync();
        QWidget* parent = nullptr;
        if (tk::Form* a = backend_.app().activeForm()) parent = backend_.window(*a);
        QFileDialog dlg(parent, qs(r.title));
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        // The callers open and write the file themselves: no existence check, no replace prompt.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setDirectory(QDir::currentPath());
        const QString pattern = qs(r.pattern);
        if (!pattern.isEmpty()) {
            // Qt reads the patterns from the parentheses: description Text with pattern *.txt
            // becomes Text (*.txt).
            dlg.setNameFilter(r.description.empty() ? pattern : qs(r.description) + " (" + pattern + ")");
        }
        // A name with wildcards, such as *.txt, is a mask and no file, so it is not preselected.
        if (!r.fileName.empty() && r.fileName.find_first_of("*?") == std::string::npos) dlg.selectFile(qs(r.fileName));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dlg.selectedFiles();
        if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
        return QDir::fromNativeSeparators(QDir::cleanPath(files.front())).toStdString();
    }

private:
    // Not owned: it must outlive every run() call.
    QtBackend& backend_;
};

}  // namespace

std::unique_ptr<tk::FileDialogService> makeFileDialogService(QtBackend& backend) {
    return std::make_unique<QtFileDialogService>(backend);
}

}  // namespace tk::qt
