#pragma once
// The program: its forms by name and type, activation, events and their end, the shared state,
// the random source, the backend and the file dialog service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/ProgramState.h"
#include "state/Random.h"
#include "toolkit/Backend.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"

namespace tk {

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bj::ProgramState& state() { return state_; }
    bj::Random& rng() { return rng_; }
    // Seeds rng() from the time of day; tests replace clockSeed to make runs repeat.
    void seedFromClock();
    std::function<std::uint64_t()> clockSeed;

    // Forms by type: the loaded form, loaded hidden (Form_Load run) when absent, as a property
    // access on an absent window does.
    template <class T>
    T& form() {
        if (Form* f = findByName(T::kName)) return static_cast<T&>(*f);
        return static_cast<T&>(loadWith(T::kName, [](Application& a) { return std::make_unique<T>(a); }));
    }
    // The loaded form or null; never loads.
    template <class T>
    T* find() {
        return static_cast<T*>(findByName(T::kName));
    }
    template <class T>
    void registerForm() {
        factories_[T::kName] = [](Application& a) -> std::unique_ptr<Form> { return std::make_unique<T>(a); };
    }

    // Forms by name, through registered factories. load() of an unregistered name does nothing
    // and returns null.
    Form* findByName(const std::string& name) const;
    Form* load(const std::string& name);
    Form* show(const std::string& name);  // load, then show
    void unload(const std::string& name);

    void show(Form& f);
    void hide(Form& f);
    void unload(Form& f);
    // The window system (or a test) made this form the active window.
    void activate(Form& f);
    Form* activeForm() const { return active_; }
    std::vector<Form*> loadedForms() const;
    bool finished() const { return finished_; }

    // Runs f as an event: nested when a handler is running, else as a new event; at the end of the
    // outermost event, forms unloaded during it are destroyed and the backend syncs. When no form
    // is visible any more at that point, every form left is unloaded and the program ends.
    void runEvent(const std::function<void()>& f);
    bool handlerRunning() const { return depth_ > 0; }

    void setBackend(Backend* b) { backend_ = b; }
    Backend* backend() const { return backend_; }
    FileDialogService& fileDialogs() { return *fileDialogs_; }
    // The backend installs the real dialog; nullptr puts back the one without a backend, which
    // answers every request with a cancel.
    void setFileDialogService(std::unique_ptr<FileDialogService> s);

private:
    Form& loadWith(const std::string& name, const std::function<std::unique_ptr<Form>(Application&)>& make);
    void activateNext();
    void endOfEvent();
    void endProgram();
    void raise(Form& f);
    void dropFromZOrder(Form& f);

    bj::ProgramState state_{};
    bj::Random rng_;
    std::map<std::string, std::function<std::unique_ptr<Form>(Application&)>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;     // loaded, in load order
    std::vector<std::unique_ptr<Form>> doomed_;    // unloaded, destroyed at the end of the event
    std::vector<std::unique_ptr<Form>> ended_;     // unloaded after the program ended, kept
    std::vector<Form*> zOrder_;                    // visible forms, front last
    Form* active_ = nullptr;
    Backend* backend_ = nullptr;
    std::unique_ptr<FileDialogService> fileDialogs_;
    int depth_ = 0;
    bool finished_ = false;
    bool everShown_ = false;
    bool closedThisEvent_ = false;  // a form was hidden or unloaded in the running event
    bool quitSent_ = false;
};

}  // namespace tk
