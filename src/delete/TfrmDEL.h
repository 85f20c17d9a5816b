#pragma once

#include <QDialog>

class TfrmDEL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDEL(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmDEL")); }
};
