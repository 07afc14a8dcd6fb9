// Forms and the application: loading, showing, hiding and unloading by name, the active window,
// events one at a time, and the end of the program.

#include <algorithm>
#include <chrono>
#include <utility>

#include "toolkit/toolkit.h"

namespace tk {

using detail::assign;

// ---- Form ----

Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) {}

// A derived form's controls and menu items are its members, so they are destroyed before this base
// part. Their destructors can still take themselves out of controls_ and menuBar_.
Form::~Form() = default;

bj::ProgramState& Form::state() const { return app_->state(); }

void Form::show() { app_->show(*this); }
void Form::hide() { app_->hide(*this); }
void Form::unload() { app_->unload(*this); }

// closingByUser_ is true just for the length of this unload, so Form_Unload can tell a user's
// close from one made by code. The form object outlives the call: unload() moves it to doomed_,
// and this event is still running when the flag is reset.
void Form::userClose() {
    app_->runEvent([this] {
        if (!attached_ || unloading_) return;
        closingByUser_ = true;
        app_->unload(*this);
        closingByUser_ = false;
    });
}

void Form::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}
void Form::setWindowState(WindowState s) {
    if (assign(windowState_, s)) changed();
}
void Form::setMinButton(bool b) {
    if (assign(minButton_, b)) changed();
}
void Form::setMaxButton(bool b) {
    if (assign(maxButton_, b)) changed();
}
void Form::setShowInTaskbar(bool b) {
    if (assign(showInTaskbar_, b)) changed();
}
void Form::setBorderStyle(BorderStyle b) {
    if (assign(borderStyle_, b)) changed();
}
void Form::setBackColor(Color c) {
    if (assign(backColor_, c)) changed();
}
void Form::setForeColor(Color c) {
    if (assign(foreColor_, c)) changed();
}
void Form::setFont(Font f) {
    if (assign(font_, std::move(f))) changed();
}
void Form::setScaleMode(ScaleMode m) {
    if (assign(scaleMode_, m)) changed();
}
// The |= does not short-circuit, so all four values are stored, yet a move that alters several of
// them bumps the revision once. Negative sizes become 0.
void Form::move(int left, int top, int width, int height) {
    bool c = assign(left_, left);
    c |= assign(top_, top);
    c |= assign(width_, std::max(0, width));
    c |= assign(height_, std::max(0, height));
    if (c) changed();
}

void Form::removeControl(Control* c) { controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end()); }
void Form::removeMenu(MenuItem* m) { menuBar_.erase(std::remove(menuBar_.begin(), menuBar_.end(), m), menuBar_.end()); }

// ---- Application ----

namespace {
// Without a backend there is no screen to show a dialog on.
class NoFileDialog : public FileDialogService {
public:
    std::optional<std::string> run(const FileDialogRequest&) override { return std::nullopt; }
};
}  // namespace

Application::Application() : fileDialogs_(std::make_unique<NoFileDialog>()) {}

Application::~Application() {
    // No handlers run here: the program is already over, or a test is done with it.
    auto drop = [this](std::vector<std::unique_ptr<Form>>& v) {
        while (!v.empty()) {
            // Taken out of the vector first, so the list no longer holds the form while the
            // backend drops its widgets and the object is destroyed.
            std::unique_ptr<Form> f = std::move(v.back());
            v.pop_back();
            f->attached_ = false;
            if (backend_) backend_->formDestroying(*f);
        }
    };
    zOrder_.clear();
    active_ = nullptr;
    // Forms in ended_ need no pass here: endOfEvent() told the backend about them before keeping
    // them, and they go with the member vector.
    drop(doomed_);
    drop(forms_);
}

