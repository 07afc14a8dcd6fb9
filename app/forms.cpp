#include "forms.h"

#include "toolkit/toolkit.h"

namespace bj {

void registerAllForms(tk::Application& app) {
    (void)app;
}

}  // namespace bj
