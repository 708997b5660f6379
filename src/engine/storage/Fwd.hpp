#pragma once

// The stores by name only, for headers that hold or take them by reference.

namespace engine {

class SaveDatabase;
class SaveStore;
class PreferencesStore;

}  // namespace engine
