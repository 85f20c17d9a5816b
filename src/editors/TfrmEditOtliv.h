#pragma once

#include <QDialog>

class TfrmEditOtliv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditOtliv(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditOtliv")); }
};
