#pragma once
// Insect mesh editor (category 15): the name only. A new mesh is written
// with both prices 0, currency 1 and compatibility id 0; changing a mesh
// changes its name and nothing else of it.

#include "editors/EditorForm.h"

class TfrmEditSetka : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditSetka(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label2; // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
