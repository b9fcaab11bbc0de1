#pragma once
// The pages of the setup window, for the windows that open it on one of them without knowing the
// window itself.

#include <functional>

namespace wattmark {

// In the order of the window's tabs.
enum class SetupPage { Preferences = 0, EfficiencySetup = 1, CustomEfficiency = 2, ReportLayout = 3 };

constexpr int setupPageIndex(SetupPage page)
{
    return static_cast<int>(page);
}

// Opens the setup window on a page (the main window owns the setup window and gives this out).
using SetupWindowOpener = std::function<void(SetupPage)>;

} // namespace wattmark
