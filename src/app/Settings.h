#pragma once
// The settings file: one binary record of 232 bytes, little-endian, in
// "Materials.ini" of the working folder (despite the name, not a text file).
// It keeps the main window's normal placement and state, the language, the
// unit system and the welcome switch between runs.
//
//   0  4 left       4  4 top       8  4 width     12  4 height   (signed)
//  16  1 window state (0 normal, 1 minimised, 2 maximised)
//  17  1 language   18  1 units (1 mm, 2 inches)   19  1 welcome (1 show)
//  20  210 ten reserved short texts of 21 bytes (length byte + 20 characters)
// 230  2 filler
//
// Only the first record counts; bytes after it are left alone.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace settings {

inline constexpr int kRecordSize = 232;
inline constexpr int kReservedTexts = 10;
inline constexpr int kReservedTextSize = 21;
inline constexpr int kReservedTextsOffset = 20;
inline constexpr const char* kFileName = "Materials.ini";

inline constexpr std::uint8_t kStateNormal = 0;
inline constexpr std::uint8_t kStateMinimised = 1;
inline constexpr std::uint8_t kStateMaximised = 2;

// Typed access to the bytes of one record; unknown bytes are kept as they are.
class Record {
public:
    Record(); // all zeros
    explicit Record(const QByteArray& bytes); // padded with zeros or cut to one record

    QByteArray bytes() const { return m_bytes; }

    qint32 left() const { return int32At(0); }
    qint32 top() const { return int32At(4); }
    qint32 width() const { return int32At(8); }
    qint32 height() const { return int32At(12); }
    std::uint8_t windowState() const { return byteAt(16); }
    std::uint8_t language() const { return byteAt(17); }
    std::uint8_t units() const { return byteAt(18); }
    std::uint8_t welcome() const { return byteAt(19); }

    void setPlacement(qint32 left, qint32 top, qint32 width, qint32 height);
    void setWindowState(std::uint8_t state) { setByte(16, state); }
    void setLanguage(std::uint8_t language) { setByte(17, language); }
    void setUnits(std::uint8_t units) { setByte(18, units); }
    void setWelcome(std::uint8_t welcome) { setByte(19, welcome); }
    // The length byte of every reserved text to 0 (their characters stay).
    void clearReservedTexts();

private:
    qint32 int32At(int offset) const;
    void setInt32(int offset, qint32 value);
    std::uint8_t byteAt(int offset) const { return std::uint8_t(m_bytes[offset]); }
    void setByte(int offset, std::uint8_t value) { m_bytes[offset] = char(value); }

    QByteArray m_bytes;
};

// Writes the record as record 0 of the file: an existing file is changed in
// place (its bytes after the record stay), a missing one is created. Returns
// an empty text on success, else what went wrong, in words for the user.
QString save_settings(const Record& record, const QString& fileName = QLatin1String(kFileName));

enum class ReadResult {
    Read,         // the record was read from the file (or the file was made from `initial`)
    CannotCreate, // missing, and could not be created
    CannotRead,   // there, but could not be read
    Repaired,     // shorter than one record: replaced by `initial`
};

struct Reading {
    ReadResult result = ReadResult::Read;
    Record record;
    QString problem; // for the user; empty when the record was read
};

// Reads the first record. A missing file, or one too short to hold a record
// (damaged), is written from `initial` first; in that case the unit system
// flag of the program state becomes millimetres, as the new record says. A
// read-only file is read.
Reading readSettings(const Record& initial, const QString& fileName = QLatin1String(kFileName));

// Where the main window goes: the stored placement when its title bar would
// be on one of the screens (so the user can reach and move it), its size
// clamped to that screen; otherwise the design placement.
QRect usablePlacement(const QRect& stored, const QList<QRect>& screens, const QRect& design);

} // namespace settings
