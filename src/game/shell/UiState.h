/*
 * Defines the UI states, tells which of them are menus and gives each a name for logs. The enum's
 * numbers double as indexes into the name table, so the enum, the table and the bound of 23 must
 * change together. IsMenuState compares named states instead and does not depend on their numbers.
 */
#pragma once
// The 23 states of the common UI of every scene; one value decides every panel's visibility.
namespace game {

// Values run from 0 to 22 without a gap, grouped by scene kind. A state inserted in the middle
// renumbers those after it and needs its name at the same place in UiStateName.
enum class UiState {
    Start = 0,
    IntroDefault = 1,
    IntroStart = 2,
    UniverseDefault = 3,
    UniverseMenu = 4,
    UniversePlayWorld = 5,
    WorldStart = 6,
    WorldDefault = 7,
    WorldMenu = 8,
    WorldPlayLevel = 9,
    LevelDefault = 10,
    LevelMenu = 11,
    LevelNext = 12,
    SculptorDefault = 13,
    SculptorMenu = 14,
    SculptorInterSteps = 15,
    SculptorNext = 16,
    SculptorNextAndExit = 17,
    ShopDefault = 18,
    ShopMenu = 19,
    BallMachineDefault = 20,
    BallMachineReward = 21,
    BallMachineExit = 22,
};

// The seven menu states: the player is paused and the back key cancels to the previous state.
inline bool IsMenuState(UiState s) {
    switch (s) {
        case UiState::UniverseMenu:
        case UiState::UniversePlayWorld:
        case UiState::WorldMenu:
        case UiState::WorldPlayLevel:
        case UiState::LevelMenu:
        case UiState::SculptorMenu:
        case UiState::ShopMenu:
            return true;
        // A new state lands here and counts as no menu until it is listed above, even if its name
        // ends in "Menu".
        default:
            return false;
    }
}

// The state's name as the code spells it ("LevelMenu"), for logs.
inline const char* UiStateName(UiState s) {
    // Entries stand in the enum's order: LevelMenu is 11 and picks the twelfth entry. Swapping two
    // would log the wrong names without any error.
    static constexpr const char* NAMES[] = {"Start",
                                            "IntroDefault",
                                            "IntroStart",
                                            "UniverseDefault",
                                            "UniverseMenu",
                                            "UniversePlayWorld",
                                            "WorldStart",
                                            "WorldDefault",
                                            "WorldMenu",
                                            "WorldPlayLevel",
                                            "LevelDefault",
                                            "LevelMenu",
                                            "LevelNext",
                                            "SculptorDefault",
                                            "SculptorMenu",
                                            "SculptorInterSteps",
                                            "SculptorNext",
                                            "SculptorNextAndExit",
                                            "ShopDefault",
                                            "ShopMenu",
                                            "BallMachineDefault",
                                            "BallMachineReward",
                                            "BallMachineExit"};
    int i = static_cast<int>(s);
    // The bound keeps a number cast to UiState from reading outside the table: -1 and 23 both give
    // "?". A state added at the end also gives "?" until the bound is raised.
    return i >= 0 && i < 23 ? NAMES[i] : "?";
}

}  // namespace game
