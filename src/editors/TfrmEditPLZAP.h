/*
 * Declares the PVC-fill editor. The base builds the bead label, its picker and the prompt, and
 * this class only exposes them under their form names.
 */
#pragma once
// PVC-fill editor (category 19).

#include "editors/FillEditor.h"

class TfrmEditPLZAP : public FillEditor {
    Q_OBJECT
public:
    explicit TfrmEditPLZAP(QWidget* parent = nullptr);

    QLabel* Label3;                 // glazing bead
    TFtSpeedButton* FtSpeedButton3; // its picker
    QLabel* Label2;                 // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
