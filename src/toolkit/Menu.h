#pragma once
// Menu items and menu arrays (a control array of items under one parent).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/ControlArray.h"

namespace tk {

class Form;

class MenuItem {
public:
    // A top-level item when parent is null. A top-level item without children acts by itself.
    MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent = nullptr);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return *form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& children() const { return children_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    std::uint64_t revision() const { return revision_; }

    std::function<void()> onClick;
    // The user chose the item: activates the form first; fires Click when it and its parents are
    // enabled and visible.
    void click();
    // Enabled and visible, it and every parent.
    bool effectivelyEnabled() const;

private:
    Form* form_;
    std::string name_;
    std::string caption_;
    MenuItem* parent_;
    std::vector<MenuItem*> children_;
    int index_ = -1;
    bool enabled_ = true, visible_ = true, checked_ = false;
    std::uint64_t revision_ = 1;
};

// A menu array: one item per caption, all named `name`, indexed from 0 in caption order, under
// parent (top-level items when parent is null).
template <class Captions>
ControlArray<MenuItem> menuArray(Form& form, const std::string& name, const Captions& captions,
                                 MenuItem* parent = nullptr) {
    ControlArray<MenuItem> items;
    for (const auto& caption : captions) items.add(form, name, std::string(caption), parent);
    return items;
}
inline ControlArray<MenuItem> menuArray(Form& form, const std::string& name,
                                        std::initializer_list<const char*> captions, MenuItem* parent = nullptr) {
    return menuArray<std::initializer_list<const char*>>(form, name, captions, parent);
}

}  // namespace tk
