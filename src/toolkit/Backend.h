#pragma once
// What a real window system does with the model. All calls come on the one thread.

namespace tk {

class Form;

class Backend {
public:
    virtual ~Backend() = default;
    virtual void formLoaded(Form& form) = 0;     // build its widgets, hidden
    virtual void formDestroying(Form& form) = 0;  // drop its widgets; the form is deleted next
    virtual void sync() = 0;                      // apply model changes (end of each event)
    virtual void quit() = 0;                      // the program ends
};

}  // namespace tk
