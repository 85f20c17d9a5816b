#pragma once

#include <QDialog>

class TfrmEditUsilitel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditUsilitel(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditUsilitel")); }
};
