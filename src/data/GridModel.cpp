#include "data/GridModel.h"

#include "data/DataSet.h"

GridModel::GridModel(DataSet* dataSet, const QStringList& fieldNames, QObject* parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet), m_fieldNames(fieldNames)
{
    connect(m_dataSet, &DataSet::aboutToChange, this, &GridModel::beginResetModel);
    connect(m_dataSet, &DataSet::changed, this, [this] {
        resolveFields();
        endResetModel();
    });
    resolveFields();
}

void GridModel::resolveFields()
{
    m_fieldIndexes.clear();
    for (const QString& name : m_fieldNames)
        m_fieldIndexes.append(m_dataSet->fieldIndex(name));
}

void GridModel::refreshHeaders()
{
    if (!m_fieldNames.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_fieldNames.size()) - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_dataSet->recordCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fieldNames.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_fieldIndexes.size())
        return {};
    const int field = m_fieldIndexes[index.column()];
    if (field < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataSet->displayText(index.row(), field);
    case Qt::TextAlignmentRole: {
        const auto type = m_dataSet->field(field).type;
        const bool number = type == DataSet::FieldType::Integer || type == DataSet::FieldType::Numeric;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_fieldNames.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_dataSet->displayLabel(m_fieldNames[section]);
}
