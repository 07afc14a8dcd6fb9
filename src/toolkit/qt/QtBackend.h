#pragma once
// The Qt Widgets backend of the toolkit: every loaded Form is a top-level window, every control a
// widget; model changes are applied at the end of each event, user input goes back through the
// toolkit's user*() entry points.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/toolkit.h"

class QWidget;

namespace tk::qt {

class QtBackend : public tk::Backend {
public:
    // Installs itself as the application's backend and its file dialog service.
    explicit QtBackend(tk::Application& app);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // Draws picture boxes: the picture named id at the box's size in pixels.
    using PictureProvider = std::function<QPixmap(const std::string& id, QSize size)>;
    void setPictureProvider(PictureProvider p);

    void formLoaded(tk::Form& form) override;
    void formDestroying(tk::Form& form) override;
    void sync() override;
    // Ends exec() when the program is over; does nothing outside it (tests drive Qt themselves).
    void quit() override;

    // Runs Qt's event loop until the toolkit says the program is over (returns at once when it is).
    int exec();

    // The top-level window of a loaded form (null when it has none).
    QWidget* window(const tk::Form& form) const;
    // The widget that draws a control (null for timers and file dialogs).
    QWidget* widget(const tk::Control& control) const;

    tk::Application& app() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace tk::qt
