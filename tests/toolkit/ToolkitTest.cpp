// Headless tests of the toolkit rules: forms by name, activation, lifetime, event firing, timers,
// grid and the file dialog service.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptedFileDialog.h"
#include "toolkit/toolkit.h"

namespace {

// Handlers of every form write to this one log, so it shows the order of events across forms. It
// outlives each test and has to be cleared before a sequence is compared.
std::vector<std::string> gLog;
std::string logText() {
    std::string s;
    for (const auto& e : gLog) s += (s.empty() ? "" : " ") + e;
    return s;
}

// Per-form-name hooks, so a test can give a form's handlers extra work.
struct Hooks {
    // An empty function means that the handler just logs.
    std::function<void(tk::Form&)> load, activate, deactivate, unload;
};
// The handlers look their form up by name at the moment they run, so a hook can be set before the
// form exists. A form without an entry gets an empty one on its first event.
std::map<std::string, Hooks> gHooks;
// Counts destroyed TestForms, which tells a form that is merely unloaded from one whose object is
// gone. frmG and frmDlg do not count here.
int gDestroyed = 0;

// Carries one control of each kind the tests need and logs every event as the form's name, a point
// and the event, with the new value where there is one. The expected strings in the tests are
// these entries joined by spaces.
class TestForm : public tk::Form {
public:
    TestForm(tk::Application& app, const char* name) : tk::Form(app, name) {
        // Inside the constructor, name is the parameter, so the handlers need this-> to reach the
        // form's own name().
        cmd.onClick = [this] { gLog.push_back(this->name() + ".cmd"); };
        txt.onChange = [this] { gLog.push_back(this->name() + ".txt=" + txt.text()); };
        chk.onClick = [this] { gLog.push_back(this->name() + ".chk=" + std::to_string(chk.value())); };
        scr.onChange = [this] { gLog.push_back(this->name() + ".scr=" + std::to_string(scr.value())); };
        scr.onScroll = [this] { gLog.push_back(this->name() + ".scroll=" + std::to_string(scr.value())); };
        inner.onClick = [this] { gLog.push_back(this->name() + ".inner"); };
        mnuSub.onClick = [this] { gLog.push_back(this->name() + ".mnuSub"); };
        mnuTop.onClick = [this] { gLog.push_back(this->name() + ".mnuTop"); };
        tmr.onTimer = [this] { gLog.push_back(this->name() + ".tick"); };
        // These three sit in the frame while the loose ones below sit on the form itself, which
        // makes two separate groups of option buttons.
        for (int i = 0; i < 3; ++i) opt.add(*this, "opt", &fra);
        opt.onClick([this](int i) { gLog.push_back(this->name() + ".opt" + std::to_string(i)); });
        for (int i = 0; i < 2; ++i) loose.add(*this, "loose");
        loose.onClick([this](int i) { gLog.push_back(this->name() + ".loose" + std::to_string(i)); });
        tmr.setInterval(10);
        txt.setText("design");  // fires nothing: the form is not loaded yet
    }
    ~TestForm() override { ++gDestroyed; }

    void Form_Load() override { handle("Load", gHooks[name()].load); }
    void Form_Activate() override { handle("Activate", gHooks[name()].activate); }
    void Form_Deactivate() override { handle("Deactivate", gHooks[name()].deactivate); }
    void Form_Unload() override { handle("Unload", gHooks[name()].unload); }

