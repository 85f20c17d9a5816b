#include "app/Settings.h"

#include "app/ProgramState.h"

#include <QFile>
#include <QtEndian>

namespace settings {

namespace {

QString fileProblem(const QFile& file, const QString& action)
{
    return QStringLiteral("The settings file \"%1\" could not be %2: %3.")
        .arg(file.fileName(), action, file.errorString());
}

} // namespace

Record::Record() : m_bytes(kRecordSize, '\0') {}

Record::Record(const QByteArray& bytes) : m_bytes(bytes.left(kRecordSize))
{
    if (m_bytes.size() < kRecordSize)
        m_bytes.append(QByteArray(kRecordSize - m_bytes.size(), '\0'));
}

qint32 Record::int32At(int offset) const
{
    return qFromLittleEndian<qint32>(m_bytes.constData() + offset);
}

void Record::setInt32(int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, m_bytes.data() + offset);
}

void Record::setPlacement(qint32 left, qint32 top, qint32 width, qint32 height)
{
    setInt32(0, left);
    setInt32(4, top);
    setInt32(8, width);
    setInt32(12, height);
}

void Record::clearReservedTexts()
{
    for (int i = 0; i < kReservedTexts; ++i)
        setByte(kReservedTextsOffset + i * kReservedTextSize, 0);
}

QString save_settings(const Record& record, const QString& fileName)
{
    QFile file(fileName);
    // An existing file is changed in place so that whatever follows the record stays.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
        && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileProblem(file, QStringLiteral("written"));
    const QByteArray bytes = record.bytes();
    const bool written = file.seek(0) && file.write(bytes) == bytes.size() && file.flush();
    const QString problem = written ? QString() : fileProblem(file, QStringLiteral("written"));
    file.close();
    return problem;
}

Reading readSettings(const Record& initial, const QString& fileName)
{
    Reading reading;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        prog::state().units = prog::kMillimetres;
        reading.problem = save_settings(initial, fileName);
        if (!reading.problem.isEmpty() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            if (reading.problem.isEmpty())
                reading.problem = fileProblem(file, QStringLiteral("opened"));
            reading.result = ReadResult::CannotCreate;
            reading.record = initial;
            return reading;
        }
    }
    const QByteArray bytes = file.read(kRecordSize);
    file.close();
    if (bytes.size() < kRecordSize) {
        reading.result = ReadResult::TooShort;
        reading.record = Record(bytes);
        reading.problem = QStringLiteral("The settings file \"%1\" is damaged (%2 of %3 bytes); "
                                         "it will be repaired when you leave the program.")
                              .arg(fileName).arg(bytes.size()).arg(kRecordSize);
        return reading;
    }
    reading.record = Record(bytes);
    return reading;
}

} // namespace settings
