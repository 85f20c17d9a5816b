#pragma once
// Everything that refers to one material: the materials whose columns point
// at it (by category and by what it is to them: reinforcement, close-joint
// gasket, glazing bead, counterpart ...), the materials it is attached to as
// an additional material (with the quantity) and the console positions that
// use it. "Go to" shows the referring material (or the console) in its list.

#include "finding/FindingWindow.h"

class TDataMod;

class TfrmWhereUsed : public FindingWindow {
    Q_OBJECT
public:
    explicit TfrmWhereUsed(QWidget* parent = nullptr);

    // Reads what refers to the material; call before showing.
    void prepare(TDataMod& data, qint64 key, const QString& name);

    // The focused row: a referring material's key, or a console position.
    bool destinationIsConsole() const;
    qint64 destinationKey() const;

protected:
    void applyTexts() override;

private:
    DataSet* m_list = nullptr;
    QString m_name;
};
