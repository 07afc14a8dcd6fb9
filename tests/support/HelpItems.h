#pragma once
// A window's Help items: each stores its topic's tag and shows the help window.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "toolkit/toolkit.h"

namespace testsupport {

using HelpItem = std::pair<tk::MenuItem*, const char*>;  // the item, its topic's tag

inline void expectHelpItemsShowTheirTopics(tk::Application& app, const std::vector<HelpItem>& items) {
    for (const auto& [item, topic] : items) {
        SCOPED_TRACE(topic);
        app.unload("frmBJHelp");
        item->click();
        EXPECT_EQ(app.state().HelpTopic, topic);
        ASSERT_NE(app.findByName("frmBJHelp"), nullptr);
        EXPECT_TRUE(app.findByName("frmBJHelp")->visible());
    }
}

}  // namespace testsupport
