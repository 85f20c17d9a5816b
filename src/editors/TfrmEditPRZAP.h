#pragma once

#include <QDialog>

class TfrmEditPRZAP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditPRZAP(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditPRZAP")); }
};