    tk::CommandButton cmd{*this, "cmd"};
    tk::TextBox txt{*this, "txt"};
    tk::CheckBox chk{*this, "chk"};
    tk::ScrollBar scr{*this, "scr", tk::Orientation::Horizontal};
    // Declared before inner and before the constructor body runs, because both inner and the opt
    // elements are given its address.
    tk::Frame fra{*this, "fra"};
    tk::CommandButton inner{*this, "inner", &fra};
    tk::ControlArray<tk::OptionButton> opt;
    tk::ControlArray<tk::OptionButton> loose;
    tk::Timer tmr{*this, "tmr"};
    tk::MenuItem mnuTop{*this, "mnuTop", "Top"};
    tk::MenuItem mnuFile{*this, "mnuFile", "File"};
    // Its parent mnuFile keeps it out of the menu bar and passes its own disabled state down to
    // it.
    tk::MenuItem mnuSub{*this, "mnuSub", "Sub", &mnuFile};

private:
    // The entry is written before the hook runs, so whatever the hook sets off appears after it in
    // the log.
    void handle(const char* what, const std::function<void(tk::Form&)>& hook) {
        gLog.push_back(name() + "." + what);
        if (hook) hook(*this);
    }
};

// frmA, frmB and frmC behave alike and differ only in the name, which serves as the key for
// registration, lookups, hooks and log entries.
struct frmA : TestForm {
    static constexpr const char* kName = "frmA";
    explicit frmA(tk::Application& a) : TestForm(a, kName) {}
};
struct frmB : TestForm {
    static constexpr const char* kName = "frmB";
    explicit frmB(tk::Application& a) : TestForm(a, kName) {}
};
struct frmC : TestForm {
    static constexpr const char* kName = "frmC";
    explicit frmC(tk::Application& a) : TestForm(a, kName) {}
};

// The tests reach this form by its type, which works without registering it; registration is what
// loading by name needs.
struct frmG : tk::Form {
    static constexpr const char* kName = "frmG";
    explicit frmG(tk::Application& a) : tk::Form(a, kName) {}
    tk::Grid Grid1{*this, "Grid1", 4, 3, 1, 1};
};
struct frmDlg : tk::Form {
    static constexpr const char* kName = "frmDlg";
    explicit frmDlg(tk::Application& a) : tk::Form(a, kName) {
        CommonDialog1.setDialogTitle("Select a Strategy File");
        CommonDialog1.setDescription("Strategy Files");
    }
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};
    tk::CommandButton cmd{*this, "cmd"};
};

// Stands in for the window system and notes what the application tells it. Syncs are counted apart
// from the events, so the expected event lists need not include them.
class RecordingBackend : public tk::Backend {
public:
    void formLoaded(tk::Form& f) override { events.push_back("loaded " + f.name()); }
    void formDestroying(tk::Form& f) override { events.push_back("destroying " + f.name()); }
    void sync() override { ++syncs; }
    void quit() override { events.push_back("quit"); }
    std::vector<std::string> events;
    int syncs = 0;
};

class Toolkit : public ::testing::Test {
protected:
    // The log, the hooks and the counter are globals that outlive a test, while app is new for
    // each one. Registering a form neither loads it nor logs anything.
    void SetUp() override {
        gLog.clear();
        gHooks.clear();
        gDestroyed = 0;
        app.registerForm<frmA>();
        app.registerForm<frmB>();
        app.registerForm<frmC>();
    }
    testsupport::TestApplication app;
};

// ---- forms by type and by name ----

TEST_F(Toolkit, LoadRunsLoadOnceAndLookupsFindTheLoadedForm) {
    // find() only looks, so it returns null here, whereas form() and load() create the form on
    // first use and return the same one afterwards.
    EXPECT_EQ(app.find<frmA>(), nullptr);
    frmA& a = app.form<frmA>();
    EXPECT_EQ(&app.form<frmA>(), &a);
    EXPECT_EQ(app.load("frmA"), &a);
    EXPECT_EQ(app.findByName("frmA"), &a);
    EXPECT_EQ(logText(), "frmA.Load");
    EXPECT_FALSE(a.visible());
    // The text set in the constructor is kept, although the log shows no Change for it.
    EXPECT_EQ(a.txt.text(), "design");
    EXPECT_EQ(app.load("frmNone"), nullptr);
    EXPECT_EQ(app.show("frmNone"), nullptr);
    app.unload("frmNone");  // an absent window is left alone
    EXPECT_EQ(app.loadedForms().size(), 1u);
}

TEST_F(Toolkit, ShowByNameLoadsShowsAndActivates) {
    tk::Form* a = app.show("frmA");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(app.activeForm(), a);
    EXPECT_EQ(logText(), "frmA.Load frmA.Activate");
}

