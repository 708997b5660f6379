#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/screen/IPanelVO.hpp"
#include "framework/screen/PanelTemplate.hpp"
#include "framework/screen/ScreenSignals.hpp"

namespace quarry {

/// What both screen loads share: the resource path of a record's template, and the answer to a finished load.
class PanelTemplateLoader {
public:
    PanelTemplateLoader() = delete;

    /// "Screens/" + the record's key.
    [[nodiscard]] static std::string PathOf(const IPanelVO& panelVO);
    /// Tells `AfterRetrievedPanel` of the parsed template; a missing one is one error line and nothing more.
    static void Deliver(const std::optional<std::string>& text, const std::shared_ptr<IPanelVO>& panelVO,
                        ScreenSignals& screenSignals);
};

}  // namespace quarry