void Application::seedFromClock() {
    std::uint64_t seed;
    if (clockSeed) {
        seed = clockSeed();
    } else {
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    rng_.reseed(seed);
}

Form* Application::findByName(const std::string& name) const {
    for (const auto& f : forms_)
        if (f->name_ == name) return f.get();
    return nullptr;
}

Form* Application::load(const std::string& name) {
    // A form that is already loaded is returned as it is; Form_Load does not run a second time.
    if (Form* f = findByName(name)) return f;
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto make = it->second;  // the factory map may change while the form loads
    return &loadWith(name, make);
}

Form* Application::show(const std::string& name) {
    Form* result = nullptr;
    // Loading and showing share one event, so the end-of-event work waits until the form has been
    // shown.
    runEvent([&] {
        result = load(name);
        if (result && result->attached_ && !result->unloading_) show(*result);
        // Form_Load or an activation handler may have unloaded the form. The object still exists
        // inside this event, so attached_ can be read, but the caller gets null instead of a
        // pointer to a form due for deletion.
        if (result && !result->attached_) result = nullptr;
    });
    return result;
}

void Application::unload(const std::string& name) {
    if (Form* f = findByName(name)) unload(*f);
}

Form& Application::loadWith(const std::string& name, const std::function<std::unique_ptr<Form>(Application&)>& make) {
    (void)name;
    Form* result = nullptr;
    runEvent([&] {
        std::unique_ptr<Form> made = make(*this);
        Form& f = *made;
        result = &f;
        // Listed before Form_Load runs, so a handler that looks the form up by name finds this
        // object instead of building a second one.
        forms_.push_back(std::move(made));
        f.attached_ = true;
        // While this is set, activate() just notes the request in activatePending_, which keeps
        // Form_Activate from running before Form_Load has finished.
        f.loading_ = true;
        if (backend_) backend_->formLoaded(f);
        f.Form_Load();
        f.loading_ = false;
        // A show() during Load activates the form only now.
        if (f.activatePending_) {
            f.activatePending_ = false;
            if (f.attached_ && !f.unloading_ && f.visible_ && active_ != &f) activate(f);
        }
    });
    return *result;
}

// Removing before appending keeps each form in zOrder_ once. The serial grows even when the form
// was already in front, so a repeated show can still be noticed.
void Application::raise(Form& f) {
    dropFromZOrder(f);
    zOrder_.push_back(&f);
    ++f.raiseSerial_;
}

void Application::dropFromZOrder(Form& f) { zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end()); }

void Application::show(Form& f) {
    runEvent([&] {
        if (!f.attached_ || f.unloading_) return;
        if (!f.visible_) {
            f.visible_ = true;
            f.changed();
        }
        // Until a form has been shown, an empty zOrder_ does not end the program, so hidden forms
        // can be loaded and unloaded during startup.
        everShown_ = true;
        raise(f);
        activate(f);
    });
}

void Application::hide(Form& f) {
    runEvent([&] {
        if (!f.attached_ || !f.visible_) return;
        f.visible_ = false;
        f.changed();
        // A form that shows and then hides itself during Form_Load must not be activated when the
        // load finishes.
        f.activatePending_ = false;
        dropFromZOrder(f);
        // This is just a note for endOfEvent(). A handler may hide the last visible form and then
        // show another without ending the program.
        closedThisEvent_ = true;
        // active_ still points to the hidden form here, so when another form takes over, the
        // hidden one gets its Form_Deactivate. unload() clears active_ first and so sends none.
        if (active_ == &f) activateNext();
    });
}

void Application::unload(Form& f) {
    runEvent([&] {
        if (!f.attached_ || f.unloading_) return;
        // Set before the handler runs, so an unload, show or activation of this form from inside
        // Form_Unload returns at once. The form stays attached and can be found by name until the
        // handler is done.
        f.unloading_ = true;
        f.Form_Unload();
        // Gone from every lookup now; destroyed when the outermost event ends.
        f.attached_ = false;
        if (f.visible_) {
            f.visible_ = false;
            f.changed();
        }
        f.activatePending_ = false;
        dropFromZOrder(f);
        closedThisEvent_ = true;
        auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& p) { return p.get() == &f; });
        if (it != forms_.end()) {
            // Ownership moves to doomed_ instead of ending here, because handlers of this very
            // form may still be on the call stack.
            doomed_.push_back(std::move(*it));
            forms_.erase(it);
        }
        if (active_ == &f) {
            active_ = nullptr;
            activateNext();
        }
    });
}