TEST_F(Toolkit, ShowDuringOwnLoadActivatesAfterLoadReturns) {
    gHooks["frmA"].load = [](tk::Form& f) {
        // The form becomes visible at once, but its activation waits until Load has returned,
        // which is why the hook logs visible=1 active=0.
        f.show();
        gLog.push_back(std::string("visible=") + (f.visible() ? "1" : "0") +
                       " active=" + (f.app().activeForm() == &f ? "1" : "0"));
        f.app().load("frmB");  // another form loading inside Load changes nothing
    };
    app.form<frmA>();
    EXPECT_EQ(logText(), "frmA.Load visible=1 active=0 frmB.Load frmA.Activate");
    EXPECT_EQ(app.activeForm(), app.find<frmA>());
}

TEST_F(Toolkit, HideKeepsLoadedAndShowAgainDoesNotReload) {
    frmA& a = app.form<frmA>();
    a.show();
    app.form<frmB>().show();
    // frmB is active by now, so hiding frmA adds nothing to the log. Showing it again brings a
    // Deactivate and an Activate but no second Load.
    a.hide();
    EXPECT_EQ(app.find<frmA>(), &a);
    a.show();
    EXPECT_EQ(logText(), "frmA.Load frmA.Activate frmB.Load frmA.Deactivate frmB.Activate "
                         "frmB.Deactivate frmA.Activate");
}

// ---- activation ----

