#include "app/Settings.h"

#include "app/ProgramState.h"

#include <QFile>
#include <QFileInfo>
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
    const bool existed = QFileInfo::exists(fileName);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly)) {
        const QByteArray bytes = file.read(kRecordSize);
        file.close();
        if (bytes.size() == kRecordSize) {
            reading.record = Record(bytes);
            return reading;
        }
    } else if (existed) {
        // It is there but cannot be opened: the read failed, not a write.
        prog::state().units = prog::kMillimetres;
        reading.result = ReadResult::CannotRead;
        reading.record = initial;
        reading.problem = fileProblem(file, QStringLiteral("read"));
        return reading;
    }
    // Missing, or too short to hold a record (damaged): written from the
    // initial values, so that a damaged file does not come back at every start.
    prog::state().units = prog::kMillimetres;
    reading.record = initial;
    reading.problem = save_settings(initial, fileName);
    reading.result = !reading.problem.isEmpty() ? ReadResult::CannotCreate
                     : existed                  ? ReadResult::Repaired
                                                : ReadResult::Read;
    return reading;
}

QRect usablePlacement(const QRect& stored, const QList<QRect>& screens, const QRect& design)
{
    // The title bar: the top strip of the window; enough of it on a screen to grab.
    constexpr int kTitleHeight = 30;
    constexpr int kGrabWidth = 100;
    if (stored.width() <= 0 || stored.height() <= 0)
        return design;
    for (const QRect& screen : screens) {
        const QRect titleBar(stored.left(), stored.top(), stored.width(), kTitleHeight);
        const QRect visible = titleBar.intersected(screen);
        if (stored.top() < screen.top() || visible.height() < kTitleHeight
            || visible.width() < qMin(kGrabWidth, stored.width()))
            continue;
        return QRect(stored.topLeft(), QSize(qMin(stored.width(), screen.width()), qMin(stored.height(), screen.height())));
    }
    return design;
}

} // namespace settings