// Activation does not touch zOrder_; show() raises the form before calling this. A form that is
// already active gets no second Form_Activate.
void Application::activate(Form& f) {
    runEvent([&] {
        if (!f.attached_ || f.unloading_ || !f.visible_) return;
        if (f.loading_) {
            f.activatePending_ = true;
            return;
        }
        if (active_ == &f) return;
        Form* old = active_;
        // Changed before Form_Deactivate runs, so activeForm() already gives the new form inside
        // the old form's handler.
        active_ = &f;
        if (old && old->attached_ && !old->unloading_) old->Form_Deactivate();
        // The old form's Deactivate may have activated yet another form, or unloaded this one.
        if (active_ == &f && f.attached_ && !f.unloading_) f.Form_Activate();
    });
}

// Searches from the front, which is the end of zOrder_: with A, B, C listed and C just removed, B
// is activated. It returns right after activate() because handlers may change zOrder_ and
// invalidate the iterator.
void Application::activateNext() {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        Form* f = *it;
        if (f->attached_ && !f->unloading_ && f->visible_) {
            activate(*f);
            return;
        }
    }
    // Nothing left to activate: no form of the program is active (no Deactivate either).
    active_ = nullptr;
}

std::vector<Form*> Application::loadedForms() const {
    std::vector<Form*> v;
    for (const auto& f : forms_)
        if (f->attached_) v.push_back(f.get());
    return v;
}

// A click handler at depth 1 may call show(), at depth 2, which calls activate(), at depth 3;
// endOfEvent() runs once, when the depth is back to 0. Depth restores the count even if f throws,
// and its inner block must close before the test.
void Application::runEvent(const std::function<void()>& f) {
    struct Depth {
        Application& a;
        explicit Depth(Application& app) : a(app) { ++a.depth_; }
        ~Depth() { --a.depth_; }
    };
    {
        Depth d(*this);
        f();
    }
    if (depth_ == 0) endOfEvent();
}

void Application::endProgram() {
    ++depth_;
    // Unload handlers may load or show forms again; the program ends all the same.
    for (int round = 0; round < 8 && !forms_.empty(); ++round) {
        // A copy, since unload() erases from forms_. If one handler unloads another listed form,
        // its pointer remains valid through doomed_ and its own turn returns at the attached_
        // test. Forms go in reverse load order.
        std::vector<Form*> left;
        for (const auto& p : forms_) left.push_back(p.get());
        for (auto it = left.rbegin(); it != left.rend(); ++it) unload(**it);
    }
    while (!forms_.empty()) {
        Form& f = *forms_.back();
        f.attached_ = false;
        doomed_.push_back(std::move(forms_.back()));
        forms_.pop_back();
    }
    zOrder_.clear();
    active_ = nullptr;
    --depth_;
    finished_ = true;
}

void Application::endOfEvent() {
    ++depth_;  // what runs here is still part of the event that just ended
    // Comes before the loop below so that the forms endProgram() unloads pass through it too, with
    // finished_ already set.
    if (closedThisEvent_ && everShown_ && !finished_ && zOrder_.empty()) endProgram();
    closedThisEvent_ = false;
    while (!doomed_.empty()) {
        // The batch is moved out first; a form unloaded while it is being destroyed lands in
        // doomed_ and is handled by the next round.
        std::vector<std::unique_ptr<Form>> dying = std::move(doomed_);
        doomed_.clear();
        for (auto& f : dying)
            if (backend_) backend_->formDestroying(*f);
        // Once the program has ended, a reference handed out by the load whose event ended it
        // must stay valid: keep the objects until the Application goes.
        if (finished_)
            for (auto& f : dying) ended_.push_back(std::move(f));
        dying.clear();
    }
    --depth_;
    // Runs after the destruction, so the backend applies changes for the remaining forms, and is
    // skipped once the program has ended.
    if (backend_ && !finished_) backend_->sync();
    // Events can still run after the end, for example from a caller that is still returning;
    // quitSent_ makes quit() go out once.
    if (finished_ && !quitSent_) {
        quitSent_ = true;
        if (backend_) backend_->quit();
    }
}

void Application::setFileDialogService(std::unique_ptr<FileDialogService> s) {
    fileDialogs_ = s ? std::move(s) : std::make_unique<NoFileDialog>();
}

}  // namespace tk
