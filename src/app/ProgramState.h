#pragma once
// Program-wide values shared by the windows and the data module. They live on
// the single GUI thread; nothing guards them.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace prog {

// 1 = Velmora brand, 2 = Tarvenix brand; fixed when the program is built.
inline constexpr std::uint8_t kBrand = MATERIALS_BRAND;

// Written into ID_PROG by every insert and update of the program.
inline constexpr const char* kProgramIdentifier = "t7mq2xkd9bwr4hzn6pfa3jyc8slg1e";

// Unit system flag values.
inline constexpr std::uint8_t kMillimetres = 1;
inline constexpr std::uint8_t kInches = 2;

struct State {
    std::uint8_t language = 1;        // 1..11, slot of the term dictionary
    std::uint8_t units = 0;           // 0 until the settings are read, then kMillimetres or kInches
    std::uint8_t welcome = 0;         // 1: show the welcome window on first activation
    std::uint8_t firstActivation = 0; // 1 until the welcome window was shown
    std::uint8_t startupFailed = 0;
    QString programId;                // set by the main window's creation
    QString editorMode;               // "new", "edit" or "del"
    int currentCode = 0;              // which list the commands act on (the main window's pnlFrame tag)
    int pickerCategory = 0;           // category the material picker lists
    int pickedMaterial = 0;           // ID_MATERIAL chosen in the picker
    int dopMatCategory = 0;           // category of the additional-material window
    int currentProducer = 0;          // ID_PROIZVODIT_OTKR of the focused producer
    int currentFitting = 0;           // ID_MATERIAL of the fitting whose ranges are edited
    std::uint8_t consolePosition = 0; // 1..3: the console position whose tolerance is edited
    std::array<std::uint16_t, 4> version{};
    QByteArray settingsRecord;        // the 232-byte record of the settings file
};

State& state();

// Puts every value back to what it is before start-up (for tests).
void resetState();

} // namespace prog
