#pragma once
// Frame-profile editor (category 1): the profile rows plus its drip cap and
// the allowance at a threshold.

#include "editors/ProfileEditor.h"

class TfrmEditRama : public ProfileEditor {
    Q_OBJECT
public:
    explicit TfrmEditRama(QWidget* parent = nullptr);

    QLabel* Label9;
    QLineEdit* eKAPEL; // drip cap (water drainage)
    TFtSpeedButton* FtSpeedButton7;
    QLabel* Label15;
    QLineEdit* eVYVIS_POROG;

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
