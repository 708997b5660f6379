#include "framework/screen/IScreenModel.hpp"

namespace screen_test {

// Only declared here, as the game's screen views are where the rules open them.
class DeclaredElsewhereScreenView;

void OpenDeclaredElsewhereScreen(quarry::IScreenModel& model) {
    model.OpenScreen<DeclaredElsewhereScreenView>(6, false);
}

}  // namespace screen_test
