#pragma once
// Glass-fill editor (double-glazing units, category 18).

#include "editors/FillEditor.h"

class TfrmEditPRZAP : public FillEditor {
    Q_OBJECT
public:
    explicit TfrmEditPRZAP(QWidget* parent = nullptr);

    QLabel* Label2;                 // glazing bead
    TFtSpeedButton* FtSpeedButton8; // its picker
    QLabel* Label14;                // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
