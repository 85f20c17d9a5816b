#pragma once

#include <QDialog>

class TfrmEditZATRATI : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditZATRATI(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditZATRATI")); }
};