TEST_F(Toolkit, ActivationSequences) {
    // Each case runs its steps on an application of its own, then compares the log and the name of
    // the form left active. A case that clears the log inside its steps checks just what follows.
    struct Case {
        const char* name;
        std::function<void(tk::Application&)> steps;
        const char* log;
        const char* active;
    };
    const std::vector<Case> cases = {
        {"activating the active form fires nothing",
         [](tk::Application& a) { a.show("frmA"); a.activate(*a.find<frmA>()); a.show("frmA"); },
         "frmA.Load frmA.Activate", "frmA"},
        {"switching fires Deactivate then Activate",
         [](tk::Application& a) { a.show("frmA"); a.show("frmB"); a.activate(*a.find<frmA>()); },
         "frmA.Load frmA.Activate frmB.Load frmA.Deactivate frmB.Activate frmB.Deactivate frmA.Activate",
         "frmA"},
        {"activating a hidden form does nothing",
         [](tk::Application& a) { a.show("frmA"); a.activate(a.form<frmB>()); },
         "frmA.Load frmA.Activate frmB.Load", "frmA"},
        {"hiding the active form activates the front-most visible one",
         [](tk::Application& a) { a.show("frmA"); a.show("frmB"); a.show("frmC"); a.find<frmC>()->hide(); },
         "frmA.Load frmA.Activate frmB.Load frmA.Deactivate frmB.Activate frmC.Load frmB.Deactivate "
         "frmC.Activate frmC.Deactivate frmB.Activate",
         "frmB"},
        {"front order follows show, not load",
         [](tk::Application& a) {
             a.show("frmA"); a.show("frmB"); a.show("frmC"); a.show("frmA");
             gLog.clear(); a.find<frmA>()->unload(); },
         "frmA.Unload frmC.Activate", "frmC"},
        {"unloading the active form fires no Deactivate on it",
         [](tk::Application& a) { a.show("frmA"); a.show("frmB"); gLog.clear(); a.find<frmB>()->unload(); },
         "frmB.Unload frmA.Activate", "frmA"},
        {"hiding an inactive form changes no activation",
         [](tk::Application& a) { a.show("frmA"); a.show("frmB"); gLog.clear(); a.find<frmA>()->hide(); },
         "", "frmB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tk::Application a;
        a.registerForm<frmA>();
        a.registerForm<frmB>();
        a.registerForm<frmC>();
        gLog.clear();
        c.steps(a);
        EXPECT_EQ(logText(), c.log);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(a.activeForm(), nullptr);
        EXPECT_EQ(a.activeForm()->name(), c.active);
    }
}

TEST_F(Toolkit, FormThatUnloadsItselfOnDeactivateClosesBeforeTheClickActs) {
    gHooks["frmB"].deactivate = [](tk::Form& f) { f.unload(); };
    app.show("frmA");
    frmB& b = app.form<frmB>();
    b.show();
    gLog.clear();
    // The click activates frmA first. That deactivates frmB, whose hook unloads it, and the
    // button's handler runs only after frmA has become active.
    app.find<frmA>()->cmd.click();
    EXPECT_EQ(logText(), "frmB.Deactivate frmB.Unload frmA.Activate frmA.cmd");
    EXPECT_EQ(app.find<frmB>(), nullptr);
    // Unloading took place inside the click, and the object is gone by the time the click has
    // returned.
    EXPECT_EQ(gDestroyed, 1);
}

// ---- lifetime ----

TEST_F(Toolkit, FormUnloadedInItsOwnHandlerIsDestroyedAfterTheOutermostEvent) {
    // frmA is loaded but not shown, so the click below runs its handler without adding any
    // activation entries.
    frmA& a = app.form<frmA>();
    app.show("frmB");
    // Starts at a value the counter cannot have, so the check below also fails if the handler did
    // not run.
    int destroyedInside = -1;
    a.cmd.onClick = [&] {
        a.unload();
        // Still alive and usable inside its own handler, but gone from the lookups; an unloaded
        // form fires no more events.
        a.txt.setText("after unload");
        destroyedInside = gDestroyed;
        gLog.push_back(app.find<frmA>() == nullptr ? "gone" : "found");
    };
    gLog.clear();
    a.cmd.click();
    EXPECT_EQ(destroyedInside, 0);
    // Destruction waited for the click to end: the count was 0 inside the handler and is 1 here.
    // From this point a refers to a form that no longer exists.
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(logText(), "frmA.Unload gone");
    // A later access loads a fresh window.
    frmA& again = app.form<frmA>();
    EXPECT_EQ(again.txt.text(), "design");
}

TEST_F(Toolkit, FormIsFindableDuringItsUnloadHandler) {
    gHooks["frmA"].unload = [](tk::Form& f) {
        // The form leaves the lookups after its Unload handler, not before it, so code called from
        // that handler can still reach it by name.
        gLog.push_back(f.app().findByName("frmA") == &f ? "self" : "other");
    };
    app.form<frmA>().unload();
    EXPECT_EQ(logText(), "frmA.Load frmA.Unload self");
    EXPECT_EQ(app.loadedForms().size(), 0u);
}

TEST_F(Toolkit, CloseBoxUnloadsAndTellsTheHandler) {
    gHooks["frmB"].unload = [](tk::Form& f) { gLog.push_back(f.closingByUser() ? "user" : "code"); };
    // Stays visible throughout, because closing the last visible form would end the program after
    // the first of the two closings.
    app.show("frmA");
    app.show("frmB")->userClose();
    // The second show loads a new frmB, so the flag set by the user's closing of the first one
    // does not carry over.
    app.show("frmB")->unload();
    EXPECT_EQ(logText(), "frmA.Load frmA.Activate frmB.Load frmA.Deactivate frmB.Activate frmB.Unload user "
                         "frmA.Activate frmB.Load frmA.Deactivate frmB.Activate frmB.Unload code frmA.Activate");
}

// ---- end of the program ----

TEST_F(Toolkit, ProgramEndsWhenNoFormIsVisibleAfterAnUnloadOrHide) {
    struct Case {
        const char* name;
        std::function<void(tk::Application&)> steps;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"last visible form unloaded", [](tk::Application& a) { a.show("frmA"); a.find<frmA>()->unload(); }, true},
        {"last visible form hidden", [](tk::Application& a) { a.show("frmA"); a.find<frmA>()->hide(); }, true},
        {"closed by the user", [](tk::Application& a) { a.show("frmA"); a.find<frmA>()->userClose(); }, true},
        {"another form still visible",
         [](tk::Application& a) { a.show("frmA"); a.show("frmB"); a.find<frmA>()->unload(); }, false},
        {"no form was ever shown", [](tk::Application& a) { a.load("frmA"); a.find<frmA>()->unload(); }, false},
        {"the unloading form's handler shows another",
         [](tk::Application& a) {
             // Showing frmB from inside the Unload handler comes early enough: a visible form
             // exists again when the application checks whether to end.
             gHooks["frmA"].unload = [](tk::Form& f) { f.app().show("frmB"); };
             a.show("frmA");
             a.find<frmA>()->unload();
         },
         false},
        {"a handler hides one form and shows another in the same event",
         [](tk::Application& a) {
             a.show("frmA");
             // runEvent makes both calls one event. The check for the end waits until that event
             // is over, and by then frmB is visible, although for a moment no form was.
             a.runEvent([&] { a.find<frmA>()->hide(); a.show("frmB"); });
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves a hook on frmA that shows frmB, which would keep a later case
        // from ending.
        gHooks.clear();
        tk::Application a;
        a.registerForm<frmA>();
        a.registerForm<frmB>();
        RecordingBackend be;
        a.setBackend(&be);
        c.steps(a);
        EXPECT_EQ(a.finished(), c.finished);
        // Quit has to come exactly once for a program that ends, and not at all for one that goes
        // on.
        EXPECT_EQ(std::count(be.events.begin(), be.events.end(), "quit"), c.finished ? 1 : 0);
        if (c.finished) {
            EXPECT_TRUE(a.loadedForms().empty());
        }
        // be is declared after a and so is destroyed before it. Detaching it keeps the application
        // from calling a backend that is gone.
        a.setBackend(nullptr);
    }
}

TEST_F(Toolkit, EndOfProgramUnloadsHiddenForms) {
    app.form<frmC>();  // loaded, never shown
    app.show("frmA");
    gLog.clear();
    // No visible form is left after this, so the program ends, and the end unloads the hidden frmC
    // as well, running its Unload handler after frmA's.
    app.find<frmA>()->unload();
    EXPECT_TRUE(app.finished());
    EXPECT_EQ(logText(), "frmA.Unload frmC.Unload");
    EXPECT_EQ(app.find<frmA>(), nullptr);
    EXPECT_EQ(app.find<frmC>(), nullptr);
    // The objects outlive the end of the program (a reference the last load handed out stays
    // valid) and go with the Application.
    EXPECT_EQ(gDestroyed, 0);
}

// ---- Change and Click from code ----

TEST_F(Toolkit, CodeChangesFireChangeAtOnceAndOnlyForADifferentValue) {
    frmA& a = app.form<frmA>();
    // The changes are made inside a running handler and framed by markers. An event that was put
    // off until the handler ended would appear after "after".
    a.cmd.onClick = [&] {
        gLog.push_back("before");
        a.txt.setText("X");
        gLog.push_back("between");
        a.txt.setText("X");
        a.txt.setText("Y");
        // Raising the limit leaves the value alone and fires nothing. Of the four calls from here
        // that set the value to 40, 40, 500 and then the limit to 30, the log gets 40, 100 and 30.
        a.scr.setMax(100);
        a.scr.setValue(40);
        a.scr.setValue(40);
        a.scr.setValue(500);  // clamped to the maximum
        a.scr.setMax(30);     // the value follows the limit
        // A check box set from code fires Click just as a user's click does, but again only when
        // the value changes: 1, 1, 0 gives two entries.
        a.chk.setValue(1);
        a.chk.setValue(1);
        a.chk.setValue(0);
        gLog.push_back("after");
    };
    gLog.clear();
    a.cmd.click();
    EXPECT_EQ(logText(), "before frmA.txt=X between frmA.txt=Y frmA.scr=40 frmA.scr=100 frmA.scr=30 "
                         "frmA.chk=1 frmA.chk=0 after");
}

TEST_F(Toolkit, ScrollBarLimitsInEitherOrder) {
    frmA& a = app.form<frmA>();
    a.scr.setMin(10);
    // The maximum is now below the minimum, so values run between 1 and 10 whichever limit is
    // larger: 10 stays, 0 is raised to 1 and 5 is kept as it is.
    a.scr.setMax(1);  // reversed bar
    EXPECT_EQ(a.scr.value(), 10);
    a.scr.setValue(0);
    EXPECT_EQ(a.scr.value(), 1);
    a.scr.setValue(5);
    EXPECT_EQ(a.scr.value(), 5);
}

TEST_F(Toolkit, OptionButtonsAreExclusiveWithinTheirContainer) {
    frmA& a = app.form<frmA>();
    gLog.clear();
    a.opt[0].setValue(true);
    a.loose[1].setValue(true);  // another container: the frame's buttons stay
    // Turning this one on turns opt[0] off without an event, so the log shows the button that went
    // on and nothing for the one that went off.
    a.opt[2].setValue(true);
    a.opt[2].setValue(true);    // already on: nothing
    // Switching a button off from code leaves the group with none chosen; no other button takes
    // its place.
    a.opt[2].setValue(false);   // off: nothing fires
    a.opt[1].setValue(true);
    EXPECT_EQ(logText(), "frmA.opt0 frmA.loose1 frmA.opt2 frmA.opt1");
    EXPECT_FALSE(a.opt[0].value());
    EXPECT_TRUE(a.opt[1].value());
    EXPECT_FALSE(a.opt[2].value());
    // The changes among the framed buttons have not touched this one, since it belongs to the
    // form's own group.
    EXPECT_TRUE(a.loose[1].value());
    EXPECT_EQ(a.opt[1].index(), 1);
}

// ---- the user's input ----

TEST_F(Toolkit, UserInputActivatesFirstAndSkipsDisabledOrHiddenTargets) {
    struct Case {
        const char* name;
        std::function<void(frmA&)> act;
        const char* log;
    };
    // While the user drags, the bar fires Scroll, and the release fires Change only if the value
    // differs from the one before the drag. Dragging to 3 and 4 and releasing at 4 ends in scr=4,
    // while releasing at the starting 0 gives no Change.
    const std::vector<Case> cases = {
        {"button", [](frmA& a) { a.cmd.click(); }, "frmA.cmd"},
        {"disabled button", [](frmA& a) { a.cmd.setEnabled(false); a.cmd.click(); }, ""},
        {"invisible button", [](frmA& a) { a.cmd.setVisible(false); a.cmd.click(); }, ""},
        {"button in a disabled frame", [](frmA& a) { a.fra.setEnabled(false); a.inner.click(); }, ""},
        {"button in a hidden frame", [](frmA& a) { a.fra.setVisible(false); a.inner.click(); }, ""},
        {"check box toggles", [](frmA& a) { a.chk.click(); a.chk.click(); }, "frmA.chk=1 frmA.chk=0"},
        {"option button turns on, clicked again still clicks",
         [](frmA& a) { a.opt[1].click(); a.opt[1].click(); }, "frmA.opt1 frmA.opt1"},
        {"menu item", [](frmA& a) { a.mnuSub.click(); a.mnuTop.click(); }, "frmA.mnuSub frmA.mnuTop"},
        {"menu item under a disabled parent", [](frmA& a) { a.mnuFile.setEnabled(false); a.mnuSub.click(); }, ""},
        {"disabled menu item", [](frmA& a) { a.mnuTop.setEnabled(false); a.mnuTop.click(); }, ""},
        {"user edit", [](frmA& a) { a.txt.userSetText("typed"); a.txt.userSetText("typed"); }, "frmA.txt=typed"},
        {"locked text box", [](frmA& a) { a.txt.setLocked(true); a.txt.userSetText("typed"); }, ""},
        {"drag then release", [](frmA& a) { a.scr.userScroll(3, true); a.scr.userScroll(4, true); a.scr.userScroll(4, false); },
         "frmA.scroll=3 frmA.scroll=4 frmA.scr=4"},
        {"release at the start value", [](frmA& a) { a.scr.userScroll(3, true); a.scr.userScroll(0, false); },
         "frmA.scroll=3"},
        {"disabled scroll bar", [](frmA& a) { a.scr.setEnabled(false); a.scr.userScroll(3, false); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases disable, hide or lock controls, so each one needs forms that no earlier case
        // has altered.
        tk::Application a;
        a.registerForm<frmA>();
        a.registerForm<frmB>();
        a.show("frmA");
        a.show("frmB");  // frmB active: every user action on frmA activates it first
        frmA& fa = *a.find<frmA>();
        gLog.clear();
        c.act(fa);
        // Both activation entries are expected even when the target is disabled or hidden: the
        // form still comes to the front and just the control stays silent. The space is added only
        // if an entry follows, to match how logText() joins them.
        const std::string expected = std::string("frmB.Deactivate frmA.Activate") + (*c.log ? " " : "") + c.log;
        EXPECT_EQ(logText(), expected);
    }
}

// ---- timer ----

TEST_F(Toolkit, TimerTicksOnlyWhenEnabledWithAnIntervalAndNoHandlerRunning) {
    frmA& a = app.form<frmA>();
    gLog.clear();
    // The one tick that counts: the timer is enabled, its interval is 10 from the constructor, and
    // no handler is running.
    a.tmr.tick();
    a.cmd.onClick = [&] { a.tmr.tick(); };  // a tick while a handler runs is dropped
    a.cmd.click();
    a.tmr.setEnabled(false);
    a.tmr.tick();
    a.tmr.setEnabled(true);
    // The timer is enabled again before the interval goes to 0, so that the missing interval alone
    // stops the next tick.
    a.tmr.setInterval(0);
    a.tmr.tick();
    EXPECT_EQ(logText(), "frmA.tick");
}

// ---- grid ----

TEST(ToolkitGrid, RowColTextAndColWidth) {
    tk::Application app;
    tk::Grid& g = app.form<frmG>().Grid1;
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.text(), "");
    // Row and column select a current cell, and setText() writes to that cell. cellText() and
    // setCellText() take their own position instead.
    g.setRow(0);
    g.setCol(2);
    g.setText("Head");
    g.setRow(3);
    g.setCol(0);
    g.setText("Left");
    g.setRow(4);   // out of range: ignored
    g.setCol(-1);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.cellText(0, 2), "Head");
    EXPECT_EQ(g.cellText(3, 0), "Left");
    // Reading outside the grid gives an empty text, not an error.
    EXPECT_EQ(g.cellText(9, 9), "");
    EXPECT_EQ(g.colWidth(1), -1);
    g.setColWidth(1, 900);
    EXPECT_EQ(g.colWidth(1), 900);
    const auto rev = g.cellsRevision();
    g.setText("Left");  // the same text: nothing to redraw
    EXPECT_EQ(g.cellsRevision(), rev);
    // A dirty cell is numbered row * 3 + column, as the grid has 3 columns: (0, 2) is 2 and (3, 0)
    // is 9. Cell 9 was written twice but is listed once.
    EXPECT_EQ(g.dirtyCells(), (std::vector<int>{2, 9}));
    g.clearDirtyCells();
    g.setCellText(1, 1, "x");
    // Cell (1, 1) is 1 * 3 + 1 = 4, and it stands alone because the list was emptied before the
    // write.
    EXPECT_EQ(g.dirtyCells(), (std::vector<int>{4}));
}

// ---- file dialog ----

TEST_F(Toolkit, FileDialogAsksTheServiceAndKeepsThePatternOnCancel) {
    frmDlg& d = app.form<frmDlg>();
    // The default service cancels.
    d.CommonDialog1.setFileName("*.str");
    d.CommonDialog1.showOpen();
    EXPECT_EQ(d.CommonDialog1.fileName(), "*.str");

    testsupport::ScriptedFileDialog& s = app.scriptFileDialogs();
    // A second call has to return the same dialog, or the answers and requests collected so far
    // would be lost to the test.
    EXPECT_EQ(&s, &app.scriptFileDialogs());
    s.choose("/tmp/x/tight.str");
    s.cancel();
    // Takes the queued path, and the showOpen() below takes the queued cancel.
    d.CommonDialog1.showSave();
    EXPECT_EQ(d.CommonDialog1.fileName(), "/tmp/x/tight.str");
    d.CommonDialog1.setFileName("*.str");
    d.CommonDialog1.showOpen();
    EXPECT_EQ(d.CommonDialog1.fileName(), "*.str");
    d.CommonDialog1.showOpen();  // an empty queue cancels
    EXPECT_EQ(d.CommonDialog1.fileName(), "*.str");
    // Four dialogs were opened, but the first went to the default service before the script was
    // installed.
    ASSERT_EQ(s.requests().size(), 3u);
    EXPECT_TRUE(s.requests()[0].save);
    EXPECT_FALSE(s.requests()[1].save);
    EXPECT_EQ(s.requests()[0].title, "Select a Strategy File");
    EXPECT_EQ(s.requests()[0].description, "Strategy Files");
    // The request carries the file name the control held when the dialog opened. It is still the
    // pattern here because the cancelled first dialog left it alone.
    EXPECT_EQ(s.requests()[0].pattern, "*.str");

    // Taking a service out puts back the default, which cancels.
    app.scriptFileDialogs().choose("/tmp/x/never.str");
    // A path is still queued at this point, so the unchanged name below shows that the default
    // service gave the answer. The application owned the scripted dialog, and s must not be used
    // after this.
    app.setFileDialogService(nullptr);
    d.CommonDialog1.showOpen();
    EXPECT_EQ(d.CommonDialog1.fileName(), "*.str");
}

TEST_F(Toolkit, BackendSyncsBeforeTheDialogAndAtTheEndOfEachOutermostEvent) {
    // Notes how many syncs the backend had seen when the dialog opened, which puts the sync before
    // the dialog and not just somewhere within the click.
    struct Service : tk::FileDialogService {
        RecordingBackend* be;
        int syncsSeen = -1;
        std::optional<std::string> run(const tk::FileDialogRequest&) override {
            syncsSeen = be->syncs;
            return std::nullopt;
        }
    };
    RecordingBackend be;
    app.setBackend(&be);
    auto svc = std::make_unique<Service>();
    // Ownership moves to the application below, so the test keeps a reference to read syncsSeen
    // afterwards.
    Service& service = *svc;
    service.be = &be;
    app.setFileDialogService(std::move(svc));
    frmDlg& d = app.form<frmDlg>();
    // Loading the form is an outermost event itself and accounts for the first sync.
    EXPECT_EQ(be.syncs, 1);
    d.cmd.onClick = [&] {
        // A change made just before the dialog opens must already be on screen while the dialog
        // holds up the handler.
        d.cmd.setCaption("busy");
        d.CommonDialog1.showOpen();
    };
    d.cmd.click();
    EXPECT_EQ(service.syncsSeen, 2);  // synced once before the dialog opened
    EXPECT_EQ(be.syncs, 3);           // and once when the click ended
    d.unload();
    // No quit appears, because a form that was not shown does not end the program when it is
    // unloaded.
    EXPECT_EQ(be.events, (std::vector<std::string>{"loaded frmDlg", "destroying frmDlg"}));
    // The backend is local to this test and goes before the fixture's application does.
    app.setBackend(nullptr);
}

TEST_F(Toolkit, RevisionsMoveOnlyOnRealChanges) {
    frmA& a = app.form<frmA>();
    const auto r = a.cmd.revision();
    // The button is enabled already, and the next line sets the position it already has, so
    // neither may move the revision.
    a.cmd.setEnabled(true);
    a.cmd.setLeft(a.cmd.left());
    EXPECT_EQ(a.cmd.revision(), r);
    a.cmd.setEnabled(false);
    // Only growth is checked, so a single change may raise the number by more than one.
    EXPECT_GT(a.cmd.revision(), r);
    const auto m = a.mnuTop.revision();
    a.mnuTop.setCaption("Top");
    EXPECT_EQ(a.mnuTop.revision(), m);
    a.mnuTop.setCaption("Other");
    EXPECT_GT(a.mnuTop.revision(), m);
    const auto f = a.revision();
    a.setCaption("New");
    EXPECT_GT(a.revision(), f);
    // Controls are listed in the order in which they are declared, so moving cmd within TestForm
    // would break this.
    EXPECT_EQ(a.controls().front(), &a.cmd);
    // The bar holds mnuTop and mnuFile; mnuSub is counted as a child of mnuFile instead.
    EXPECT_EQ(a.menuBar().size(), 2u);
    EXPECT_EQ(a.mnuFile.children().size(), 1u);
}

// The generator starts where one seeded with the clock's value starts, and not where the
// application's own first seed left it.
TEST(ToolkitRandom, SeedFromClockUsesTheTestClock) {
    for (std::uint64_t seed : {std::uint64_t{42}, std::uint64_t{20261221}}) {
        tk::Application a;
        // Drawn from a separate application, so that the generator of a is not advanced before it
        // is seeded.
        const std::uint64_t unseeded = tk::Application().rng().nextBits();
        a.clockSeed = [seed] { return seed; };
        a.seedFromClock();
        bj::Random expected(seed);
        const std::uint64_t first = a.rng().nextBits();
        EXPECT_EQ(first, expected.nextBits()) << seed;
        EXPECT_NE(first, unseeded) << seed;
        // The second number is compared too, which shows that the whole state was seeded and not
        // just the first result.
        EXPECT_EQ(a.rng().nextBits(), expected.nextBits()) << seed;
    }
}

}  // namespace
