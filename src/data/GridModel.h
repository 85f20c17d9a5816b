#pragma once
// Shows a data set in a grid through a chosen list of its fields; the column
// captions are the fields' display labels.

#include <QAbstractTableModel>
#include <QStringList>

class DataSet;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(DataSet* dataSet, const QStringList& fieldNames, QObject* parent = nullptr);

    DataSet* dataSet() const { return m_dataSet; }
    QStringList fieldNames() const { return m_fieldNames; }

    // Captions are read from the data set's display labels; call after changing them.
    void refreshHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void resolveFields();

    DataSet* m_dataSet;
    QStringList m_fieldNames;
    QList<int> m_fieldIndexes; // index in the data set per column, -1 when unknown
};
