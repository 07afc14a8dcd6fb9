#pragma once
// The file dialog: the service that shows it, a scripted stand-in, and the control a window holds.

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

// The file dialog as a service: the program's forms ask it through a FileDialog control.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string description;  // "Strategy Files"
    std::string pattern;      // "*.str"
    std::string fileName;     // as set before showing
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Returns the chosen file's full path, folders separated by "/", or nothing on cancel.
    virtual std::optional<std::string> run(const FileDialogRequest& request) = 0;
};

// The common dialog control of a window (CommonDialog1).
class FileDialog : public Control {
public:
    FileDialog(Form& form, std::string name);
    ControlKind kind() const override { return ControlKind::FileDialog; }
    const std::string& dialogTitle() const { return title_; }
    void setDialogTitle(std::string t) { title_ = std::move(t); }
    const std::string& description() const { return description_; }
    void setDescription(std::string d) { description_ = std::move(d); }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    // Modal; after a choice fileName() is the chosen full path, after a cancel it is unchanged.
    // The pattern shown is the file name as set ("*.str").
    void showOpen();
    void showSave();

private:
    void showDialog(bool save);
    std::string title_, description_, fileName_;
};

}  // namespace tk
