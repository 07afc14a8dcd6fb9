#pragma once
// A control array: elements indexed from 0, one handler for all that receives the index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class Form;

template <class T>
class ControlArray {
public:
    template <class... Args>
    T& add(Args&&... args) {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        T& t = *items_.back();
        const int i = static_cast<int>(items_.size()) - 1;
        t.setIndex(i);
        if (click_) t.onClick = [f = click_, i] { f(i); };
        if constexpr (requires(T& x) { x.onChange; })
            if (change_) t.onChange = [f = change_, i] { f(i); };
        return t;
    }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(items_.size()); }
    // Both handlers serve the elements added later as well.
    void onClick(std::function<void(int)> f) {
        click_ = std::move(f);
        for (int i = 0; i < size(); ++i) (*this)[i].onClick = [g = click_, i] { g(i); };
    }
    // For element kinds with Change (text boxes, scroll bars).
    void onChange(std::function<void(int)> f) {
        change_ = std::move(f);
        for (int i = 0; i < size(); ++i) (*this)[i].onChange = [g = change_, i] { g(i); };
    }

private:
    std::vector<std::unique_ptr<T>> items_;
    std::function<void(int)> click_, change_;
};

// An array of n elements, all named name, made where it is declared: a window makes its controls,
// and Tab moves through them, in the order of its design. The further arguments go to every
// element (its frame, say).
template <class T, class... Args>
ControlArray<T> controlArray(int n, Form& form, const std::string& name, Args... args) {
    ControlArray<T> items;
    for (int i = 0; i < n; ++i) items.add(form, name, args...);
    return items;
}

}  // namespace tk
