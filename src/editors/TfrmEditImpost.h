#pragma once
// Mullion editor (category 2): the profile rows plus size c.

#include "editors/ProfileEditor.h"

class TfrmEditImpost : public ProfileEditor {
    Q_OBJECT
public:
    explicit TfrmEditImpost(QWidget* parent = nullptr);

    QLabel* Label9;
    QLineEdit* eC;

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
