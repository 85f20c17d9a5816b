#pragma once
// Sash editor (category 3): the profile rows plus whether the sash is inner
// or outer.

#include "editors/ProfileEditor.h"

class QGroupBox;
class QRadioButton;

class TfrmEditStvorka : public ProfileEditor {
    Q_OBJECT
public:
    explicit TfrmEditStvorka(QWidget* parent = nullptr);

    QGroupBox* gbType;
    QRadioButton* rbInner; // 1
    QRadioButton* rbOuter; // 2

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
